/*
 * Checks before a file is written whether the installed fonts can show its texts. Each text of a
 * drawing is tested in the font of its role, and the first character without a glyph becomes a
 * write fault that names the character and the package to install. The overload for sheets runs
 * the same test sheet by sheet and stops at the first fault.
 */
#include "schriftpruefung.h"

#include "export/schriftrollen.h"
#include "output/anfuehrung.h"
#include "ui/schriften.h"

#include <QFontMetrics>
#include <QList>
#include <QString>

namespace rosette {

namespace {

// The first character of `text` that no installed font can draw in `schrift`; blanks need none.
std::optional<std::string> fehlendesZeichen(const QFont& schrift, const std::string& text) {
    const QFontMetrics masse(schrift);
    const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Goes through whole code points, not UTF-16 units: a character beyond U+FFFF takes two
    // QChars, and neither half could be looked up on its own.
    for (const char32_t zeichen : inhalt.toUcs4()) {
        if (!QChar::isSpace(zeichen) && !masse.inFontUcs4(zeichen)) {
            return QString::fromUcs4(&zeichen, 1).toStdString();
        }
    }
    return std::nullopt;
}

std::optional<Schreibfehler> schreibfehler(const std::string& pfad, const std::string& zeichen) {
    return Schreibfehler{schreibfehlerMeldung(
        pfad, "Keine installierte Schrift kann das Zeichen " + inAnfuehrungszeichen(zeichen) +
                  " zeigen; Abhilfe: das Paket " + inAnfuehrungszeichen(schriftpaket) +
                  " installieren")};
}

} // namespace

std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, const Zeichnung& zeichnung,
                                           const QFont& fensterschrift) {
    std::optional<std::string> fehlend;
    fuerJedenText(zeichnung, [&](const Text& text) {
        // The walk over the texts is not broken off, so this test keeps the first missing
        // character and spares the remaining lookups.
        if (!fehlend) {
            fehlend = fehlendesZeichen(schriftDerRolle(text.rolle, fensterschrift), text.text);
        }
    });
    return fehlend ? schreibfehler(pfad, *fehlend) : std::nullopt;
}

std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, std::span<const Blatt> bogen) {
    for (const Blatt& blatt : bogen) {
        // Sheets are tested with the application's default font, where a picture passes the
        // window's font.
        if (auto fehler = pruefeSchrift(pfad, blatt.zeichnung, QFont())) {
            return fehler;
        }
    }
    return std::nullopt;
}

} // namespace rosette

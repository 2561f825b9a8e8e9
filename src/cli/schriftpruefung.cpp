#include "schriftpruefung.h"

#include "export/bogen_wiedergabe.h"
#include "output/anfuehrung.h"
#include "ui/schriften.h"

#include <QFontMetrics>
#include <QList>
#include <QString>

#include <variant>

namespace rosette {

namespace {

QFont fettOderNicht(const QFont& schrift, bool fett) {
    QFont ergebnis(schrift);
    ergebnis.setBold(fett);
    return ergebnis;
}

// The first character of `text` that no installed font can draw in `schrift`; blanks need none.
std::optional<std::string> fehlendesZeichen(const QFontMetrics& masse, const std::string& text) {
    const QString inhalt = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, std::span<const Blatt> bogen) {
    const QFontMetrics normal(bogenschrift(false));
    const QFontMetrics fett(bogenschrift(true));
    for (const Blatt& blatt : bogen) {
        for (const Blatttext& text : blatt.zeichnung.texte) {
            if (const auto zeichen = fehlendesZeichen(text.fett ? fett : normal, text.text)) {
                return schreibfehler(pfad, *zeichen);
            }
        }
    }
    return std::nullopt;
}

std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad,
                                           const Aufzeichnung& aufzeichnung, const QFont& schrift) {
    const QFontMetrics normal(fettOderNicht(schrift, false));
    const QFontMetrics fett(fettOderNicht(schrift, true));
    for (const Zeichenoperation& operation : aufzeichnung.operationen()) {
        const auto* text = std::get_if<TextOperation>(&operation);
        if (text == nullptr) {
            continue;
        }
        if (const auto zeichen = fehlendesZeichen(text->fett ? fett : normal, text->text)) {
            return schreibfehler(pfad, *zeichen);
        }
    }
    return std::nullopt;
}

} // namespace rosette

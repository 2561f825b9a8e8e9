/*
 * Picks a picture format from a path's ending and saves a drawing in that format. The drawing
 * becomes SVG text or PNG bytes in memory, and both go out through the caller's Dateischreiber.
 * Failures come back as a Schreibfehler.
 */
#include "bilddatei.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cctype>

namespace rosette {

namespace {

// Only the path's characters are lowered, so `endung` must be given in lower case: "BILD.PNG"
// matches ".png". The length check keeps the start iterator inside the path.
bool endetMit(const std::string& pfad, std::string_view endung) {
    if (pfad.size() < endung.size()) {
        return false;
    }
    return std::equal(endung.begin(), endung.end(), pfad.end() - endung.size(), [](char e, char p) {
        // The cast matters for UTF-8 bytes above 127, since tolower is undefined for negative
        // values.
        return e == std::tolower(static_cast<unsigned char>(p));
    });
}

} // namespace

std::optional<Bildformat> bildformatNachEndung(const std::string& pfad) {
    if (endetMit(pfad, ".png")) {
        return Bildformat::png;
    }
    if (endetMit(pfad, ".svg")) {
        return Bildformat::svg;
    }
    return std::nullopt;
}

std::optional<std::string> alsPng(const QImage& bild) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG")) {
        return std::nullopt;
    }
    return daten.toStdString();
}

// The file is composed in memory first and handed to the writer whole, so a failure never
// leaves half a picture behind.
std::optional<Schreibfehler> speichereBild(Dateischreiber& schreiber, const std::string& pfad,
                                           Bildformat format, const Zeichnung& zeichnung,
                                           const Bildvorlage& vorlage, Bildgroesse groesse) {
    if (format == Bildformat::svg) {
        // `groesse` has no effect on an SVG.
        return schreiber.schreibe(pfad, bildAlsSvg(zeichnung, vorlage));
    }
    const std::optional<std::string> png = alsPng(malBild(zeichnung, vorlage, groesse));
    if (!png) {
        // Returns before the writer is called.
        return Schreibfehler{
            schreibfehlerMeldung(pfad, "Das Bild lässt sich nicht als PNG kodieren")};
    }
    return schreiber.schreibe(pfad, *png);
}

} // namespace rosette

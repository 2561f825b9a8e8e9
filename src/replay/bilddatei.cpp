#include "bilddatei.h"

#include <QBuffer>
#include <QByteArray>

namespace rosette {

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
        return schreiber.schreibe(pfad, bildAlsSvg(zeichnung, vorlage));
    }
    const std::optional<std::string> png = alsPng(malBild(zeichnung, vorlage, groesse));
    if (!png) {
        return Schreibfehler{
            schreibfehlerMeldung(pfad, "Das Bild lässt sich nicht als PNG kodieren")};
    }
    return schreiber.schreibe(pfad, *png);
}

} // namespace rosette

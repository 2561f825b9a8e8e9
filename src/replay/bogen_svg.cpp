/*
 * Builds SVG text from one sheet, its view covering the full paper from the corner, and writes it
 * out; calls without a title end up with "Schablonen".
 */
#include "bogen_svg.h"

#include "schriftrollen.h"
#include "svg/svg_schreiber.h"

namespace rosette {

std::string blattAlsSvg(const Blatt& blatt) {
    return blattAlsSvg(blatt, "Schablonen");
}

std::string blattAlsSvg(const Blatt& blatt, const std::string& titel) {
    Svgvorlage svg;
    svg.sicht = {0, 0, blatt.seite.breite, blatt.seite.hoehe};
    // Other fonts follow the sheet's own family, so a viewer lacking it still finds a replacement.
    svg.schriftfamilie = bogenschrift(false).family().toStdString() + ", Arial, sans-serif";
    svg.titel = titel;
    svg.textmesser = svgTextmesser(QFont());
    return alsSvg(blatt.zeichnung, svg);
}

std::optional<Schreibfehler> schreibeBlattSvg(Dateischreiber& schreiber, const std::string& pfad,
                                              const Blatt& blatt) {
    return schreiber.schreibe(pfad, blattAlsSvg(blatt));
}

std::optional<Schreibfehler> schreibeBlattSvg(Dateischreiber& schreiber, const std::string& pfad,
                                              const Blatt& blatt, const std::string& titel) {
    return schreiber.schreibe(pfad, blattAlsSvg(blatt, titel));
}

} // namespace rosette

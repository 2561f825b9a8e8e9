/*
 * Renders a stencil sheet as SVG text, with the page as its view box, and writes that text through
 * the caller's Dateischreiber.
 */
#include "bogen_svg.h"

#include "schriftrollen.h"
#include "svg/svg_schreiber.h"

namespace rosette {

std::string blattAlsSvg(const Blatt& blatt) {
    Svgvorlage svg;
    svg.sicht = {0, 0, blatt.seite.breite, blatt.seite.hoehe};
    // Viewers without the sheet face fall back to Arial, then to any sans-serif.
    svg.schriftfamilie = bogenschrift(false).family().toStdString() + ", Arial, sans-serif";
    svg.titel = "Schablonen";
    svg.textmesser = svgTextmesser(QFont());
    return alsSvg(blatt.zeichnung, svg);
}

std::optional<Schreibfehler> schreibeBlattSvg(Dateischreiber& schreiber, const std::string& pfad,
                                              const Blatt& blatt) {
    return schreiber.schreibe(pfad, blattAlsSvg(blatt));
}

} // namespace rosette

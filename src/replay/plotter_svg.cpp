#include "plotter_svg.h"

#include "schriftrollen.h"
#include "svg/svg_schreiber.h"
#include "textumrisse.h"

namespace rosette {

namespace {

// The letters' outlines are drawn as hairlines, as thin as the other lines.
constexpr double umrisslinie = 0.01;

} // namespace

std::string plotterAlsSvg(const Plotterbogen& bogen) {
    Svgvorlage svg;
    svg.sicht = bogen.umfang;
    svg.titel = "Schneideplotter";
    svg.textmesser = svgTextmesser(QFont());
    svg.versteckt = {ebeneMatte};
    return alsSvg(mitTextumrissen(bogen.zeichnung, umrisslinie), svg);
}

std::optional<Schreibfehler> schreibePlotterSvg(Dateischreiber& schreiber, const std::string& pfad,
                                                const Plotterbogen& bogen) {
    return schreiber.schreibe(pfad, plotterAlsSvg(bogen));
}

} // namespace rosette

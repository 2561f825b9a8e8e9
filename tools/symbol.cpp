// rosette-symbol: draws the plan view of the rosette the window starts with and writes it as
// the program's icon, a square SVG that the rosette fills, its lines as wide as suits the size
// in pixels the icon is shown at.

#include "model/eingabedaten.h"
#include "planview/grundriss.h"
#include "svg/svg_schreiber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using namespace rosette;

constexpr Farbe faden{38, 52, 110};   // dark blue thread
constexpr Farbe stoff{251, 245, 233}; // unbleached cotton
// The margin around the rosette, as a share of its diameter: at 16 pixels a little more than
// half a line width, so the outer circle is not cut at the icon's edge.
constexpr double randAnteil = 1.0 / 24;

int gebrauch() {
    std::cerr << "Aufruf: rosette-symbol PIXEL ausgabe.svg\n";
    return 2;
}

// One pixel wide where the icon is small, growing slowly so that a large icon does not look
// drawn with a hair.
double linienbreiteInPixeln(int pixel) {
    return std::max(1.0, std::sqrt(pixel / 28.0));
}

// The plan view of the rosette the window starts with, in its colour and line width.
Zeichnung grundrissDerStartwerte(double breite) {
    Zeichnung z = grundrissZeichnung(grundrissRingwerte(Eingabedaten{}));
    for (Element& e : z.inhalt.elemente) {
        if (auto* l = std::get_if<Linienzug>(&e); l != nullptr && l->strich) {
            l->strich->farbe = faden;
            l->strich->breite = breite;
        }
    }
    return z;
}

// The square around the rosette with its margin, which the SVG's view box shows.
Rechteck symbolquadrat(const Zeichnung& grundriss) {
    const Rechteck r = *umfang(grundriss, {}); // the plan view has no text to measure
    const double seite = std::max(r.breite, r.hoehe);
    const double rand = randAnteil * seite;
    return {r.links + (r.breite - seite) / 2 - rand, r.oben + (r.hoehe - seite) / 2 - rand,
            seite + 2 * rand, seite + 2 * rand};
}

std::string symbolSvg(int pixel) {
    const Rechteck quadrat = symbolquadrat(grundrissDerStartwerte(1));
    const double breite = linienbreiteInPixeln(pixel) * quadrat.breite / pixel;
    Svgvorlage vorlage;
    vorlage.sicht = quadrat;
    vorlage.hintergrund = stoff;
    return alsSvg(grundrissDerStartwerte(breite), vorlage);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return gebrauch();
    }
    const std::string text = argv[1];
    int pixel = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), pixel);
    if (fehler != std::errc{} || ende != text.data() + text.size() || pixel < 1) {
        return gebrauch();
    }
    std::ofstream datei(argv[2], std::ios::binary);
    datei << symbolSvg(pixel);
    datei.close();
    if (!datei) {
        std::cerr << "Kann " << argv[2] << " nicht schreiben\n";
        return 1;
    }
    return 0;
}

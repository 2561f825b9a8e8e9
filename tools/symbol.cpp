// rosette-symbol: draws the plan view of the rosette the window starts with and writes it as
// the program's icon, a square SVG that the rosette fills, its lines as wide as suits the size
// in pixels the icon is shown at. At 32 pixels and below, where the plan's lines would run into
// one blue disc, it draws a rosette simplified for that size instead: two or three rings of
// tilted segments in alternating fabrics.

#include "eingabe/eingabedaten.h"
#include "grundriss/grundriss.h"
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
constexpr Farbe ziegel{192, 57, 43}; // the small icon's fabrics besides thread and cotton
constexpr Farbe senf{226, 168, 37};
constexpr int groessteKleine = 32;    // pixels: up to this size the simplified rosette
constexpr int kleinsteDreiRinge = 20; // from here it has room for a third ring
constexpr double einheitsradius = 100;
constexpr int bogenpunkte = 8; // points of a segment's arc, inner and outer each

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

// One tilted segment of a ring, as the plan view shows it from above: its outer arc turned on
// by half a segment against its inner one.
//
//      outer  /‾‾‾‾/
//            /    /
//     inner /____/
Linienzug segment(double innen, double aussen, double von, double winkel, Farbe farbe) {
    Linienzug l{{}, true, std::nullopt, farbe};
    const auto punkt = [](double r, double w) {
        return Zeichenpunkt{r * std::cos(w), r * std::sin(w)};
    };
    for (int k = 0; k <= bogenpunkte; ++k) {
        l.punkte.push_back(punkt(innen, von + winkel * k / bogenpunkte));
    }
    for (int k = bogenpunkte; k >= 0; --k) {
        l.punkte.push_back(punkt(aussen, von + winkel / 2 + winkel * k / bogenpunkte));
    }
    return l;
}

// The rosette simplified for a small icon: rings of 6, 12 (and 18) segments from the centre
// out, each ring's segments in two alternating fabrics, and the outer circle in the thread.
Zeichnung kleineRosette(int ringe, double linienbreite) {
    const double pi = std::acos(-1.0);
    const Farbe paare[][2] = {{senf, stoff}, {faden, ziegel}, {stoff, faden}};
    Zeichnung z{Einheit::pixel, {}};
    for (int ring = 1; ring <= ringe; ++ring) {
        const int n = 6 * ring;
        const double innen = einheitsradius * (ring - 1) / ringe;
        const double aussen = einheitsradius * ring / ringe;
        for (int j = 0; j < n; ++j) {
            z.inhalt.elemente.emplace_back(
                segment(innen, aussen, 2 * pi * j / n, 2 * pi / n, paare[ring - 1][j % 2]));
        }
    }
    Linienzug kreis{{}, true, Strich{linienbreite, Linienart::durchgezogen, faden}, std::nullopt};
    for (int k = 0; k < 72; ++k) {
        const double w = 2 * pi * k / 72;
        kreis.punkte.push_back({einheitsradius * std::cos(w), einheitsradius * std::sin(w)});
    }
    z.inhalt.elemente.emplace_back(kreis);
    return z;
}

std::string kleinesSymbolSvg(int pixel) {
    const double seite = 2 * einheitsradius * (1 + 2 * randAnteil);
    Svgvorlage vorlage;
    vorlage.sicht = {-seite / 2, -seite / 2, seite, seite};
    vorlage.hintergrund = stoff;
    const int ringe = pixel >= kleinsteDreiRinge ? 3 : 2;
    return alsSvg(kleineRosette(ringe, seite / pixel), vorlage);
}

std::string symbolSvg(int pixel) {
    if (pixel <= groessteKleine) {
        return kleinesSymbolSvg(pixel);
    }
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

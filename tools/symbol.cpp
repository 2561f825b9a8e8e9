// rosette-symbol: draws the plan view of the rosette the window starts with and writes it as
// the program's icon, a square SVG that the rosette fills, its lines as wide as suits the size
// in pixels the icon is shown at.

#include "model/eingabedaten.h"
#include "output/aufzeichnung.h"
#include "output/aufzeichnung_svg.h"
#include "planview/grundriss.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <variant>

namespace {

using namespace rosette;

constexpr Farbe faden{38, 52, 110};      // dark blue thread
constexpr const char* stoff = "#fbf5e9"; // unbleached cotton
// The margin around the rosette, as a share of its diameter: at 16 pixels a little more than
// half a line width, so the outer circle is not cut at the icon's edge.
constexpr float randAnteil = 1.0f / 24;

int gebrauch() {
    std::cerr << "Aufruf: rosette-symbol PIXEL ausgabe.svg\n";
    return 2;
}

// One pixel wide where the icon is small, growing slowly so that a large icon does not look
// drawn with a hair.
float linienbreiteInPixeln(int pixel) {
    return std::max(1.0f, std::sqrt(static_cast<float>(pixel) / 28));
}

struct Rahmen {
    float links = std::numeric_limits<float>::infinity();
    float oben = std::numeric_limits<float>::infinity();
    float rechts = -std::numeric_limits<float>::infinity();
    float unten = -std::numeric_limits<float>::infinity();

    void umfasse(float x, float y) {
        links = std::min(links, x);
        oben = std::min(oben, y);
        rechts = std::max(rechts, x);
        unten = std::max(unten, y);
    }
    float seite() const { return std::max(rechts - links, unten - oben); }
};

Rahmen linienrahmen(const Aufzeichnung& aufzeichnung) {
    Rahmen rahmen;
    for (const Zeichenoperation& op : aufzeichnung.operationen()) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            rahmen.umfasse(l->x1, l->y1);
            rahmen.umfasse(l->x2, l->y2);
        }
    }
    return rahmen;
}

// The rosette the window starts with.
Aufzeichnung grundrissDerStartwerte() {
    Aufzeichnung grundriss(1);
    zeichneGrundriss(grundriss, Eingabedaten{});
    return grundriss;
}

// The lines again, in the icon's colour and width, moved so that the square around the
// rosette begins at (rand, rand): the SVG's view box then is that square and its margin.
Aufzeichnung imSymbolquadrat(const Aufzeichnung& grundriss, float rand, float breite) {
    const Rahmen r = linienrahmen(grundriss);
    const float dx = rand - r.links + (r.seite() - (r.rechts - r.links)) / 2;
    const float dy = rand - r.oben + (r.seite() - (r.unten - r.oben)) / 2;
    Aufzeichnung symbol(1);
    symbol.setzeLinienbreite(breite);
    for (const Zeichenoperation& op : grundriss.operationen()) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            symbol.linie(l->x1 + dx, l->y1 + dy, l->x2 + dx, l->y2 + dy, faden);
        }
    }
    return symbol;
}

// The writer keeps its window area in view; here that is the icon's square.
std::string alsSvg(const Aufzeichnung& symbol, float seiteMitRand) {
    SvgOptionen optionen;
    optionen.rand = 0;
    optionen.fensterBreite = seiteMitRand;
    optionen.fensterHoehe = seiteMitRand;
    optionen.fensterUmriss = false;
    optionen.hintergrund = stoff;
    return aufzeichnungAlsSvg(symbol, optionen);
}

std::string symbolSvg(int pixel) {
    const Aufzeichnung grundriss = grundrissDerStartwerte();
    const float rand = randAnteil * linienrahmen(grundriss).seite();
    const float seiteMitRand = linienrahmen(grundriss).seite() + 2 * rand;
    const float breite = linienbreiteInPixeln(pixel) * seiteMitRand / static_cast<float>(pixel);
    return alsSvg(imSymbolquadrat(grundriss, rand, breite), seiteMitRand);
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

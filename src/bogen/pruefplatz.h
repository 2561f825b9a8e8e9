#pragma once

#include "anordnung/kachelplan.h"
#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"

#include <vector>

namespace rosette {

// The grid a page's blank paper for the test square is looked for in, and how far the square
// keeps from every line and text.
inline constexpr double pruefplatzzelle = 0.2;
inline constexpr double pruefplatzrand = 0.15;

// The cells of the estimate below: twice as coarse as the sheets' own search, a quarter of the
// cells to take, and the sheets still decide where the square stands.
inline constexpr double pruefplatzschaetzzelle = 2 * pruefplatzzelle;

// Where the test square with its legend finds blank paper on the pages of a canvas, for any
// move of the whole drawing against the page grid, so that a layout can be moved where every
// page keeps room for it: the drawing's lines and texts are taken once into cells around it,
// and for every cell whether a square starting there is blank, so that asking about a page
// costs the same whatever lies on it. Paper inside a template counts as blank, as on the sheets.
class Pruefplaetze {
public:
    Pruefplaetze(const Zeichnung& leinwand, const Kachelmass& kachel, Masseinheit einheit);

    // How many of the printed pages (row by row, `spalten` across) have no blank paper for the
    // square with the drawing moved by `um`: within the page, clear of the strips it shares
    // with a printed neighbour.
    int seitenOhnePlatz(const std::vector<bool>& belegt, int spalten, Blattpunkt um) const;

private:
    bool hatPlatz(const Rechteck& fenster) const;
    int ecken(int x0, int y0, int x1, int y1) const;

    Kachelmass kachel_;
    Blattpunkt ursprung_;
    int nx_ = 0;
    int ny_ = 0;
    int bx_ = 0;
    int by_ = 0;
    // Counts of the cells a square may start at, above and left of every cell corner.
    std::vector<int> eckensummen_;
};

} // namespace rosette

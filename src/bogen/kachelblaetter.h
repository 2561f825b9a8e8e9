#pragma once

#include "blatt.h"
#include "leinwandplan.h"
#include "masseinheit.h"
#include "seitenaufteilung.h"

#include <vector>

namespace rosette {

// The printed pages of the canvas, and on how many of them the test square found no blank
// paper and covers what lies there.
// For each of those pages, where a box for the square would cover least, from the page's
// top-left corner on the canvas.
struct Kachelbogen {
    std::vector<Blatt> blaetter;
    std::vector<Seitenfreiraum> ohnePruefplatz;
};

// The printed pages of the canvas, row by row and left to right: each shows its part of the
// canvas in the field, the marks of the strips it shares with its neighbours, and the test
// square with the legend where the field is blank. The headings are drawn by the caller, who
// knows how many pages there are.
Kachelbogen kachelblaetter(const Leinwandplan& plan, const Seite& seite,
                           const Seitenaufteilung& aufteilung, Masseinheit einheit);

} // namespace rosette

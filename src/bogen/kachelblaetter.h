#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"
#include "leinwandplan.h"
#include "seitenaufteilung.h"

#include <optional>
#include <string>
#include <vector>

namespace rosette {

// The printed pages of the canvas, and on how many of them the test square found no blank
// paper and covers what lies there.
// For each of those pages, where a box for the square would cover least, from the page's
// top-left corner on the canvas.
struct Kachelbogen {
    std::vector<Blatt> blaetter;
    std::vector<Seitenfreiraum> ohnePruefplatz;
    // Those pages' names, in order, where no other page of the canvas had room for their square.
    std::vector<std::string> ohnePruefquadrat;
};

// The printed pages of the canvas, row by row and left to right: each shows its part of the
// canvas in the field, the marks of the strips it shares with its neighbours, and the test
// square with the legend where the field is blank; where it is not, no square covers a line
// there. The headings are drawn by the caller, who
// knows how many pages there are.
Kachelbogen kachelblaetter(const Leinwandplan& plan, const Seite& seite,
                           const Seitenaufteilung& aufteilung, Masseinheit einheit);

// The test square of the canvas pages named, which had no blank paper for it, with a line
// naming them: on the blank paper of the first of `blaetter` (the overview sheets) with room
// for it, else on a page of its own added after them, whose place is handed back.
std::optional<std::size_t> setzeFremdePruefquadrate(std::vector<Blatt>& blaetter,
                                                    const Seite& seite,
                                                    const Seitenaufteilung& aufteilung,
                                                    const std::vector<std::string>& seiten,
                                                    Masseinheit einheit);

} // namespace rosette

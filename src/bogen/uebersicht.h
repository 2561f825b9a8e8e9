#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"
#include "leinwandplan.h"
#include "rosette/rosette.h"

#include <string>

#include <vector>

namespace rosette {

// What the first sheets tell beside the rosette's own figures.
struct Uebersichtsangaben {
    double nahtzugabe = 0;                         // centimetres
    Masseinheit einheit = Masseinheit::zentimeter; // of the allowance and the test square
    std::string ringe;                             // the rings printed, if not all of them
    const Leinwandplan* leinwand = nullptr;        // the canvas the map shows
    // The plan view in the window's pixels with its numbers, as a design colours and turns it;
    // none: the rosette's plain plan, numbered.
    const Zeichnung* grundriss = nullptr;
    const Blatttabelle* stofftabelle = nullptr; // below the map, if given
};

// The sheets before the canvas: the six inputs, segment count and width of every ring, the
// seam allowance, a small copy of the plan view with its ring and segment numbers, the map of the
// canvas's pages with how they go together, the cut list of the pieces too small for their
// labels, a table the caller brings (the fabric requirement), and the seam table, which runs on to
// further sheets as long as it needs; a long one gives each ring pair's rows up to where they
// repeat, where that saves a sheet. On a page that pruefeSeite accepted; the headings are drawn by
// the caller.
std::vector<Blatt> uebersichtsblaetter(const Rosette& rosette, const Uebersichtsangaben& angaben,
                                       const Seite& seite);

} // namespace rosette

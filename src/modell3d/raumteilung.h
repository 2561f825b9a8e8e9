#pragma once

#include "modell3d/modell3d.h"
#include "zeichnung/farbe.h"

#include <vector>

namespace rosette {

// One plane of a binary space partition: the pieces lying in it, and the subtrees of the pieces
// on either side of it (-1: none).
struct Teilungsknoten {
    Punkt3d normale; // unit length; its side is "vorn"
    double abstand = 0;
    std::size_t erstes = 0; // the node's pieces, stuecke[erstes, erstes + anzahl)
    std::size_t anzahl = 0;
    int vorn = -1;
    int hinten = -1;
};

// Pieces sorted into a binary space partition, once for all views: from any side, painting
// the subtree on the far side of a node's plane, then the node's own pieces, then the near
// subtree paints every piece before those in front of it, whatever their shapes. A piece that
// crosses a node's plane is cut in two there; pieces of more than four corners are cut into
// ones of at most four, so every piece is a Facette again, its outline edges kept and the cuts
// unmarked.
struct Raumteilung {
    std::vector<Facette> stuecke;
    std::vector<Farbe> farben;          // one per piece, that of the piece it was cut from
    std::vector<Teilungsknoten> knoten; // knoten[0] is the root, if there are pieces
};

// `toleranz`: how far (centimetres) a corner may lie off a plane and count as lying in it.
Raumteilung teileRaum(const std::vector<Facette>& facetten, const std::vector<Farbe>& farben,
                      double toleranz);

// The nodes in painting order for an eye infinitely far off in the direction `zumAuge`:
// every node's pieces are painted after those behind them.
std::vector<std::size_t> malreihenfolge(const std::vector<Teilungsknoten>& knoten,
                                        const Punkt3d& zumAuge);

} // namespace rosette

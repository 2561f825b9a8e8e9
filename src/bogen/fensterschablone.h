#pragma once

#include "schnittteil/zuschnitt.h"

#include <vector>

namespace rosette {

// A window for fussy cutting: a frame as wide as the seam allowance around a hole of the
// finished template (without allowance). Laid on a photo's motif with its hole, the frame
// shows where to cut, so that every one of a ring's segments is cut with the motif alike.
//
//     +---------------------------+   cutting line (outer)
//     |  +---------------------+  |
//     |  |   window = finished |  |   cut out: the sewing line of the template
//     |--|---------+-----------|--|   centre cross through the window's centre, marked on
//     |  |         |           |  |   the frame where it crosses it
//     |  +---------------------+  |
//     +---------------------------+   grainline arrow on the frame, as the template's runs
struct Fensterschablone {
    int ring = 0;
    Polygon fenster;                        // the hole: the template's corners 1 to 6
    std::vector<Polygon> rahmen;            // the frame's outer line: the template's cutting line
    Blattpunkt mitte;                       // the window's centre (its area's centroid)
    Blattpunkt faden;                       // the grainline's direction, of unit length
    Zeichnung zeichnung = blattzeichnung(); // both cutting lines, cross, grainline and label
};

// The label in the window: "Fenster Ring 2".
std::string fensterName(int ring);

// The window of ring `ring` (1 … rosette.teilung.ringe) for an allowance pruefeNahtzugabe
// accepted, corner 1 at the origin as the template lies, y growing downwards.
Fensterschablone fensterschablone(const Rosette& rosette, int ring,
                                  const Zuschnittoptionen& optionen);

} // namespace rosette

#pragma once

#include "eingabe/flaechenort.h"
#include "modell3d/dehnung.h"
#include "modell3d/punkt3d.h"
#include "rosette/rosette.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rosette {

// One flat piece of a face: a triangle or a planar quadrilateral, corners in order around it.
struct Facette {
    std::array<Punkt3d, 4> ecken{};
    int anzahl = 0;        // 3 or 4
    std::uint8_t rand = 0; // bit k set: the edge from corner k to corner k + 1 is on the outline
                           // of the face (drawn black), not a fold inside it
};

// One face of one segment, as the flat pieces it is bent into.
struct Flaeche3d {
    int ring = 0;    // 1 = innermost
    int segment = 0; // 1 … n, the seam table's numbers: clockwise seen from above
    Flaechenart art = Flaechenart::tangential;
    std::vector<Facette> facetten;
    // The outline as four chains of points from corner to corner, in the template's order:
    // tangential 1-2, 2-3, 3-4, 4-1; radial 1-4, 4-5, 5-6, 6-1.
    std::array<std::vector<Punkt3d>, 4> rand;
    double dehnung = 0; // the largest stretch of its corner distances (kantendehnungen)
};

// The sewn rosette: every face of every segment, ring by ring, in each segment the tangential
// face before the radial one; how much it is stretched, and its finished size in centimetres.
struct Modell3d {
    int ringe = 0;
    std::vector<Flaeche3d> flaechen;
    Dehnungsbilanz dehnung;
    double durchmesser = 0; // across the widest point, seen from above
    double hoehe = 0;       // of the highest point above the base
};

// The rosette's templates sewn together flat with the least stretch (zusammenbau.h); the base
// (Flaechenart::grund) has no face here.
Modell3d baueModell(const Rosette& rosette);

struct Zusammenbau;
// The faces of an assembly, measured.
Modell3d modellAus(const Rosette& rosette, const Zusammenbau& zusammenbau);

// The construction the assembly starts from (ringform.h): base arcs, folds and radial faces
// true to the templates, the tangential faces bent along the arcs and stretched as much as
// that needs.
Modell3d baueBogenmodell(const Rosette& rosette);

// A face's four corners in the template's order, read from its outline.
std::array<Punkt3d, 4> flaechenecken(const Flaeche3d& flaeche);

} // namespace rosette

#pragma once

#include "modell3d/punkt3d.h"
#include "rosette/rosette.h"

#include <array>
#include <vector>

namespace rosette {

// The rosette sewn from its templates with the least stretch. The corners every face is
// fixed by: of each segment its fold, foot (corner 1, on the base) and top (corner 4); the
// corners 2 and 3 are the next segment's fold, the corners 6 and 5 of a radial face lie on the
// inner ring's tangential face where the seam table puts them, and in ring 1 at the centre
// and on the axis:
//
//        4 ______ 3 = next fold's top       ring i - 1        ring i
//        |        |                        4'---5---3'       5 lies on the inner ring's
//        |  tang. |                        |    |    |       upper edge, 6 on its lower
//        1 ------ 2 = next fold's foot     1'---6---2'       one, at the seam's fraction
//
// The unknowns are the folds; every seam is closed by sharing them, the feet stand on the
// base. The aim: every face's four edges, two diagonals and area as near the template's as
// they can be together, each measured as a share of the template's (the stretch), their
// squares summed. No ring of flat faces closes (a ring of flat quadrilaterals would need edge
// 4-3 parallel to 1-2 and the fold standing in the radial plane; the templates lean it back
// by alpha_r), and forcing each face flat costs several times the stretch. So a face may
// twist a little, as fabric does, and is drawn as two flat triangles on its diagonal 1-3
// (tangential) or 1-5 (radial).
//
// The seam pattern repeats every sixth of a turn, and so does the assembly: the folds of one
// sixth are solved, the rest are those turned. Here segments stand at positions 0 … n - 1,
// anticlockwise seen from above, from the seam table's first: each tangential face runs from
// its fold anticlockwise to the next position's (rosette/segmentnummern.h). The seam table
// counts the other way round; nahtnummer converts.
struct Zusammenbau {
    std::vector<std::vector<Punkt3d>> fuss; // [ring - 1][segment]: corner 1
    std::vector<std::vector<Punkt3d>> kopf; // [ring - 1][segment]: corner 4
    double achshoehe = 0;                   // where ring 1's corners 5 meet on the axis
    int schritte = 0;                       // of the solver
    double quadratsumme = 0;                // of the stretches the solver left
};

// Starts from the construction of ringform.h and solves from there.
Zusammenbau setzeZusammen(const Rosette& rosette);

// The folds where the construction of ringform.h stands them, the seams at their marks: the
// start of setzeZusammen, and how the rosette stood before it was solved.
Zusammenbau heutigeLage(const Rosette& rosette);

// A face's corners in the assembly, in the template's order: tangential 1, 2, 3, 4; radial
// 1, 4, 5, 6. Segments count from 0; ring counts from 1.
std::array<Punkt3d, 4> tangentialecken(const Zusammenbau& z, int ring, int segment);
std::array<Punkt3d, 4> radialecken(const Zusammenbau& z, int ring, int segment);

// The seam table's number (from 1) of the segment at a position (from 0).
int nahtnummer(int segmente, int position);

// The point at `anteil` of the way from a to b, the same bits wherever it is asked for.
Punkt3d zwischen(const Punkt3d& a, const Punkt3d& b, double anteil);

} // namespace rosette

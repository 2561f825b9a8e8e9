#pragma once

#include "eingabe/eingabedaten.h"
#include "eingabe/ringteilung.h"
#include "modell3d/punkt3d.h"
#include "schablonen/schablone.h"

#include <vector>

namespace rosette {

// How the template of a ring stands in space once its segments are sewn together. Every
// segment of the ring is the same shape turned about the axis, so one Ringform describes them
// all; angles are anticlockwise seen from above, in radians.
//
// The radial face is flat and is its own template: stood on its base edge 6-1 along a radius
// and leaned sideways by alpha_r. In the template the fold 1-4 and the inner edge 6-5 lean
// outward by alpha_t within the face, so in space the fold points along
//
//     f = sin(at) u - cos(at) sin(ar) t + cos(at) cos(ar) z        z
//                                                                  |  4      t: anticlockwise
//   with u outward and t anticlockwise at corner 1. f is the       | /       u: outward
//   same for every ring, so ring i + 1's inner edge 6-5, which     |/
//   stands on ring i's base circle, is a copy of ring i's fold:    1 ----- u   (4 leans back
//   the seam along which ring i + 1 is sewn onto ring i.                        against t)
//
// The segments are numbered as the seam table numbers them (rosette/segmentnummern.h):
// clockwise seen from above, the direction the folds lean. The tangential face of a segment
// runs anticlockwise from its own fold to the fold of the segment before it, whose foot is its
// corner 2 and whose top is its corner 3. Its lower edge is the arc of the
// base circle (radius r), its upper edge the arc through the fold tops (radius rho, height H),
// turned back by Delta against the lower one.
//
// A flat template cannot lie along both circles exactly: the straight edges 1-2 and 4-3 of the
// fabric would have to bend within the fabric, and the templates measure the upper edge on the
// circle r + s sin(at), which leaves out the sideways lean of the fold. The model keeps the
// base arc, the fold, the whole radial face and every seam true to the templates; the upper
// arc and the area of the tangential face differ from them by as much as the templates
// disagree with themselves (a few per cent for steep tilts).
struct Ringform {
    int ring = 0;
    int segmente = 0;
    double segmentwinkel = 0; // sigma = 2 pi / n
    double startwinkel = 0;   // where corner 1 of segment 1 stands; segment 2 stands clockwise
    double radius = 0;        // r: base circle of the tangential faces, outer edge of the ring
    double innenradius = 0;   // base circle of the ring inside, where corners 6 stand
    double faltlaenge = 0;    // s: length of the fold 1-4 and of the edge 2-3
    double innenhoehe = 0;    // length of the inner edge 5-6: s of the ring inside, hM for ring 1
    double breite = 0;        // w: length of the base edge 6-1
    double kopfradius = 0;    // rho: circle of the fold tops, corners 3 and 4
    double kopfdrehung = 0;   // Delta: how far a fold's top turns back from its foot
    double kopfhoehe = 0;     // H: height of the fold tops
    Punkt3d falte;            // f: the fold's direction in the frame (u, t, z) at its foot
};

// One Ringform per template, ring by ring. The rings are turned against each other as the seam
// table sews them: the first seam of each ring pair lies half the difference of the two
// segment angles after corner 2 of the inner ring's first segment, in the counting direction,
// so the fold of the outer ring's first segment stands half the sum of the two segment angles
// anticlockwise of the inner one's.
std::vector<Ringform> ringformen(const Eingabedaten& daten, const Ringteilung& teilung,
                                 const std::vector<Schablone>& schablonen);

// The point at the given radius, angle and height.
Punkt3d aufKreis(double radius, double winkel, double hoehe);

// Where corner 1 of a segment (its seam number less 1) stands.
double segmentanfang(const Ringform& form, int segment);

// The fold of the ring whose foot stands at the given angle on the base circle: foot and top.
Punkt3d faltenfuss(const Ringform& form, double winkel);
Punkt3d faltenkopf(const Ringform& form, double winkel);

} // namespace rosette

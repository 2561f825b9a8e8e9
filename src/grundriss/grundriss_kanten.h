#pragma once

#include "grundriss_ringwerte.h"
#include "planpunkt.h"

#include <array>

namespace rosette {

// The angles of one segment, in radians: a0 of its radial edge, a2 of the foot of its fold,
// a3 = a2 + sigma where its arc ends, a4 = a0 - sigma of the radial edge before it.
struct Segmentwinkel {
    double a0 = 0;
    double a2 = 0;
    double a3 = 0;
    double a4 = 0;
};

// One chord of an arc around the centre, by the angles (radians) of its ends.
struct Sehne {
    double von = 0;
    double bis = 0;
};

// The chords of an arc: three, or none when the arc's step rounds to zero.
struct Bogensehnen {
    int anzahl = 0;
    std::array<Sehne, 3> sehne{};
};

// The edges of one segment of the plan view, each taken whole (without the drawn gap), in
// centimetres around the centre.
struct Segmentkanten {
    Segmentwinkel winkel;
    Planpunkt p1; // top of the fold, on the ring's outer plan circle
    Planpunkt p2; // inner end of the radial edge p1-p2
    Planpunkt p3; // foot of the fold, on the ring's radius
    Planpunkt p4;
    Planpunkt q; // the upper edge runs from p1 to q
    // Case D only: the line p3-p4 and the arc at the ring's radius from a0 towards a3.
    bool mitFusslinie = false;
    Bogensehnen bogen;
};

// Corners of the plan circles: 90 chords, a corner every 4 degrees, corner 0 at angle 0.
inline constexpr int kreissehnen = 90;
double kreiswinkel(int ecke);

// The chords from angle von towards bis. The step is rounded to single precision, so a loop
// that compared the angle against its end could run on or stop short; the count is fixed.
Bogensehnen bogensehnen(double von, double bis);

// The angles of segment j (from 1) of a ring.
Segmentwinkel segmentwinkel(const GrundrissRing& ring, int j);

// Segment j (from 1) of ring i (from 1).
Segmentkanten segmentkanten(const GrundrissWerte& werte, int i, int j);

} // namespace rosette

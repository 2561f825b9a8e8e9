#pragma once

#include "zeichenpunkt.h"

#include <functional>

namespace rosette {

// Where a fabric's picture lies in a drawing: the affine map from a point of the picture, in
// centimetres of the fabric from its top-left corner (x to the right, y down the picture), to
// the drawing's unit. Every output that shows a photo fill reads this one map.
//
//     drawing = (xx * x + xy * y + dx,  yx * x + yy * y + dy)
struct Bildlage {
    double xx = 1;
    double yx = 0;
    double xy = 0;
    double yy = 1;
    double dx = 0;
    double dy = 0;
    friend bool operator==(const Bildlage&, const Bildlage&) = default;
};

Zeichenpunkt angewandt(const Bildlage& lage, Zeichenpunkt p);

// The picture's place once every point of the drawing has been moved by `abbildung`, an affine
// map of the drawing (a shift, a turn, a scale): read off where it takes three points.
Bildlage abgebildet(const Bildlage& lage,
                    const std::function<Zeichenpunkt(Zeichenpunkt)>& abbildung);

// A face's grainline as a drawing shows it: the point of the face where the fabric's picture
// starts (the top of the fold, the template's corner 4), the grainline's direction there
// towards the top of the face (a unit vector in the drawing), and how many of the drawing's
// units one centimetre of fabric takes.
struct Fadenlage {
    Zeichenpunkt anfang;
    Zeichenpunkt richtung{0, -1};
    double massstab = 1;
};

// Where the picture lies on that face: its top-left corner at the grainline's start, its
// upward edge along the grainline turned by `drehung` degrees (clockwise as the drawing shows
// it), one centimetre of fabric `massstab` units long.
//
//         richtung (up the picture, turned by drehung)
//            ^
//            |
//     anfang +----> quer = richtung turned 90 degrees clockwise (right of the picture)
//
// So every face cut from the same grain shows the same spot of the fabric at the same place.
Bildlage bildlage(const Fadenlage& faden, double drehung);

} // namespace rosette

#pragma once

namespace rosette {

// A point of the plane in whatever frame its user counts: centimetres of a template (y up), of
// a sheet or a layout (y down), pixels of the window. Every folder of the core uses this one
// type; the names its users give it (Planpunkt, Zeichenpunkt, …) only say which frame.
struct Punkt {
    double x = 0;
    double y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

inline Punkt operator-(Punkt a, Punkt b) {
    return {a.x - b.x, a.y - b.y};
}

// The cross product's z: positive when b turns counter-clockwise from a in a frame whose y
// grows upwards.
inline double kreuz(Punkt a, Punkt b) {
    return a.x * b.y - a.y * b.x;
}

// The turn at o from a to b: kreuz(a − o, b − o), positive for a left turn with y up.
inline double kreuz(Punkt o, Punkt a, Punkt b) {
    return kreuz(a - o, b - o);
}

inline double skalar(Punkt a, Punkt b) {
    return a.x * b.x + a.y * b.y;
}

// The point turned about the origin by `grad` degrees, from +x towards +y (counter-clockwise
// with y up, clockwise on a page whose y grows downwards). A drawing, a layout and a cut piece
// are turned by this one formula, so their points agree to the last bit.
Punkt gedreht(Punkt p, double grad);

// The distance from p to the nearest point of the segment a–b.
double abstandZurStrecke(Punkt p, Punkt a, Punkt b);

} // namespace rosette

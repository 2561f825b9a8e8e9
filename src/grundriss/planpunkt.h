#pragma once

namespace rosette {

// A point of the plan view, in centimetres around the centre or in pixels of the window.
struct Planpunkt {
    double x = 0;
    double y = 0;
    friend bool operator==(const Planpunkt&, const Planpunkt&) = default;
};

inline Planpunkt operator-(Planpunkt a, Planpunkt b) {
    return {a.x - b.x, a.y - b.y};
}

// The cross product's z: positive when b turns counter-clockwise from a.
inline double kreuz(Planpunkt a, Planpunkt b) {
    return a.x * b.y - a.y * b.x;
}

inline double skalar(Planpunkt a, Planpunkt b) {
    return a.x * b.x + a.y * b.y;
}

// Where the line through p1 and p3 meets the line through the centre at angle winkel
// (radians). A line through p1 and p3 with no width in x is taken as vertical; for parallel
// lines, which never meet, the result is p3.
Planpunkt schnittMitStrahl(Planpunkt p1, Planpunkt p3, double winkel);

} // namespace rosette

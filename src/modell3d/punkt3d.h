#pragma once

#include <cmath>

namespace rosette {

// A point or direction of the rosette in space, in centimetres: z points up from the base plane
// the rosette stands on, the axis of the rings is the z axis.
struct Punkt3d {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Punkt3d&, const Punkt3d&) = default;
};

inline Punkt3d operator+(const Punkt3d& a, const Punkt3d& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline Punkt3d operator-(const Punkt3d& a, const Punkt3d& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline Punkt3d operator*(const Punkt3d& a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}

inline double dot(const Punkt3d& a, const Punkt3d& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Punkt3d cross(const Punkt3d& a, const Punkt3d& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double laenge(const Punkt3d& a) {
    return std::sqrt(dot(a, a));
}

} // namespace rosette

#pragma once

namespace rosette {

// An axis-parallel box by its four edges, in the unit of its points.
struct Kasten {
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;

    double breite() const { return rechts - links; }
    double hoehe() const { return unten - oben; }
    friend bool operator==(const Kasten&, const Kasten&) = default;
};

} // namespace rosette

#pragma once

#include <vector>

namespace rosette {

// A point of a layout in centimetres, y growing downwards as on a sheet.
struct Ebenenpunkt {
    double x = 0;
    double y = 0;
    friend bool operator==(const Ebenenpunkt&, const Ebenenpunkt&) = default;
};

// A closed outline; the last point joins the first.
using Umriss = std::vector<Ebenenpunkt>;

// An axis-parallel box in centimetres.
struct Kasten {
    double links = 0;
    double oben = 0;
    double rechts = 0;
    double unten = 0;

    double breite() const { return rechts - links; }
    double hoehe() const { return unten - oben; }
    friend bool operator==(const Kasten&, const Kasten&) = default;
};

// The point turned about the origin by `grad` degrees, clockwise on the page (from +x towards
// +y), by the same formula as a sheet drawing is turned, so both agree to the last bit.
Ebenenpunkt gedreht(Ebenenpunkt p, double grad);

// The outline moved by `um`.
Umriss verschoben(Umriss umriss, Ebenenpunkt um);

// The enclosed area, whichever way round the outline runs.
double flaeche(const Umriss& umriss);

// The smallest box around the outline.
Kasten umgebenderKasten(const Umriss& umriss);

} // namespace rosette

#pragma once

#include "auftrag.h"
#include "ergebnis.h"
#include "ganzzahlig.h"

#include <cstddef>
#include <vector>

namespace rosette::ganzzahlig {

// A piece as the layout sees it at turn 0: its cutting line and the convex parts of that line
// widened by half the gap, so that two pieces whose widened parts do not overlap keep the gap.
struct Teilform {
    Umriss umriss;
    std::vector<Umriss> huellteile;
    double flaeche = 0;
};

Teilform teilform(const Umriss& umriss, double abstand);

// One piece of a unit: which piece, its turn and where its origin lies while the unit is at
// turn 0 with its origin at (0, 0).
struct Mitglied {
    std::size_t teil = 0;
    double drehung = 0;
    Ebenenpunkt versatz;
};

// A unit in one of its turns, relative to the unit's origin.
struct Einheitslage {
    double drehung = 0;
    std::vector<Polygon> huellteile;
    Rahmen huelle;
    rosette::Kasten umriss;      // around the cutting lines, centimetres
    std::vector<Umriss> umrisse; // every member's outline as it lies, centimetres
};

// What is placed in one step: a single piece, or pieces fixed to each other (a pair turned end
// over end). Units of the same `form` have the same outline in every turn.
struct Einheit {
    int form = 0;
    std::vector<Mitglied> mitglieder;
    std::vector<Einheitslage> lagen;
    double flaeche = 0;
};

// The unit in every turn of `drehungen` at which all of its members take an allowed turn.
Einheit einheit(int form, std::vector<Mitglied> mitglieder, const std::vector<Teilform>& formen,
                const std::vector<double>& drehungen);

// The unit of one piece that takes only the turns given, each with its own outline.
struct Lagenform {
    double drehung = 0;
    Teilform form;
};
Einheit einheitInLagen(int form, std::size_t teil, const std::vector<Lagenform>& lagen);

// The turn in 0 … 360 degrees.
double normiert(double grad);

// Where the member lies when the unit is at turn `drehung` with its origin at `ort`.
Platzierung platzierungDes(const Mitglied& m, double drehung, Ebenenpunkt ort);

} // namespace rosette::ganzzahlig

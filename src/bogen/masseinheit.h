#pragma once

#include <string>

namespace rosette {

// The unit the sheets give their lengths in: the seam allowance on the labels, the ruler and
// the test square. Every length is kept in centimetres inside and only told in the unit.
enum class Masseinheit { zentimeter, zoll };
inline constexpr Masseinheit masseinheiten[] = {Masseinheit::zentimeter, Masseinheit::zoll};

// The unit's name as the command line and design files write it: "cm", "zoll".
const char* einheitsname(Masseinheit einheit);

inline constexpr double zentimeterProZoll = 2.54;

// A length of the maker's unit in centimetres, and back.
double inZentimetern(double wert, Masseinheit einheit);
double inEinheit(double zentimeter, Masseinheit einheit);

// The unit's sign after a length, with its blank: " cm", " in".
const char* einheitszeichen(Masseinheit einheit);

// A length as the sheets tell it: "0.75 cm"; in inches a sixteenth or a multiple of it as a
// fraction ("1/4 in", "1 3/8 in"), anything else to three places ("0.295 in").
std::string laengentext(double zentimeter, Masseinheit einheit);

// The side of the test square: 5 cm, or 2 in.
double pruefquadratSeite(Masseinheit einheit);

} // namespace rosette

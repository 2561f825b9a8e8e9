#pragma once

#include <string>
#include <string_view>

namespace rosette {

// The unit the sheets give their lengths in: the seam allowance on the labels, the ruler and
// the test square. Every length is kept in centimetres inside and only told in the unit.
enum class Masseinheit { zentimeter, zoll };
inline constexpr Masseinheit masseinheiten[] = {Masseinheit::zentimeter, Masseinheit::zoll};

// The unit's name as the command line and design files write it: "cm", "zoll".
const char* einheitsname(Masseinheit einheit);

inline constexpr double zentimeterProZoll = 2.54;
inline constexpr double zollProYard = 36;

// A length of the maker's unit in centimetres, and back.
double inZentimetern(double wert, Masseinheit einheit);
double inEinheit(double zentimeter, Masseinheit einheit);

// The unit's sign after a length, with its blank: " cm", " in".
const char* einheitszeichen(Masseinheit einheit);

// A length as the sheets and dialogs tell it, with a decimal comma: "0,75 cm"; in inches a
// sixteenth or a multiple of it as a fraction ("1/4 in", "1 3/8 in"), anything else to three
// places ("0,295 in").
std::string laengentext(double zentimeter, Masseinheit einheit);

// The number as whole units and a reduced fraction of `nenner`ths ("1/4", "3", "1 3/8") where
// it is a whole number of them; empty where it is not, or below zero.
std::string bruchtext(double wert, int nenner);

// A length in the unit's own number, with a decimal comma and its sign: "12,5 cm", "4,92 in";
// `maske` as formatiereZahl reads it.
std::string massText(double zentimeter, Masseinheit einheit, const char* maske);

// A length of the seam table as the sheets write it by the report's mask for it: in
// centimetres by the mask, in inches with one more place ("####0.0" becomes "###0.00"), with a
// decimal comma.
std::string tabellenlaenge(double zentimeter, std::string_view maske, Masseinheit einheit);

// `schritte` steps of `schritt` on from `wert`, landing on the grid of whole steps: a value
// between two steps goes to the next one in the direction of the steps first, so that the
// arrows of a field always reach the usual values.
double schrittweiter(double wert, double schritt, int schritte);

// The side of the test square: 5 cm, or 2 in.
double pruefquadratSeite(Masseinheit einheit);

} // namespace rosette

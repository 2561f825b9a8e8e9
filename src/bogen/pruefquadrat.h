#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"

#include <string>

namespace rosette {

// The test square (5 cm, or 2 in) with its top-left corner at `ecke`, its name and size in its
// upper part, so that the printer's scale can be checked with a ruler.
Zeichnung pruefquadrat(Blattpunkt ecke, Masseinheit einheit);

// How far below the square's top edge the part for the legend begins.
inline constexpr double pruefquadratLegendeOben = 1.55;

// The advice to print at 100 % and what the test square must measure.
std::string druckhinweis(Masseinheit einheit);

} // namespace rosette

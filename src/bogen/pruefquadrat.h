#pragma once

#include "blatt.h"

namespace rosette {

inline constexpr double pruefquadratSeite = 5.0;

// The 5 cm test square with its top-left corner at `ecke`, labelled inside, and to its right
// the advice to print at 100 %, so that the printer's scale can be checked with a ruler.
Zeichnung pruefquadrat(Blattpunkt ecke);

} // namespace rosette

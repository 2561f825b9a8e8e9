#pragma once

#include "blatt.h"
#include "masseinheit.h"

#include <string>

namespace rosette {

// The test square (5 cm, or 2 in) with its top-left corner at `ecke`, labelled inside, so that
// the printer's scale can be checked with a ruler.
Zeichnung pruefquadrat(Blattpunkt ecke, Masseinheit einheit);

// The advice to print at 100 % and what the test square must measure.
std::string druckhinweis(Masseinheit einheit);

} // namespace rosette

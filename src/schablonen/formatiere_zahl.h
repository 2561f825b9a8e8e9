#pragma once

#include <string>
#include <string_view>

namespace rosette {

// Renders a number by a mask of digit placeholders with at most one decimal point ("000.0",
// "#0", "###0.#", …). Before the point "0" is a digit always shown and "#" one shown only
// where the number has it; the integer part is never cut. After the point "0" is always shown
// and "#" only when it is not a trailing zero. The decimal point is always ".", there is no
// digit grouping, a value exactly halfway at the last shown digit (judged on its exact binary
// value) rounds away from zero, and a value that rounds to zero carries no minus sign.
std::string formatiereZahl(double wert, std::string_view maske);

} // namespace rosette

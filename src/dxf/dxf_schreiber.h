#pragma once

#include "aamateile.h"

#include <string>
#include <vector>

namespace rosette {

// The layers of a cutting room's pattern file, by their numbers in the standard exchange
// format of the clothing industry.
inline constexpr const char* aamaRand = "1";          // the boundary: the cutting line
inline constexpr const char* aamaEckpunkte = "2";     // the boundary's turn points
inline constexpr const char* aamaKerben = "4";        // notches
inline constexpr const char* aamaFadenlauf = "7";     // the grainline
inline constexpr const char* aamaNaehlinie = "14";    // the sewing line
inline constexpr const char* aamaBeschriftung = "15"; // notes

// The pieces as a DXF file of that format, in millimetres (y up): one block per piece, named
// after it, holding its boundary, turn points, notches, grainline, sewing line, and its name
// and count as the format's "Piece Name:" and "Quantity:" texts; the blocks inserted side by
// side in the drawing.
std::string alsAamaDxf(const std::vector<Aamateil>& teile);

} // namespace rosette

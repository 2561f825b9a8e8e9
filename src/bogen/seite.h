#pragma once

#include "blatt.h"

namespace rosette {

enum class Papierformat { a4, a3, usLetter };
inline constexpr Papierformat papierformate[] = {Papierformat::a4, Papierformat::a3,
                                                 Papierformat::usLetter};

// The paper's short name as the command line and design files write it: "A4", "A3", "Letter".
const char* papiername(Papierformat format);
enum class Ausrichtung { hochformat, querformat };

// The margin kept free on every side when no printer says what it can reach (PDF, preview).
inline constexpr double standardRand = 1.0;

// A sheet of the given paper with a printable area `rand` centimetres inside every edge.
Seite seite(Papierformat format, Ausrichtung ausrichtung = Ausrichtung::hochformat,
            double rand = standardRand);

} // namespace rosette

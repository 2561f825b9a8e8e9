#pragma once

#include "blatt/blatt.h"

namespace rosette {

// Sheets of the standard sizes, plotter rolls of the four common widths (their length as the
// pattern needs), and a sheet of the maker's own size (see Papiermass).
enum class Papierformat {
    a4,
    a3,
    usLetter,
    a2,
    a1,
    a0,
    legal,
    tabloid,   // 11 × 17 in
    archC,     // 18 × 24 in
    archD,     // 24 × 36 in
    archE,     // 36 × 48 in
    rolle610,  // 24 in wide
    rolle914,  // 36 in
    rolle1118, // 44 in
    rolle1524, // 60 in
    eigenes,
};
inline constexpr Papierformat papierformate[] = {
    Papierformat::a4,       Papierformat::a3,        Papierformat::usLetter,
    Papierformat::a2,       Papierformat::a1,        Papierformat::a0,
    Papierformat::legal,    Papierformat::tabloid,   Papierformat::archC,
    Papierformat::archD,    Papierformat::archE,     Papierformat::rolle610,
    Papierformat::rolle914, Papierformat::rolle1118, Papierformat::rolle1524,
    Papierformat::eigenes};

// The paper's short name as the command line and design files write it: "A4", "A3", "Letter",
// "A0", "Tabloid", "ARCH-D", "rolle:91.4" (the roll's width in centimetres), "eigenes".
const char* papiername(Papierformat format);

// Whether the paper is a roll: its width is fixed, its length what the pattern needs.
bool istRolle(Papierformat format);

// A roll is laid out as a sheet this long, in centimetres, and cut to what is printed on it.
inline constexpr double rollenlaenge = 500;
enum class Ausrichtung { hochformat, querformat };

// The margin kept free on every side when no printer says what it can reach (PDF, preview).
inline constexpr double standardRand = 1.0;

// A sheet of the given paper with a printable area `rand` centimetres inside every edge; a roll
// runs down the sheet, rollenlaenge long, whatever the orientation; the maker's own size is
// A4 here (see seiteDerWahl).
Seite seite(Papierformat format, Ausrichtung ausrichtung = Ausrichtung::hochformat,
            double rand = standardRand);

} // namespace rosette

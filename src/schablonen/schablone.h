#pragma once

#include "eingabe/eingabedaten.h"
#include "eingabe/ringteilung.h"
#include "geometrie/punkt.h"

#include <array>
#include <vector>

namespace rosette {

// The cutting template of one ring, without seam allowance: the tangential face (corners 1, 2,
// 3, 4) and the radial face (corners 1, 4, 5, 6) joined along the edge from corner 1 to 4.
// Its corners are in centimetres, y growing upwards.
struct Schablone {
    int ring = 0;
    std::array<Punkt, 6> ecken{}; // corners 1 to 6 at indices 0 to 5
    double unterkante = 0;        // c: length of the segment's lower edge
    double oberkante = 0;         // e: length of the segment's upper edge
    double hoehe = 0;             // s: face height at the ring's outer radius

    const Punkt& ecke(int nummer) const { return ecken.at(static_cast<std::size_t>(nummer - 1)); }
};

// The templates of rings 1 … teilung.ringe, in ring order.
std::vector<Schablone> berechneSchablonen(const Eingabedaten& daten, const Ringteilung& teilung);

} // namespace rosette

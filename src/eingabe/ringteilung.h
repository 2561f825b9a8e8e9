#pragma once

#include "eingabedaten.h"
#include "kreiszahl.h"

#include <array>

namespace rosette {

// Every per-ring table holds ring indices 0 to 10; index 0 holds the centre.
inline constexpr int maxRinge = 10;
template <typename T> using Ringtabelle = std::array<T, maxRinge + 1>;

// Ring i is sewn from 6 * i segments, whatever the other inputs.
constexpr int segmenteImRing(int ring) {
    return 6 * ring;
}

// The layout of the rings that both commands share: ring i = 1 … ringe (while i <= N).
struct Ringteilung {
    int ringe = 0;                       // the rings that exist: the whole numbers i <= N
    double radiusGesamt = 0;             // R = D / 2
    Ringtabelle<int> segmente{};         // segmenteImRing(i)
    Ringtabelle<double> breite{};        // (D / 2) / N, the same for every ring
    Ringtabelle<double> radius{};        // outer radius, summed ring by ring from 0
    Ringtabelle<double> segmentwinkel{}; // 360 / segmente, degrees
    double hoeheMitte = 0;
    double hoeheRand = 0;
    double hoeheSchabloneMitte = 0; // s0 = hM / cos(alpha_t)
};

Ringteilung ringteilung(const Eingabedaten& daten);

// Face height at radius r for the plan view: hM at the centre, hA at the rim.
double hoeheGrundriss(const Ringteilung& teilung, double r);
// Face height at radius r for the templates and seams: s0 at the centre, hA at the rim.
double hoeheSchablone(const Ringteilung& teilung, double r);

} // namespace rosette

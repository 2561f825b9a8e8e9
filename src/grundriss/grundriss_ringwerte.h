#pragma once

#include "eingabe/eingabedaten.h"
#include "eingabe/ringteilung.h"

namespace rosette {

// Which rule ends the upper edge of a ring's segments; the first matching rule wins.
enum class Fall {
    A, // the inner circle lies beyond the ring's radius and the edge turns past the segment
    B, // the inner circle lies beyond the ring's radius and the edge turns less than a segment
    C, // the inner circle lies inside the ring's radius and the edge turns past the segment
    D, // every other combination: the edge ends on the ring's radius, closed by an arc
};

// The values of one ring of the plan view, each in the precision the drawing needs it in.
struct GrundrissRing {
    int segmente = 0;        // n = 6 * i
    float breite = 0;        // w: the ring width, single precision
    float radius = 0;        // r: outer radius, a sum of single precision widths
    double hoehe = 0;        // h: face height at r
    double planradius = 0;   // rho: outer radius of the tilted faces seen from above
    double ueberstand = 0;   // t: how far the radial face leans over, in centimetres
    double drehung = 0;      // Delta: degrees by which a face's upper edge turns
    float segmentwinkel = 0; // sigma, degrees
    float startwinkel = 0;   // phi: degrees of the first segment
    float schrumpfung = 0;   // f: shrink factor of the inner radius
    Fall fall = Fall::D;
};

// Everything the plan view draws from: index 0 of the rings holds zeros.
struct GrundrissWerte {
    int ringe = 0;
    double anzahlRinge = 0;      // N as typed, possibly fractional
    double radiusGesamt = 0;     // R = D / 2
    double planradiusGesamt = 0; // R_t: outermost radius seen from above
    double massstab = 0;         // sc: pixels per centimetre, R_t drawn 225 pixels long
    Ringtabelle<GrundrissRing> ring{};
    // The rings turned as the seam table sews them (rosette/wie_genaeht.h) rather than by the
    // plan's own rule: their start angles are then not those of the table above.
    bool wieGenaeht = false;
};

// The angle in degrees at which the plan view draws the radial edge of segment j (from 1) of
// the ring: a₀ = φ + (j − 1)σ, the product rounded to single precision before the sum.
float radialwinkel(const GrundrissRing& ring, int j);

// The per-ring table of the plan view for one set of inputs.
GrundrissWerte grundrissRingwerte(const Eingabedaten& daten);
GrundrissWerte grundrissRingwerte(const Eingabedaten& daten, const Ringteilung& teilung);

} // namespace rosette

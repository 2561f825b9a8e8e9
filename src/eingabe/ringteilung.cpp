/*
 * Derives the ring layout from the inputs and evaluates two parabolic height profiles over it.
 * ringteilung has to run first, because both profiles read the radius and the heights it stores.
 */
#include "ringteilung.h"

#include <cmath>

namespace rosette {

Ringteilung ringteilung(const Eingabedaten& daten) {
    Ringteilung t;
    t.radiusGesamt = daten.durchmesser / 2;
    t.hoeheMitte = daten.hoeheMitte;
    t.hoeheRand = daten.hoeheRand;
    t.hoeheSchabloneMitte = daten.hoeheMitte / std::cos(daten.winkelTang / kappa());
    // With D = 60 and N = 3.5 this fills rings 1 to 3, each 30 / 3.5 = 8.57 wide, so the last
    // radius is 25.71 and not 30; later entries stay 0.
    for (int i = 1; i <= maxRinge && i <= daten.anzahlRinge; ++i) {
        t.ringe = i;
        t.segmente[i] = segmenteImRing(i);
        t.breite[i] = (daten.durchmesser / 2) / daten.anzahlRinge;
        t.radius[i] = t.radius[i - 1] + t.breite[i];
        t.segmentwinkel[i] = 360.0 / t.segmente[i];
    }
    return t;
}

// Both profiles are evaluated in exactly this order: inner product first, then two divisions.
double hoeheGrundriss(const Ringteilung& t, double r) {
    // With hM = 5, hA = 15 and R = 30, r = 15 gives 5 + 2250 / 30 / 30 = 7.5.
    const double hM = t.hoeheMitte;
    return hM + ((r * (r * (t.hoeheRand - hM))) / t.radiusGesamt) / t.radiusGesamt;
}

double hoeheSchablone(const Ringteilung& t, double r) {
    const double s0 = t.hoeheSchabloneMitte;
    return s0 + ((r * (r * (t.hoeheRand - s0))) / t.radiusGesamt) / t.radiusGesamt;
}

} // namespace rosette

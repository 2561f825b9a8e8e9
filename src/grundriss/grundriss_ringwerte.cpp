/*
 * Builds the table of ring values that the plan view is drawn from. Each ring continues the radius
 * and start angle of the one inside it and compares its own radius with that ring's plan radius,
 * so the rings must be filled in ascending order, starting from the zero entry 0.
 */
#include "grundriss_ringwerte.h"

#include "grundriss_masse.h"

#include <cmath>

namespace rosette {

namespace {

// The half of sigma is formed and added in single precision, as the start angles are held.
float startwinkel(int ring, float vorher, float sigma) {
    float phi = ring == 1 ? 0.0f : vorher + sigma / 2.0f;
    // Taking off whole segments keeps the edges where they are and only renumbers them: after 15
    // degrees, sigma = 20 gives 25, which becomes 5.
    while (phi > sigma) {
        phi = phi - sigma;
    }
    return phi;
}

Fall fallFuer(double innenPlanradius, const GrundrissRing& ring) {
    const double r = ring.radius;
    const double sigma = ring.segmentwinkel;
    // The comparisons are strict, so a tie in either of them matches none of A to C and ends in D.
    if (innenPlanradius > r && ring.drehung > sigma) {
        return Fall::A;
    }
    if (innenPlanradius > r && ring.drehung < sigma) {
        return Fall::B;
    }
    if (innenPlanradius < r && ring.drehung > sigma) {
        return Fall::C;
    }
    return Fall::D;
}

// Fills ring i from ring i - 1; the float members are rounded exactly where they are stored.
GrundrissRing naechsterRing(const Ringteilung& teilung, const Eingabedaten& daten, int i,
                            const GrundrissRing& innen) {
    const double k2 = gradZuBogen();
    GrundrissRing ring;
    ring.segmente = teilung.segmente[i];
    ring.breite = static_cast<float>(teilung.breite[i]);
    ring.radius = innen.radius + ring.breite;
    ring.hoehe = hoeheGrundriss(teilung, ring.radius);
    ring.planradius = ring.radius + std::sin(k2 * daten.winkelTang) * ring.hoehe;
    ring.ueberstand = std::tan(k2 * daten.winkelRad) * ring.hoehe;
    // Overhang divided by radius is an angle in radians; kappa() turns it into degrees.
    ring.drehung = (ring.ueberstand * kappa()) / ring.planradius;
    ring.segmentwinkel = static_cast<float>(teilung.segmentwinkel[i]);
    ring.startwinkel = startwinkel(i, innen.startwinkel, ring.segmentwinkel);
    // The shrinking weakens outwards: with 6 rings, f is 0.98 for ring 2 and 0.99 for ring 4.
    ring.schrumpfung = static_cast<float>(1 - (daten.anzahlRinge / 150) / i);
    ring.fall = fallFuer(innen.planradius, ring);
    return ring;
}

} // namespace

float radialwinkel(const GrundrissRing& ring, int j) {
    const float versatz = static_cast<float>((j - 1) * ring.segmentwinkel);
    return ring.startwinkel + versatz;
}

GrundrissWerte grundrissRingwerte(const Eingabedaten& daten) {
    return grundrissRingwerte(daten, ringteilung(daten));
}

GrundrissWerte grundrissRingwerte(const Eingabedaten& daten, const Ringteilung& teilung) {
    GrundrissWerte werte;
    werte.ringe = teilung.ringe;
    werte.anzahlRinge = daten.anzahlRinge;
    werte.radiusGesamt = daten.durchmesser / 2;
    werte.planradiusGesamt =
        werte.radiusGesamt + std::sin(gradZuBogen() * daten.winkelTang) * daten.hoeheRand;
    // The size is a diameter, hence the half: a plan radius of 90 cm gives 2.5 pixels per
    // centimetre.
    werte.massstab = (grundrissGroesse / werte.planradiusGesamt) / 2;
    for (int i = 1; i <= werte.ringe; ++i) {
        werte.ring[i] = naechsterRing(teilung, daten, i, werte.ring[i - 1]);
    }
    return werte;
}

} // namespace rosette

/*
 * Computes the corner points of one segment of a ring, in centimetres around the centre.
 * segmentkanten fixes the order: the angles first, then p1 to p4, and q last, since the rules for
 * q read the angles and, in cases B to D, also p1 or p3. The inner circle is the plan radius of
 * ring i - 1; for the first ring that is the zero entry 0, so p2 and p4 fall on the centre.
 */
#include "grundriss_kanten.h"

#include <cmath>

namespace rosette {

namespace {

void setzeEckpunkte(Segmentkanten& k, const GrundrissRing& ring, double innen) {
    const Segmentwinkel& w = k.winkel;
    const double f = ring.schrumpfung;
    const double r = ring.radius;
    const double rho = ring.planradius;
    k.p1 = {std::cos(w.a0) * rho, std::sin(w.a0) * rho};
    k.p2 = {f * (std::cos(w.a0) * innen), f * (std::sin(w.a0) * innen)};
    k.p3 = {std::cos(w.a2) * r, std::sin(w.a2) * r};
    k.p4 = {f * (std::cos(w.a2) * innen), f * (std::sin(w.a2) * innen)};
}

Planpunkt endpunktA(double innen, const Segmentwinkel& w) {
    // Only y is rounded to single precision.
    return {std::cos(w.a4) * innen, static_cast<float>(std::sin(w.a4) * innen)};
}

Planpunkt endpunktB(double rho, double innen, const Segmentkanten& k) {
    const Planpunkt& p1 = k.p1;
    const Planpunkt& p3 = k.p3;
    const double l3 = std::sqrt(p3.x * p3.x + p3.y * p3.y);
    const double dx = p3.x - p1.x;
    const double dy = p3.y - p1.y;
    const double l13 = std::sqrt(dx * dx + dy * dy);
    // Law of sines in the triangle centre, p1, p3: v is the sine of the angle at p1, and the
    // arctangent below turns it into that angle, beta.
    const double v = (std::sin(k.winkel.a0 - k.winkel.a2) * l3) / l13;
    const double beta = std::atan(v / std::sqrt(1 - v * v));
    // Going inwards from rho to innen at slope beta shifts the edge sideways by tan(beta) * (rho -
    // innen); dividing by innen makes that shift an angle.
    const double o = (std::tan(beta) * (rho - innen)) / innen;
    // psi is held in single precision; its cosine and sine are still taken in double.
    const double psi = static_cast<float>(k.winkel.a0 - o);
    return {std::cos(psi) * innen, std::sin(psi) * innen};
}

void setzeEndpunkt(Segmentkanten& k, const GrundrissRing& ring, double innen) {
    switch (ring.fall) {
    case Fall::A:
        k.q = endpunktA(innen, k.winkel);
        return;
    case Fall::B:
        k.q = endpunktB(ring.planradius, innen, k);
        return;
    case Fall::C:
        k.q = schnittMitStrahl(k.p1, k.p3, k.winkel.a4);
        return;
    case Fall::D:
        break;
    }
    k.mitFusslinie = true;
    k.bogen = bogensehnen(k.winkel.a0, k.winkel.a3);
    k.q = k.p3;
}

} // namespace

Segmentwinkel segmentwinkel(const GrundrissRing& ring, int j) {
    const float sigma = ring.segmentwinkel;
    // a0 and a4 are held in single precision; a2 and a3 are double.
    const float a0 = radialwinkel(ring, j);
    const float a4 = a0 - sigma;
    // With a0 = 30, drehung = 10 and sigma = 60 degrees, a2 is 20, a3 is 80 and a4 is -30.
    const double a2 = a0 - ring.drehung;
    const double a3 = a2 + sigma;
    const double k2 = gradZuBogen();
    return {k2 * a0, k2 * a2, k2 * a3, k2 * a4};
}

double kreiswinkel(int ecke) {
    return gradZuBogen() * (4 * ecke);
}

Bogensehnen bogensehnen(double von, double bis) {
    const float schritt = static_cast<float>((bis - von) / 3);
    Bogensehnen bogen;
    if (schritt == 0) {
        return bogen;
    }
    // t is the far end of the current chord: from 0 to 0.75 the step is 0.25 and the chords end at
    // 0.25, 0.5 and 0.75.
    double t = von + schritt;
    for (Sehne& sehne : bogen.sehne) {
        sehne = {t - schritt, t};
        t = t + schritt;
    }
    bogen.anzahl = 3;
    return bogen;
}

Segmentkanten segmentkanten(const GrundrissWerte& werte, int i, int j) {
    const GrundrissRing& ring = werte.ring[i];
    const double innen = werte.ring[i - 1].planradius;
    Segmentkanten k;
    k.winkel = segmentwinkel(ring, j);
    setzeEckpunkte(k, ring, innen);
    setzeEndpunkt(k, ring, innen);
    return k;
}

} // namespace rosette

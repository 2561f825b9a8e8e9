#include "flaechenzuordnung.h"

#include "grundriss_kanten.h"
#include "vieleck.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

bool imDreieck(Planpunkt p, Planpunkt a, Planpunkt b, Planpunkt c) {
    const double d1 = kreuz(b - a, p - a);
    const double d2 = kreuz(c - b, p - b);
    const double d3 = kreuz(a - c, p - c);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

Planpunkt aufRadius(double winkel, double radius) {
    return {std::cos(winkel) * radius, std::sin(winkel) * radius};
}

// Inside the fan from the centre to the arc's chords, as drawn.
bool unterBogen(Planpunkt p, const Bogensehnen& bogen, double radius) {
    if (bogen.anzahl == 0) {
        return false;
    }
    Vieleck faecher{{0, 0}, aufRadius(bogen.sehne[0].von, radius)};
    for (int s = 0; s < bogen.anzahl; ++s) {
        faecher.push_back(aufRadius(bogen.sehne[s].bis, radius));
    }
    return enthaelt(faecher, p);
}

} // namespace

int segmentBeiWinkel(const GrundrissWerte& werte, int i, Planpunkt p) {
    const GrundrissRing& ring = werte.ring[i];
    const int n = ring.segmente;
    const auto a0 = [&](int k) { return segmentwinkel(ring, k).a0; };
    const double voll = 2 * pi();
    const double letzter = a0(n);
    double theta = std::atan2(p.y, p.x);
    while (theta > letzter) {
        theta -= voll;
    }
    while (theta <= letzter - voll) {
        theta += voll;
    }
    const double schaetzung = std::ceil((theta - a0(1)) / (gradZuBogen() * ring.segmentwinkel));
    if (!std::isfinite(schaetzung) || n < 1) {
        return 1;
    }
    int k = std::clamp(static_cast<int>(std::clamp(schaetzung, -1.0, 1.0 * n)) + 1, 1, n);
    while (k > 1 && a0(k - 1) >= theta) {
        --k;
    }
    while (k < n && a0(k) < theta) {
        ++k;
    }
    return k;
}

// Which face is seen from above, ring i between the radial edges of segments k - 1 and k
// (case D, angles growing to the right):
//
//  rho_i     p1(k-1) ------------------------------ p1(k)   outer plan circle
//               |     tangential k                 __..--'|
//  r            +------ arc k-1 ------+ __..--'       |     upper edge p1-q (q = p3)
//               |      base k         |p3  radial k   |
//  rho_i-1  ----+---------------------+---------------+---  inner plan circle
//            a0(k-1)                a2(k)           a0(k)
//
// The tangential faces stand on the ring's radius r and lean outwards; the top edge of the
// tangential face between the folds k-1 and k runs on the outer plan circle from p1(k-1) to
// p1(k). It is segment k's: a template's tangential face runs back from its own fold to the
// fold before it (see rosette/segmentnummern.h). The radial faces stand on the rays a2 and
// lean sideways towards larger angles, like dominoes, with their top edges on the rays
// a0 = a2 + Delta (the radial edges). Where a radial face reaches over the next one
// (Delta > sigma) it is the higher of the two, the other being nearer its foot there; and it
// rises over its own tangential face near the fold, because it lies on the inner side of that
// face's slope, which is the higher the further out. So a viewer sees radial face k from its
// top edge back to the fold, whose visible part the drawing draws as the upper edge p1-q: in
// case D down to its foot p3, in C to where it passes under the radial edge before it, in B to
// where it passes under the inner ring's faces; in A the drawing runs it straight to where the
// radial edge before it meets the inner circle. Radial face k is the triangle centre, q, p1.
// Beyond the fold lies tangential face k, outside r. Inside r, where no radial face covers the
// ground and the tangential faces do not reach (case D: the inner ring's faces end inside r),
// the base shows; the drawing bounds it by the foot of tangential face k, the arc drawn with
// segment k-1 from a0(k-1). Where a fold dips inside r before the arc starts, the drawing draws
// no line between base and tangential face; that part goes with the tangential face.
Planort sichtbareFlaeche(const GrundrissWerte& werte, int i, Planpunkt p) {
    const GrundrissRing& ring = werte.ring[i];
    const int k = segmentBeiWinkel(werte, i, p);
    const Segmentkanten kanten = segmentkanten(werte, i, k);
    if (imDreieck(p, {0, 0}, kanten.q, kanten.p1)) {
        return {i, k, Flaechenart::radial};
    }
    const int vorher = k == 1 ? ring.segmente : k - 1;
    const Segmentkanten davor = segmentkanten(werte, i, vorher);
    if (unterBogen(p, davor.bogen, ring.radius)) {
        return {i, k, Flaechenart::grund};
    }
    return {i, k, Flaechenart::tangential};
}

} // namespace rosette

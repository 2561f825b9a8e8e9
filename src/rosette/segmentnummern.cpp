#include "segmentnummern.h"

#include "schablonen/nahtzeile.h"

#include <cmath>

namespace rosette {

namespace {

double umlauf(double grad) {
    return grad - 360 * std::floor((grad + 180) / 360);
}

const GrundrissRing& ringwerte(const GrundrissWerte& werte, int ring) {
    return werte.ring[static_cast<std::size_t>(ring)];
}

int imKreis(int nummer, int n) {
    return ((nummer - 1) % n + n) % n + 1;
}

// Where a ring's segment j is taken to stand, in degrees: in the plan as specified by its
// radial edge, in the plan turned as sewn by the foot of its fold, which that turning puts
// exactly where the table says (wie_genaeht.h).
double stelle(const GrundrissWerte& werte, const GrundrissRing& ring, int j) {
    return radialwinkel(ring, j) - (werte.wieGenaeht ? ring.drehung : 0.0);
}

// The drawn segment that stands nearest to the angle.
int naechstesSegment(const GrundrissWerte& werte, const GrundrissRing& ring, double grad) {
    int beste = 1;
    for (int j = 2; j <= ring.segmente; ++j) {
        if (std::abs(umlauf(stelle(werte, ring, j) - grad)) <
            std::abs(umlauf(stelle(werte, ring, beste) - grad))) {
            beste = j;
        }
    }
    return beste;
}

} // namespace

std::vector<int> ersteSegmente(const GrundrissWerte& werte) {
    const int ringe = werte.ringe;
    std::vector<int> erste(static_cast<std::size_t>(std::max(ringe, 0)) + 1, 1);
    for (int g = 2; g <= ringe; ++g) {
        const GrundrissRing& innen = ringwerte(werte, g - 1);
        const GrundrissRing& aussen = ringwerte(werte, g);
        const Nahtstelle naht = nahtstelle(innen.segmente, aussen.segmente, 1);
        const int traeger =
            imKreis(erste[static_cast<std::size_t>(g - 1)] + naht.segmentInnen - 1, innen.segmente);
        // From the start of that segment, where the segment before it stands, along its edge.
        const double ziel =
            stelle(werte, innen, traeger) - innen.segmentwinkel + naht.anteil * innen.segmentwinkel;
        erste[static_cast<std::size_t>(g)] = naechstesSegment(werte, aussen, ziel);
    }
    return erste;
}

Segmentnummern::Segmentnummern(const GrundrissWerte& werte) : erste_(ersteSegmente(werte)) {
    for (int ring = 0; ring <= werte.ringe; ++ring) {
        segmente_.push_back(ringwerte(werte, ring).segmente);
    }
}

int Segmentnummern::segmente(int ring) const {
    if (ring < 1 || static_cast<std::size_t>(ring) >= segmente_.size()) {
        return 0;
    }
    return segmente_[static_cast<std::size_t>(ring)];
}

int Segmentnummern::gezeichnet(int ring, int segment) const {
    const int n = segmente(ring);
    return n == 0 ? segment : imKreis(erste_[static_cast<std::size_t>(ring)] + segment - 1, n);
}

int Segmentnummern::genaeht(int ring, int gezeichnetesSegment) const {
    const int n = segmente(ring);
    return n == 0 ? gezeichnetesSegment
                  : imKreis(gezeichnetesSegment - erste_[static_cast<std::size_t>(ring)] + 1, n);
}

Flaechenort Segmentnummern::nahtort(const Planort& ort) const {
    return {ort.ring, genaeht(ort.ring, ort.segment), ort.art};
}

Planort Segmentnummern::planort(const Flaechenort& ort) const {
    return {ort.ring, gezeichnet(ort.ring, ort.segment), ort.art};
}

Segmentnummern nummernAllerRinge() {
    Eingabedaten daten;
    daten.anzahlRinge = maxRinge;
    return Segmentnummern(grundrissRingwerte(daten));
}

Flaechenort nahtort(const GrundrissWerte& werte, const Planort& ort) {
    return Segmentnummern(werte).nahtort(ort);
}

Planort planort(const GrundrissWerte& werte, const Flaechenort& ort) {
    return Segmentnummern(werte).planort(ort);
}

} // namespace rosette

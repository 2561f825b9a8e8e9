#include "segmentnummern.h"

#include "templates/nahtzeile.h"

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

// The drawn segment whose radial edge lies nearest to the angle (degrees).
int naechstesSegment(const GrundrissRing& ring, double grad) {
    int beste = 1;
    for (int j = 2; j <= ring.segmente; ++j) {
        if (std::abs(umlauf(radialwinkel(ring, j) - grad)) <
            std::abs(umlauf(radialwinkel(ring, beste) - grad))) {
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
        // From the start of that segment, the radial edge before it, along its upper edge.
        const double ziel =
            radialwinkel(innen, traeger) - innen.segmentwinkel + naht.anteil * innen.segmentwinkel;
        erste[static_cast<std::size_t>(g)] = naechstesSegment(aussen, ziel);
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

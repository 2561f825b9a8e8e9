#include "boden.h"

#include "modell3d/ringform.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// The widest chord of the base's arcs, in radians: 2 degrees, where the faces standing on the
// arcs take 5, so that the base keeps inside their feet to a small fraction of a pixel.
const double sehnenwinkel = 2 * pi() / 180;

// The points of the arc from angle a to b, both ends included.
void bogen(std::vector<Punkt3d>& punkte, double radius, double a, double b) {
    const int stuecke = std::max(1, static_cast<int>(std::ceil(std::abs(b - a) / sehnenwinkel)));
    for (int k = 0; k <= stuecke; ++k) {
        punkte.push_back(aufKreis(radius, k == stuecke ? b : a + (b - a) * k / stuecke, 0));
    }
}

Bodenstueck sektor(const Ringform& form, int segment) {
    const double von = segmentanfang(form, segment);
    const double bis = segmentanfang(form, segment - 1);
    Bodenstueck stueck{{form.ring, segment + 1, Flaechenart::grund}, {}};
    bogen(stueck.umriss, form.radius, von, bis);
    if (form.innenradius > 0) {
        bogen(stueck.umriss, form.innenradius, bis, von);
    } else {
        stueck.umriss.push_back({0, 0, 0}); // ring 1's sectors meet in the centre
    }
    return stueck;
}

} // namespace

std::vector<Bodenstueck> boden(const Rosette& rosette) {
    std::vector<Bodenstueck> stuecke;
    for (const Ringform& form : ringformen(rosette.daten, rosette.teilung, rosette.schablonen)) {
        for (int segment = 0; segment < form.segmente; ++segment) {
            stuecke.push_back(sektor(form, segment));
        }
    }
    return stuecke;
}

} // namespace rosette

/*
 * Builds a segment's radial face from its ring's fold and the fold of the ring inside, as flat
 * pieces plus four outline edges in the order 1-4, 4-5, 5-6, 6-1.
 */
#include "radialflaeche.h"

namespace rosette {

namespace {

Facette facette(std::initializer_list<Punkt3d> punkte, std::uint8_t rand) {
    Facette f;
    for (const Punkt3d& p : punkte) {
        f.ecken[static_cast<std::size_t>(f.anzahl++)] = p;
    }
    f.rand = rand;
    return f;
}

} // namespace

Flaeche3d radialflaeche(const Ringform& form, const Ringform* innen, int segment) {
    Flaeche3d f;
    f.ring = form.ring;
    f.segment = segment + 1;
    f.art = Flaechenart::radial;
    const double winkel = segmentanfang(form, segment);
    const Punkt3d ecke1 = faltenfuss(form, winkel);
    const Punkt3d ecke4 = faltenkopf(form, winkel);
    const Punkt3d ecke6 = aufKreis(form.innenradius, winkel, 0);
    if (innen == nullptr) {
        const Punkt3d ecke5{0, 0, form.innenhoehe};
        // Bit k marks the edge leaving corner k: 0b011 marks 1-4 and 4-5, leaving the crease 5-1
        // unmarked.
        f.facetten.push_back(facette({ecke1, ecke4, ecke5}, 0b011));
        f.facetten.push_back(facette({ecke1, ecke5, ecke6}, 0b110));
        f.rand = {{{ecke1, ecke4}, {ecke4, ecke5}, {ecke5, ecke6}, {ecke6, ecke1}}};
        return f;
    }
    // Taking the inner ring's own fold top at this angle makes both faces share the seam exactly.
    const Punkt3d ecke5 = faltenkopf(*innen, winkel);
    f.facetten.push_back(facette({ecke1, ecke4, ecke5, ecke6}, 0b1111));
    f.rand = {{{ecke1, ecke4}, {ecke4, ecke5}, {ecke5, ecke6}, {ecke6, ecke1}}};
    return f;
}

} // namespace rosette

/*
 * Goes through the pairs of neighbouring faces on the plan, keeps those whose fabrics differ but
 * lie closer in L* than the step, and puts such a pair into words. The plan's faces carry the
 * plan's own numbering, while colours and warnings go by the seam table's, so a face passes
 * through nahtort before its fabric is looked up or it is reported. A warning holds palette
 * places, so warnungstext needs the palette the warning was made from.
 */
#include "kontrast.h"

#include "grundriss/nachbarflaechen.h"
#include "helligkeit.h"
#include "rosette/segmentnummern.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace rosette {

std::vector<Kontrastwarnung> kontrastwarnungen(const Planfaerbung& plan, double stufe) {
    const Segmentnummern nummern(plan.werte);
    const auto stoffVon = [&](const Flaeche& f) -> Stoffwahl {
        const Stoffwahl s = stoffBei(plan.faerbung, nummern.nahtort(f.ort()));
        // A place outside the palette counts as uncoloured, which keeps the indexing below in
        // range.
        return s && *s >= 0 && static_cast<std::size_t>(*s) < plan.stoffe.size() ? s : std::nullopt;
    };
    std::vector<Kontrastwarnung> warnungen;
    for (const auto& [i, j] : nachbarflaechen(plan.flaechen, flaechentoleranz(plan.werte))) {
        const Stoffwahl a = stoffVon(plan.flaechen[i]);
        const Stoffwahl b = stoffVon(plan.flaechen[j]);
        if (!a || !b || *a == *b) {
            continue;
        }
        const double unterschied =
            std::abs(helligkeit(plan.stoffe[static_cast<std::size_t>(*a)].farbe) -
                     helligkeit(plan.stoffe[static_cast<std::size_t>(*b)].farbe));
        // Strictly less: a pair exactly stufe apart is no warning, and a stufe of 0 yields none.
        if (unterschied < stufe) {
            Kontrastwarnung w{nummern.nahtort(plan.flaechen[i].ort()),
                              nummern.nahtort(plan.flaechen[j].ort()), *a, *b, unterschied};
            // The smaller face goes first and takes its fabric along, so the order of the list
            // does not depend on which neighbour was named first.
            if (w.b < w.a) {
                std::swap(w.a, w.b);
                std::swap(w.stoffA, w.stoffB);
            }
            warnungen.push_back(w);
        }
    }
    std::sort(warnungen.begin(), warnungen.end(),
              [](const Kontrastwarnung& x, const Kontrastwarnung& y) {
                  return std::tie(x.a, x.b) < std::tie(y.a, y.b);
              });
    return warnungen;
}

namespace {

std::string kurzname(const Flaechenort& ort) {
    const std::string ring = std::to_string(ort.ring);
    if (ort.art == Flaechenart::grund) {
        return "Grund von Ring " + ring;
    }
    return "Ring " + ring + ", Segment " + std::to_string(ort.segment) + " " +
           flaechenartname(ort.art);
}

std::string helligkeitstext(const Stoff& stoff) {
    // Rounded for display only: 52.6 and 53.4 both read 53, while the comparison used the
    // unrounded 0.8.
    return std::to_string(static_cast<int>(std::lround(helligkeit(stoff.farbe))));
}

} // namespace

std::string warnungstext(const Kontrastwarnung& warnung, const std::vector<Stoff>& stoffe) {
    // at() throws std::out_of_range where the palette lacks the place; a negative one turns into a
    // huge index and throws too.
    const Stoff& a = stoffe.at(static_cast<std::size_t>(warnung.stoffA));
    const Stoff& b = stoffe.at(static_cast<std::size_t>(warnung.stoffB));
    return kurzname(warnung.a) + " / " + kurzname(warnung.b) + ": „" + a.name + "“ und „" + b.name +
           "“, Helligkeit " + helligkeitstext(a) + " und " + helligkeitstext(b);
}

} // namespace rosette

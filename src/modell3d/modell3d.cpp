/*
 * Builds the model ring by ring from the innermost outwards, with ring i + 1 at index i of the
 * ring forms. A ring depends on both neighbours: the segment count of the one outside places the
 * seams on its tangential faces, and the form of the one inside goes into its radial faces.
 */
#include "modell3d.h"

#include "model/ringteilung.h"
#include "modell3d/nahtstellen.h"
#include "modell3d/radialflaeche.h"
#include "modell3d/ringform.h"
#include "modell3d/tangentialflaeche.h"

namespace rosette {

namespace {

// The seams of the ring outside, per segment; none for the outermost ring.
std::vector<std::vector<double>> naehteVon(const std::vector<Ringform>& formen, std::size_t i) {
    // Still one list per segment, each empty, because baueRing indexes the result by segment.
    if (i + 1 == formen.size()) {
        return std::vector<std::vector<double>>(static_cast<std::size_t>(formen[i].segmente));
    }
    // With 6 segments here and 12 outside, each segment gets seams at 0.25 and 0.75.
    return nahtanteile(formen[i].segmente, formen[i + 1].segmente);
}

void baueRing(Modell3d& modell, const std::vector<Ringform>& formen, std::size_t i) {
    const Ringform& form = formen[i];
    const Ringform* innen = i == 0 ? nullptr : &formen[i - 1];
    const std::vector<std::vector<double>> naehte = naehteVon(formen, i);
    for (int segment = 0; segment < form.segmente; ++segment) {
        const auto& naehteHier = naehte[static_cast<std::size_t>(segment)];
        modell.flaechen.push_back(tangentialflaeche(form, segment, naehteHier));
        modell.flaechen.push_back(radialflaeche(form, innen, segment));
    }
}

} // namespace

Modell3d baueModell(const Rosette& rosette) {
    const std::vector<Ringform> formen =
        ringformen(rosette.daten, rosette.teilung, rosette.schablonen);
    Modell3d modell;
    modell.ringe = static_cast<int>(formen.size());
    for (std::size_t i = 0; i < formen.size(); ++i) {
        baueRing(modell, formen, i);
    }
    return modell;
}

} // namespace rosette

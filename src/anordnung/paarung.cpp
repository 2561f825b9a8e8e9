#include "paarung.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette::ganzzahlig {

namespace {

// Points tried along every edge of the no-fit polygon besides its corners: the box around the
// pair changes along an edge, and its smallest area need not lie at a corner.
constexpr int punkteJeKante = 8;

// Which turn of the single piece is the half turn from `von`.
std::optional<std::size_t> halbeDrehung(const Einheit& einzeln, std::size_t von) {
    for (std::size_t i = 0; i < einzeln.lagen.size(); ++i) {
        if (std::abs(normiert(einzeln.lagen[von].drehung + 180) - einzeln.lagen[i].drehung) <
            1e-9) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<Punkt> kandidaten(const ClipperLib::Paths& rand) {
    std::vector<Punkt> k;
    for (const Polygon& p : rand) {
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Punkt& a = p[i];
            const Punkt& b = p[(i + 1) % p.size()];
            for (int s = 0; s < punkteJeKante; ++s) {
                k.emplace_back(a.X + (b.X - a.X) * s / punkteJeKante,
                               a.Y + (b.Y - a.Y) * s / punkteJeKante);
            }
        }
    }
    return k;
}

double kastenflaeche(const rosette::Kasten& a, const rosette::Kasten& b, Ebenenpunkt v) {
    const double breite = std::max(a.rechts, b.rechts + v.x) - std::min(a.links, b.links + v.x);
    const double hoehe = std::max(a.unten, b.unten + v.y) - std::min(a.oben, b.oben + v.y);
    return breite * hoehe;
}

} // namespace

std::optional<Einheit> paar(const Einheit& einzeln, const std::vector<Teilform>& formen,
                            const std::vector<double>& drehungen, NfpSpeicher& nfps,
                            Arbeitsbudget* budget) {
    const std::optional<std::size_t> halb = halbeDrehung(einzeln, 0);
    if (!halb || einzeln.mitglieder.size() != 1) {
        return std::nullopt;
    }
    const Einheitslage& a = einzeln.lagen[0];
    const Einheitslage& b = einzeln.lagen[*halb];
    double beste = std::numeric_limits<double>::infinity();
    Ebenenpunkt versatz;
    for (const Punkt& k : kandidaten(nfps.nfp(einzeln, 0, einzeln, *halb, budget).flaeche)) {
        const Ebenenpunkt v{zuZentimetern(k.X), zuZentimetern(k.Y)};
        const double f = kastenflaeche(a.umriss, b.umriss, v);
        if (f < beste) {
            beste = f;
            versatz = v;
        }
    }
    // The offset was found with the pair at the single piece's first turn; the unit keeps it
    // for its own turn 0.
    const Mitglied& m = einzeln.mitglieder.front();
    const Ebenenpunkt versatz0 = gedreht(versatz, -a.drehung);
    return einheit(nfps.neueForm(), {m, {m.teil, normiert(m.drehung + 180), versatz0}}, formen,
                   drehungen);
}

} // namespace rosette::ganzzahlig

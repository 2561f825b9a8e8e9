#include "reihe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette::ganzzahlig {

namespace {

// Heights tried for the turned copies against the others, in steps of a share of half the
// piece's height.
constexpr int hoehenJeSeite = 8;

struct Muster {
    std::size_t erste = 0;  // turn index of the first copy
    std::size_t zweite = 0; // and of every second copy after it
};

// Rows are laid only from a piece as drawn or turned by quarter turns, which with free turns
// keeps the number of patterns tried small; the piece's first turn always counts.
bool achsenparallel(double grad) {
    return std::abs(std::remainder(grad, 90.0)) < 1e-9;
}

std::optional<std::size_t> halbeDrehung(const Einheit& e, std::size_t von) {
    for (std::size_t i = 0; i < e.lagen.size(); ++i) {
        if (std::abs(normiert(e.lagen[von].drehung + 180) - e.lagen[i].drehung) < 1e-9) {
            return i;
        }
    }
    return std::nullopt;
}

// The leftmost free position with y from `y` to one unit below and x from `ab` on.
std::optional<Punkt> linksteStelle(Streifen& s, const Einheit& e, std::size_t lage, cInt y,
                                   cInt ab) {
    std::optional<Spielraum> raum = spielraum(e.lagen[lage], s.breite());
    if (!raum || raum->rechts <= ab) {
        return std::nullopt;
    }
    raum->links = std::max(raum->links, ab);
    std::optional<Punkt> beste;
    for (const Polygon& f : s.freieStellen(e, lage, *raum, y, y + 1)) {
        for (const Punkt& p : f) {
            if (!beste || p.X < beste->X) {
                beste = p;
            }
        }
    }
    return beste;
}

// A row: copies from the left edge rightwards, each as far left as it goes beside the one
// before, every second copy in the pattern's second turn and `versatz` units lower.
std::vector<Mitglied> legeReihe(const Einheit& e, Muster m, cInt versatz, double breite,
                                NfpSpeicher& nfps) {
    Streifen s(breite, nfps);
    std::vector<Mitglied> glieder;
    for (std::size_t i = 0;; ++i) {
        const std::size_t lage = i % 2 == 0 ? m.erste : m.zweite;
        const Einheitslage& l = e.lagen[lage];
        const cInt y = i % 2 == 0 ? 0 : versatz;
        // At least half a piece's width right of the one before, so that it lies beside it.
        const cInt ab = i == 0 ? 0 : s.gelegt().back().ort.X + zuEinheiten(l.umriss.breite() / 2);
        const std::optional<Punkt> p = linksteStelle(s, e, lage, y, ab);
        if (!p) {
            return glieder;
        }
        s.lege(e, lage, *p);
        const Punkt& erster = s.gelegt().front().ort;
        glieder.push_back({e.mitglieder.front().teil,
                           l.drehung,
                           {zuZentimetern(p->X - erster.X), zuZentimetern(p->Y - erster.Y)}});
    }
}

// Length of strip per copy when rows of the unit are stacked: the step from one row to the
// next, found by laying two, over the copies in a row.
double laengeJeKopie(const Einheit& r, std::size_t lage, double breite, NfpSpeicher& nfps) {
    Streifen s(breite, nfps);
    const std::optional<Punkt> a = s.tiefsteStelle(r, lage);
    s.lege(r, lage, *a);
    const std::optional<Punkt> b = s.tiefsteStelle(r, lage);
    return zuZentimetern(b->Y - a->Y) / static_cast<double>(r.mitglieder.size());
}

} // namespace

std::optional<Einheit> reihe(const Einheit& einzeln, const std::vector<Teilform>& formen,
                             double breite, NfpSpeicher& nfps) {
    std::vector<std::pair<Muster, cInt>> muster;
    for (std::size_t l = 0; l < einzeln.lagen.size(); ++l) {
        if (!achsenparallel(einzeln.lagen[l].drehung) && l > 0) {
            continue;
        }
        muster.push_back({{l, l}, 0});
        const std::optional<std::size_t> h = halbeDrehung(einzeln, l);
        const cInt hoehe = einzeln.lagen[l].huelle.unten - einzeln.lagen[l].huelle.oben;
        for (int k = -hoehenJeSeite; h && k <= hoehenJeSeite; ++k) {
            muster.push_back({{l, *h}, hoehe / 2 * k / hoehenJeSeite});
        }
    }
    std::optional<Einheit> beste;
    double besteLaenge = std::numeric_limits<double>::infinity();
    for (const auto& [m, versatz] : muster) {
        std::vector<Mitglied> glieder = legeReihe(einzeln, m, versatz, breite, nfps);
        if (glieder.size() < 2) {
            continue;
        }
        for (Mitglied& g : glieder) { // the unit's turn 0 is the first copy's turn 0
            g.versatz = gedreht(g.versatz, -einzeln.lagen[m.erste].drehung);
            g.drehung = normiert(g.drehung - einzeln.lagen[m.erste].drehung);
        }
        // Stacked rows nest only in the turn they were laid in; turned end over end they would
        // not, so the row keeps that one turn.
        Einheit r =
            einheit(nfps.neueForm(), std::move(glieder), formen, {einzeln.lagen[m.erste].drehung});
        if (r.lagen.empty() || !spielraum(r.lagen[0], breite)) {
            continue;
        }
        const double l = laengeJeKopie(r, 0, breite, nfps);
        if (l < besteLaenge) {
            besteLaenge = l;
            beste = std::move(r);
        }
    }
    return beste;
}

} // namespace rosette::ganzzahlig

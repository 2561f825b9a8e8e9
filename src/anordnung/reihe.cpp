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
                                NfpSpeicher& nfps, Arbeitsbudget& budget) {
    Streifen s(breite, nfps, &budget);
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
double laengeJeKopie(const Einheit& r, std::size_t lage, double breite, NfpSpeicher& nfps,
                     Arbeitsbudget& budget) {
    Streifen s(breite, nfps, &budget);
    const std::optional<Punkt> a = s.tiefsteStelle(r, lage);
    s.lege(r, lage, *a);
    const std::optional<Punkt> b = s.tiefsteStelle(r, lage);
    return zuZentimetern(b->Y - a->Y) / static_cast<double>(r.mitglieder.size());
}

// Positions across tried for the second row of a double row, per copy's spacing.
constexpr int versaetzeJeAbstand = 8;

// The lowest free position for the unit's origin at `x` (grid units), searched from `ab` down in
// windows of the unit's height; none where the unit does not fit the strip there.
std::optional<Punkt> tiefsteStelleBei(Streifen& s, const Einheit& e, cInt x, cInt ab) {
    std::optional<Spielraum> raum = spielraum(e.lagen[0], s.breite());
    if (!raum || x < raum->links || x > raum->rechts) {
        return std::nullopt;
    }
    raum->links = x;
    raum->rechts = x + 1;
    const Einheitslage& l = e.lagen[0];
    const cInt hoehe = std::max<cInt>(l.huelle.unten - l.huelle.oben, 1);
    for (cInt von = std::max(ab, raum->oben);; von += hoehe) {
        std::optional<Punkt> beste;
        for (const Polygon& f : s.freieStellen(e, 0, *raum, von, von + hoehe)) {
            for (const Punkt& p : f) {
                if (!beste || p.Y < beste->Y) {
                    beste = p;
                }
            }
        }
        if (beste) {
            return beste;
        }
        // Below everything laid so far every position is free.
        if (von > raum->oben + 4 * hoehe + s.gelegt().back().huelle.unten) {
            return Punkt{x, von};
        }
    }
}

// Copies in different turns as one unit that keeps turn 0: the members' own turns are checked
// against the piece's turns, and the unit's other turns are dropped, as stacked rows nest only
// in the turn they were laid in.
Einheit einheitInDrehungNull(const Einheit& einzeln, std::vector<Mitglied> glieder,
                             const std::vector<Teilform>& formen, NfpSpeicher& nfps) {
    std::vector<double> drehungen;
    for (const Einheitslage& l : einzeln.lagen) {
        drehungen.push_back(l.drehung);
    }
    Einheit e = einheit(nfps.neueForm(), std::move(glieder), formen, drehungen);
    const auto null = std::find_if(e.lagen.begin(), e.lagen.end(),
                                   [](const Einheitslage& l) { return l.drehung == 0; });
    if (null == e.lagen.end()) {
        e.lagen.clear();
    } else {
        e.lagen = {*null};
    }
    return e;
}

// The copies of a row laid in one turn, as a unit at turn 0.
std::optional<Einheit> reiheIn(const Einheit& einzeln, std::size_t lage,
                               const std::vector<Teilform>& formen, double breite,
                               NfpSpeicher& nfps, Arbeitsbudget& budget) {
    std::vector<Mitglied> glieder = legeReihe(einzeln, {lage, lage}, 0, breite, nfps, budget);
    if (glieder.empty()) {
        return std::nullopt; // wider than the strip in this turn
    }
    Einheit r = einheitInDrehungNull(einzeln, std::move(glieder), formen, nfps);
    if (r.mitglieder.empty() || r.lagen.empty()) {
        return std::nullopt;
    }
    return r;
}

std::vector<Mitglied> verschobeneGlieder(const Einheit& r, Ebenenpunkt um, std::size_t anzahl) {
    std::vector<Mitglied> g(r.mitglieder.begin(),
                            r.mitglieder.begin() + static_cast<std::ptrdiff_t>(anzahl));
    for (Mitglied& m : g) {
        m.versatz = {m.versatz.x + um.x, m.versatz.y + um.y};
    }
    return g;
}

// A row, and below it a row of the same piece turned end over end, lowered as far as it goes at
// one of several positions across: where a piece is narrower at its top than at its bottom (a
// chevron's point over its notch), the turned row's points fall between the first row's, so
// that points meet valleys of the same angles, which stacked rows of one turn cannot do.
//
//   ^ ^ ^ ^      first row, points up
//    v v v       second row turned, its points between the first row's
void doppelreihen(const Einheit& einzeln, const std::vector<Teilform>& formen, double breite,
                  NfpSpeicher& nfps, Arbeitsbudget& budget, bool& gekuerzt,
                  std::vector<Einheit>& kandidaten) {
    const std::optional<std::size_t> h = halbeDrehung(einzeln, 0);
    if (!h || !achsenparallel(einzeln.lagen[0].drehung)) {
        return;
    }
    const std::optional<Einheit> oben = reiheIn(einzeln, 0, formen, breite, nfps, budget);
    const std::optional<Einheit> unten = reiheIn(einzeln, *h, formen, breite, nfps, budget);
    if (!oben || !unten || oben->mitglieder.size() < 2) {
        return;
    }
    // The turned row against the first, then the double row against itself.
    if (!budget.reicht(nfpKosten(oben->lagen[0], unten->lagen[0]) +
                       4 * nfpKosten(oben->lagen[0], oben->lagen[0]))) {
        gekuerzt = true;
        return;
    }
    const double abstand = oben->mitglieder[1].versatz.x - oben->mitglieder[0].versatz.x;
    Streifen s(breite, nfps, &budget);
    const Punkt o = *s.tiefsteStelle(*oben, 0);
    s.lege(*oben, 0, o);
    for (const std::size_t n : {unten->mitglieder.size(), unten->mitglieder.size() - 1}) {
        if (n == 0) {
            continue;
        }
        const Einheit teil =
            einheitInDrehungNull(einzeln, verschobeneGlieder(*unten, {0, 0}, n), formen, nfps);
        if (teil.lagen.empty()) {
            continue;
        }
        for (int k = -versaetzeJeAbstand; k <= versaetzeJeAbstand; ++k) {
            const cInt x = zuEinheiten(abstand * k / versaetzeJeAbstand);
            Streifen probe = s;
            const std::optional<Punkt> u = tiefsteStelleBei(probe, teil, x, o.Y);
            if (!u) {
                continue;
            }
            std::vector<Mitglied> glieder = oben->mitglieder;
            const Ebenenpunkt um{zuZentimetern(u->X - o.X), zuZentimetern(u->Y - o.Y)};
            for (const Mitglied& m : verschobeneGlieder(teil, um, n)) {
                glieder.push_back(m);
            }
            Einheit d = einheitInDrehungNull(einzeln, std::move(glieder), formen, nfps);
            if (!d.lagen.empty() && spielraum(d.lagen[0], breite)) {
                kandidaten.push_back(std::move(d));
            }
        }
    }
}

} // namespace

std::optional<Einheit> reihe(const Einheit& einzeln, const std::vector<Teilform>& formen,
                             double breite, NfpSpeicher& nfps, Arbeitsbudget& budget,
                             bool& gekuerzt) {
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
        if (budget.erschoepft()) {
            gekuerzt = true;
            break;
        }
        std::vector<Mitglied> glieder = legeReihe(einzeln, m, versatz, breite, nfps, budget);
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
        // Stacking a row of many copies sums every corner of it with every other.
        if (!budget.reicht(nfpKosten(r.lagen[0], r.lagen[0]))) {
            gekuerzt = true;
            continue;
        }
        const double l = laengeJeKopie(r, 0, breite, nfps, budget);
        if (l < besteLaenge) {
            besteLaenge = l;
            beste = std::move(r);
        }
    }
    std::vector<Einheit> doppelte;
    doppelreihen(einzeln, formen, breite, nfps, budget, gekuerzt, doppelte);
    for (Einheit& d : doppelte) {
        if (!budget.reicht(nfpKosten(d.lagen[0], d.lagen[0]))) {
            gekuerzt = true;
            continue;
        }
        const double l = laengeJeKopie(d, 0, breite, nfps, budget);
        if (l < besteLaenge) {
            besteLaenge = l;
            beste = std::move(d);
        }
    }
    return beste;
}

} // namespace rosette::ganzzahlig

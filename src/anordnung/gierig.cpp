/*
 * Lays units one after another, each in the turn and place that reach least far down the strip,
 * and does not move a unit once it lies. For each unit the greedy loop picks a turn and place,
 * hands them to the strip that the next search reads, and counts a step; the finished list then
 * becomes placements in centimetres. The progress object can be shared by several threads, so one
 * mutex guards its state and keeps the caller's callbacks from overlapping.
 */
#include "gierig.h"

#include <algorithm>
#include <tuple>

namespace rosette::ganzzahlig {

namespace {

struct Wahl {
    std::size_t lage = 0;
    Punkt ort;
    std::tuple<double, double> guete;
};

// The turns in the order of the least reach they may have, so that the search can stop at the
// first whose least reach is below the best found: its position cannot be lower than its floor.
std::vector<std::pair<double, std::size_t>> lagenNachUntergrenze(const Einheit& e,
                                                                 const Streifen& streifen) {
    std::vector<std::pair<double, std::size_t>> lagen;
    for (std::size_t lage = 0; lage < e.lagen.size(); ++lage) {
        if (const std::optional<cInt> y = streifen.untergrenze(e, lage)) {
            // The floor bounds the unit's origin, so its lower edge is added to get a reach: an
            // origin at 12 cm and an edge 3 cm below it give 15.
            lagen.push_back({e.lagen[lage].umriss.unten + zuZentimetern(*y), lage});
        }
    }
    std::sort(lagen.begin(), lagen.end());
    return lagen;
}

// The same choice as trying every turn in order, the first of equal ones kept.
std::optional<Wahl> besteWahl(const Einheit& e, Streifen& streifen) {
    std::optional<Wahl> beste;
    for (const auto& [untergrenze, lage] : lagenNachUntergrenze(e, streifen)) {
        // Strictly greater, because a turn whose floor equals the best reach can still tie and win
        // by lying further left or by its lower index.
        if (beste && untergrenze > std::get<0>(beste->guete)) {
            break;
        }
        const std::optional<Punkt> ort = streifen.tiefsteStelle(e, lage);
        if (!ort) {
            continue;
        }
        const Einheitslage& l = e.lagen[lage];
        const std::tuple<double, double> g{l.umriss.unten + zuZentimetern(ort->Y),
                                           l.umriss.links + zuZentimetern(ort->X)};
        // Turns arrive sorted by floor, so equal results need the index to decide as the request's
        // order would.
        if (!beste || g < beste->guete || (g == beste->guete && lage < beste->lage)) {
            beste = Wahl{lage, *ort, g};
        }
    }
    return beste;
}

} // namespace

bool Fortschritt::abgebrochen() {
    const std::lock_guard<std::mutex> sperre(schutz_);
    abgebrochen_ = abgebrochen_ || (steuerung_.abbrechen && steuerung_.abbrechen());
    return abgebrochen_;
}

void Fortschritt::setzeSchritte(std::size_t schritte) {
    const std::lock_guard<std::mutex> sperre(schutz_);
    // At least 1, since schritt() divides by it.
    schritte_ = std::max<std::size_t>(schritte, 1);
}

bool Fortschritt::schritt() {
    const std::lock_guard<std::mutex> sperre(schutz_);
    if (abgebrochen_) {
        return false;
    }
    ++getan_;
    if (steuerung_.fortschritt) {
        steuerung_.fortschritt(static_cast<double>(std::min(getan_, schritte_)) /
                               static_cast<double>(schritte_));
    }
    abgebrochen_ = steuerung_.abbrechen && steuerung_.abbrechen();
    return !abgebrochen_;
}

std::optional<std::vector<Streifen::Gelegt>> legeGierig(const std::vector<const Einheit*>& folge,
                                                        Streifen& streifen,
                                                        Fortschritt& fortschritt,
                                                        const Arbeitsbudget* budget) {
    for (const Einheit* e : folge) {
        // An empty result means either a spent budget or a stop; callers tell them apart by asking
        // the budget.
        if (budget && budget->erschoepft()) {
            return std::nullopt;
        }
        const std::optional<Wahl> w = besteWahl(*e, streifen);
        if (w) { // a unit that fits no turn was refused before the first run
            streifen.lege(*e, w->lage, w->ort);
        }
        if (!fortschritt.schritt()) {
            return std::nullopt;
        }
    }
    return streifen.gelegt();
}

Anordnung alsAnordnung(const std::vector<Streifen::Gelegt>& gelegt, const std::vector<Teil>& teile,
                       double breite) {
    Anordnung ergebnis{{}, breite, 0};
    std::vector<int> kopien(teile.size(), 0);
    for (const Streifen::Gelegt& g : gelegt) {
        const Ebenenpunkt ort{zuZentimetern(g.ort.X), zuZentimetern(g.ort.Y)};
        for (const Mitglied& m : g.einheit->mitglieder) {
            Platzierung p = platzierungDes(m, g.einheit->lagen[g.lage].drehung, ort);
            // Copies are numbered in the order laid, across units: a pair and then a single of one
            // piece get 0, 1 and 2.
            p.kopie = kopien[m.teil]++;
            for (const Ebenenpunkt& q : platziert(umrissIn(teile[m.teil], p.drehung), p)) {
                ergebnis.laenge = std::max(ergebnis.laenge, q.y);
            }
            ergebnis.platzierungen.push_back(p);
        }
    }
    std::sort(ergebnis.platzierungen.begin(), ergebnis.platzierungen.end(),
              [](const Platzierung& x, const Platzierung& y) {
                  return std::tie(x.teil, x.kopie) < std::tie(y.teil, y.kopie);
              });
    return ergebnis;
}

} // namespace rosette::ganzzahlig

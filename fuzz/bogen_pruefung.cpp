#include "bogen_pruefung.h"

#include "bogen/bogen.h"
#include "verlange.h"

#include <cmath>
#include <set>

namespace rosette::fuzz {

namespace {

bool aufDemPapier(const Zeichenpunkt& p, const Seite& s) {
    // Clipper's grid and the turns of a template round a point by a few 1e-6 cm.
    constexpr double raster = 1e-4;
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= -raster && p.y >= -raster &&
           p.x <= s.breite + raster && p.y <= s.hoehe + raster;
}

void pruefeBlatt(const Blatt& b, const char* was) {
    verlange(b.zeichnung.einheit == Einheit::zentimeter, was);
    fuerJedenLinienzug(b.zeichnung, [&](const Linienzug& l) {
        for (const Zeichenpunkt& p : l.punkte) {
            verlange(aufDemPapier(p, b.seite), "Bogen: Punkt nicht endlich oder neben dem Papier");
        }
    });
    fuerJedenText(b.zeichnung, [&](const Text& t) {
        verlange(aufDemPapier(t.ort, b.seite), "Bogen: Text nicht endlich oder neben dem Papier");
    });
    bool quadrat = false;
    for (const Gruppe& g : b.zeichnung.inhalt.gruppen) {
        quadrat = quadrat || g.name == ebenenname(Blattebene::pruefquadrat);
    }
    verlange(quadrat, "Bogen: Blatt ohne Pruefquadrat");
}

// One ring, picked by the diameter: laying out all ten rings of a rosette with long thin pieces
// takes the sanitized build many seconds, three of the defaults half a second, one a tenth; and
// the ring choice is worth fuzzing too.
Ringauswahl stichprobe(const Rosette& r) {
    const int n = r.teilung.ringe;
    const auto stelle = static_cast<long long>(std::floor(r.daten.durchmesser * 10));
    return {{1 + static_cast<int>(stelle % n)}};
}

// Every chosen ring's template lies on the canvas, and the page its corner 1 lies on is printed.
void pruefeLeinwand(const Ringauswahl& auswahl, const Leinwandplan& plan) {
    std::set<int> ringe;
    for (const Leinwandteil& t : plan.teile) {
        ringe.insert(t.ring);
        const int spalte = static_cast<int>(std::floor(t.verschiebung.x / plan.kachel.schrittX()));
        const int reihe = static_cast<int>(std::floor(t.verschiebung.y / plan.kachel.schrittY()));
        verlange(plan.istBelegt(reihe, spalte), "Bogen: Schablone auf keiner gedruckten Seite");
    }
    verlange(std::vector<int>(ringe.begin(), ringe.end()) == auswahl.ringe,
             "Bogen: gewaehlter Ring ohne Blatt");
}

} // namespace

void pruefeBogen(const Rosette& r) {
    const Ringauswahl auswahl = stichprobe(r);
    const auto bogen = entwerfeBogen(
        r, {seite(Papierformat::a4), nahtzugabeStandard, Fadenlauf::knickkante, auswahl});
    const auto* entwurf = std::get_if<Bogen>(&bogen);
    verlange(entwurf != nullptr, "Bogen: gueltige Eingabe nicht auslegbar");
    const std::vector<Blatt>& blaetter = entwurf->blaetter;
    verlange(!blaetter.empty() && !blaetter.front().kachel, "Bogen: keine Uebersicht vorn");
    for (const Blatt& b : blaetter) {
        pruefeBlatt(b, "Bogen: Blatt nicht in Zentimetern");
        verlange(!b.kachel || !b.kachel->name.empty(), "Bogen: Seite ohne Namen");
    }
    pruefeLeinwand(auswahl, entwurf->leinwand);

    const Leinwandergebnis leinwand =
        erstelleLeinwand(r, {nahtzugabeStandard, Fadenlauf::unterkante});
    const auto* blatt = std::get_if<Blatt>(&leinwand);
    verlange(blatt != nullptr, "Leinwand: gueltige Eingabe nicht auslegbar");
    pruefeBlatt(*blatt, "Leinwand: nicht in Zentimetern");
}

} // namespace rosette::fuzz

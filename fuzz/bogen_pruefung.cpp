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

} // namespace

void pruefeBogen(const Rosette& r) {
    const Bogenergebnis bogen = erstelleBogen(r, {seite(Papierformat::a4), nahtzugabeStandard});
    const auto* blaetter = std::get_if<std::vector<Blatt>>(&bogen);
    verlange(blaetter != nullptr, "Bogen: gueltige Eingabe nicht auslegbar");
    verlange(!blaetter->empty() && !blaetter->front().kachel, "Bogen: keine Uebersicht vorn");
    std::set<int> ringe;
    for (const Blatt& b : *blaetter) {
        pruefeBlatt(b, "Bogen: Blatt nicht in Zentimetern");
        if (b.kachel) {
            ringe.insert(b.kachel->ring);
        }
    }
    verlange(static_cast<int>(ringe.size()) == r.teilung.ringe, "Bogen: Ring ohne Blatt");

    const Leinwandergebnis leinwand =
        erstelleLeinwand(r, {nahtzugabeStandard, Fadenlauf::unterkante});
    const auto* blatt = std::get_if<Blatt>(&leinwand);
    verlange(blatt != nullptr, "Leinwand: gueltige Eingabe nicht auslegbar");
    pruefeBlatt(*blatt, "Leinwand: nicht in Zentimetern");
}

} // namespace rosette::fuzz

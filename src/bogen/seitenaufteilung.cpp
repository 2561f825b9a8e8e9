#include "seitenaufteilung.h"

#include "legende.h"
#include "pruefquadrat.h"

namespace rosette {

namespace {

constexpr double kopfhoehe = 1.0;
constexpr double fusshoehe = pruefquadratSeite + 0.5;

} // namespace

std::optional<Bogenfehler> pruefeSeite(const Seite& seite) {
    const Rechteck& d = seite.druckbereich;
    if (d.breite >= kleinsterDruckbereich && d.hoehe >= kleinsterDruckbereich) {
        return std::nullopt;
    }
    return Bogenfehler{"Der druckbare Bereich der Seite ist kleiner als 10 cm × 10 cm."};
}

Seitenaufteilung teileAuf(const Seite& seite) {
    const Rechteck& d = seite.druckbereich;
    return {{d.links, d.oben, d.breite, kopfhoehe},
            {d.links, d.oben + kopfhoehe, d.breite, d.hoehe - kopfhoehe - fusshoehe},
            {d.links, d.unten() - fusshoehe, d.breite, fusshoehe}};
}

void zeichneFuss(Zeichnung& zeichnung, const Seitenaufteilung& aufteilung) {
    const Rechteck& f = aufteilung.fuss;
    const double oben = f.unten() - pruefquadratSeite;
    fuegeHinzu(zeichnung, pruefquadrat({f.links, oben}));
    fuegeHinzu(zeichnung, legende({f.links + legendeLinks, oben + legendeOben}));
}

} // namespace rosette

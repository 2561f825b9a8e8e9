#include "bogenbeigaben.h"

#include "bedarf.h"
#include "bedarfszeichnung.h"
#include "stuecke.h"

namespace rosette {

std::vector<Schablonenstueck> schablonenstuecke(const Rosette& rosette, const Faerbung& faerbung) {
    std::vector<Schablonenstueck> stuecke;
    if (ungefaerbt(faerbung)) {
        return stuecke;
    }
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        for (const Stueck& s : stueckeDesRings(rosette, faerbung, ring)) {
            stuecke.push_back({s.ring, s.art, s.segmente});
        }
    }
    return stuecke;
}

Bogenbeigaben stoffbeigaben(const Rosette& rosette, const Faerbung& faerbung,
                            const Stofflagenergebnis& lagen, double einlaufzugabe,
                            Masseinheit einheit) {
    Bogenbeigaben beigaben;
    if (ungefaerbt(faerbung)) {
        return beigaben;
    }
    beigaben.stuecke = schablonenstuecke(rosette, faerbung);
    if (const auto* l = std::get_if<Stofflagen>(&lagen)) {
        Blatttabelle tabelle{blattzeichnung(), {}};
        tabelle.kasten =
            zeichneStoffbedarf(tabelle.zeichnung, stoffbedarf(*l, einlaufzugabe, einheit), {0, 0});
        beigaben.stofftabelle = std::move(tabelle);
    }
    return beigaben;
}

Bogenbeigaben stoffbeigaben(const Rosette& rosette, const Entwurf& entwurf, const Bogenwahl& bogen,
                            const Stoffbedarfswahl& wahl) {
    if (ungefaerbt(entwurf.faerbung)) {
        return {};
    }
    return stoffbeigaben(rosette, entwurf.faerbung,
                         legeStoffeAus(rosette, entwurf.stoffe, entwurf.faerbung, bogen, wahl),
                         wahl.einlaufzugabe, bogen.einheit);
}

} // namespace rosette

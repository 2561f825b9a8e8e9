/*
 * Gathers what a design adds to its printed sheets: the cut pieces, the table of the fabric
 * requirement and the plan of the first sheet. The entwurfsbeigaben functions call stoffbeigaben
 * for pieces and table and then set the plan. Each of the two comes in one form that lays the
 * fabrics out itself and one that takes finished layouts; both forms end in the same
 * stoffbeigaben, so they follow the same rules.
 */
#include "bogenbeigaben.h"

#include "bedarf.h"
#include "bedarfszeichnung.h"
#include "entwurf/grundrissbild.h"
#include "rosette/grundriss_nummern.h"
#include "rosette/wie_genaeht.h"
#include "stuecke.h"

namespace rosette {

std::vector<Schablonenstueck> schablonenstuecke(const Rosette& rosette, const Faerbung& faerbung) {
    std::vector<Schablonenstueck> stuecke;
    if (ungefaerbt(faerbung)) {
        return stuecke;
    }
    // Rings are counted from 1, and the pieces keep ring order.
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
    // When the result holds something other than layouts the table is left out, but the pieces set
    // above still go to the sheets.
    if (const auto* l = std::get_if<Stofflagen>(&lagen)) {
        Blatttabelle tabelle{blattzeichnung(), {}};
        // Drawn with its corner at the origin; the box is kept beside the drawing so that the size
        // is known when the table is placed.
        tabelle.kasten =
            zeichneStoffbedarf(tabelle.zeichnung, stoffbedarf(*l, einlaufzugabe, einheit), {0, 0});
        beigaben.stofftabelle = std::move(tabelle);
    }
    return beigaben;
}

Bogenbeigaben stoffbeigaben(const Rosette& rosette, const Entwurf& entwurf, const Bogenwahl& bogen,
                            const Stoffbedarfswahl& wahl) {
    // Asked before the call below, whose arguments would otherwise lay out fabrics for a design
    // that uses none.
    if (ungefaerbt(entwurf.faerbung)) {
        return {};
    }
    return stoffbeigaben(rosette, entwurf.faerbung,
                         legeStoffeAus(rosette, entwurf.stoffe, entwurf.faerbung, bogen, wahl),
                         wahl.einlaufzugabe, bogen.einheit);
}

// The faces are cut out only when something is coloured: the plain plan needs none.
Zeichnung gefaerbterGrundrissDes(const Rosette& rosette, const Entwurf& entwurf) {
    // Faces, plan and numbers must all come from this turned copy; taking one of them from
    // `rosette` would set it against the others as soon as a ring is turned.
    const Rosette gezeigt = inAnsicht(rosette, entwurf.ansicht);
    const std::vector<Flaeche> flaechen = ungefaerbt(entwurf.faerbung)
                                              ? std::vector<Flaeche>{}
                                              : grundrissFlaechen(gezeigt.grundriss);
    Zeichnung plan =
        gefaerbterGrundriss({gezeigt.grundriss, flaechen, entwurf.stoffe, entwurf.faerbung});
    // Added after the coloured plan, so that the numbers lie over the colours.
    fuegeHinzu(plan, grundrissnummern(gezeigt));
    return plan;
}

Bogenbeigaben entwurfsbeigaben(const Rosette& rosette, const Entwurf& entwurf,
                               const Stoffbedarfswahl& wahl) {
    Bogenbeigaben beigaben = stoffbeigaben(rosette, entwurf, entwurf.bogen, wahl);
    // Set even when nothing is coloured: stoffbeigaben then returns empty additions, and the plan
    // is all the sheets gain.
    beigaben.grundriss = gefaerbterGrundrissDes(rosette, entwurf);
    return beigaben;
}

Bogenbeigaben entwurfsbeigaben(const Rosette& rosette, const Entwurf& entwurf,
                               const std::optional<Stofflagenergebnis>& lagen,
                               double einlaufzugabe) {
    // The layouts must have been made for this same design, as they are not compared with it here.
    // With none given, only the plan is added.
    Bogenbeigaben beigaben = lagen ? stoffbeigaben(rosette, entwurf.faerbung, *lagen, einlaufzugabe,
                                                   entwurf.bogen.einheit)
                                   : Bogenbeigaben{};
    beigaben.grundriss = gefaerbterGrundrissDes(rosette, entwurf);
    return beigaben;
}

} // namespace rosette

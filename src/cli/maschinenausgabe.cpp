/*
 * Composes the files for a cutting plotter, a cutting room, hand sewing and a projector in memory
 * first, and writes them in a separate step. berechneMaschinenausgaben fills one field of
 * Maschinenausgaben per requested output, or gives up at the first Bogenfehler, so a refusal comes
 * before a Dateischreiber is involved. schreibeMaschinenausgaben then takes that result together
 * with the same call, because the paths stand only in the call.
 */
#include "maschinenausgabe.h"

#include "bogen/bogen.h"
#include "dxf/dxf_schreiber.h"
#include "handnaehen/papiere.h"
#include "projektor/projektorbild.h"
#include "replay/bogen_pdf.h"
#include "replay/plotter_svg.h"
#include "stoffausgabe.h"
#include "stoffbedarf/bogenbeigaben.h"
#include "stoffbedarf/stuecke.h"

#include <ostream>

namespace rosette {

std::variant<Maschinenausgaben, Bogenfehler> berechneMaschinenausgaben(const Exportauftrag& auftrag,
                                                                       const Rosette& r,
                                                                       const Entwurf& e,
                                                                       const Bogenwahl& bogen) {
    Maschinenausgaben ausgaben;
    if (!auftrag.schneideplotter && !auftrag.dxf && !auftrag.papiere && !auftrag.projektor) {
        return ausgaben;
    }
    // Has to come before the branches: the DXF branch resolves the rings with gewaehlteRinge and
    // has no refusal of its own to return.
    if (auto fehler = pruefeRingauswahl(bogen.ringe, r.teilung.ringe)) {
        return *fehler;
    }
    if (auftrag.schneideplotter) {
        Plotterergebnis ergebnis =
            plotterbogenFuer(r, e.stoffe, e.faerbung, bogen, stoffbedarfswahl(auftrag),
                             auftrag.matte.value_or(Matte::zoll12x12));
        if (auto* fehler = std::get_if<Bogenfehler>(&ergebnis)) {
            return *fehler;
        }
        ausgaben.plotter = std::move(std::get<Plotterbogen>(ergebnis));
    }
    if (auftrag.dxf) {
        const Zuschnittoptionen zuschnitt{bogen.nahtzugabe, bogen.fadenlauf, bogen.einheit};
        ausgaben.dxf = alsAamaDxf(aamateile(
            r, stueckeDerRinge(r, e.faerbung, gewaehlteRinge(bogen.ringe, r.teilung.ringe)),
            zuschnitt));
    }
    if (auftrag.papiere) {
        Papierergebnis papiere = papiereFuerHandnaehen(r, e.faerbung, bogen, auftrag.massstab);
        if (auto* fehler = std::get_if<Bogenfehler>(&papiere)) {
            return *fehler;
        }
        ausgaben.papiere = std::move(std::get<std::vector<Blatt>>(papiere));
    }
    if (auftrag.projektor) {
        const Zuschnittoptionen zuschnitt{bogen.nahtzugabe, bogen.fadenlauf, bogen.einheit};
        Leinwandergebnis leinwand =
            erstelleLeinwand(r, zuschnitt, bogen.ringe, schablonenstuecke(r, e.faerbung));
        if (auto* fehler = std::get_if<Bogenfehler>(&leinwand)) {
            return *fehler;
        }
        // The canvas is a single sheet, but the PDF writer takes a list, so the picture goes in as
        // a list of one.
        Projektorwahl wahl;
        wahl.linienbreite = projektorPdfLinie;
        wahl.pruefquadrat = true;
        ausgaben.projektor = {projektorbild(std::get<Blatt>(leinwand), wahl)};
    }
    return ausgaben;
}

bool schreibeMaschinenausgaben(const Exportauftrag& auftrag, const Maschinenausgaben& ausgaben,
                               Dateischreiber& schreiber, std::ostream& fehler) {
    bool alle = true;
    // Notes a failure without stopping, so one unwritable path does not keep the later files from
    // being tried.
    const auto melde = [&](const std::optional<Schreibfehler>& f) {
        if (f) {
            fehler << f->meldung << '\n';
            alle = false;
        }
    };
    // Each output needs both its path and its composed result; the test guards the two
    // dereferences below.
    if (auftrag.schneideplotter && ausgaben.plotter) {
        melde(schreibePlotterSvg(schreiber, *auftrag.schneideplotter, *ausgaben.plotter));
    }
    if (auftrag.dxf && ausgaben.dxf) {
        melde(schreiber.schreibe(*auftrag.dxf, *ausgaben.dxf));
    }
    if (auftrag.papiere && !ausgaben.papiere.empty()) {
        // The sheets were composed with this scale and are written with the same one; the
        // projector page is written without a scale.
        melde(schreibeBogenPdf(schreiber, *auftrag.papiere, ausgaben.papiere, auftrag.massstab));
    }
    if (auftrag.projektor && !ausgaben.projektor.empty()) {
        melde(schreibeBogenPdf(schreiber, *auftrag.projektor, ausgaben.projektor));
    }
    return alle;
}

} // namespace rosette

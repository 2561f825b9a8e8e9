#include "maschinenausgabe.h"

#include "bogen/bogen.h"
#include "dxf/dxf_schreiber.h"
#include "export/plotter_svg.h"
#include "stoffausgabe.h"
#include "stoffbedarf/stuecke.h"

#include <ostream>

namespace rosette {

namespace {

std::vector<Plottergruppe> gruppen(const Rosette& r, const Entwurf& e, const Bogenwahl& bogen,
                                   const Stoffbedarfswahl& wahl) {
    if (!ungefaerbt(e.faerbung)) {
        return plottergruppenJeStoff(r, e.stoffe, e.faerbung, wahl);
    }
    return plottergruppenJeRing(r, e.faerbung, gewaehlteRinge(bogen.ringe, r.teilung.ringe), wahl);
}

std::vector<Stueck> stueckeDerRinge(const Rosette& r, const Entwurf& e, const Bogenwahl& bogen) {
    std::vector<Stueck> stuecke;
    for (const int ring : gewaehlteRinge(bogen.ringe, r.teilung.ringe)) {
        for (Stueck& s : stueckeDesRings(r, e.faerbung, ring)) {
            stuecke.push_back(std::move(s));
        }
    }
    return stuecke;
}

} // namespace

std::variant<Maschinenausgaben, Bogenfehler> berechneMaschinenausgaben(const Exportauftrag& auftrag,
                                                                       const Rosette& r,
                                                                       const Entwurf& e,
                                                                       const Bogenwahl& bogen) {
    Maschinenausgaben ausgaben;
    if (!auftrag.schneideplotter && !auftrag.dxf) {
        return ausgaben;
    }
    if (auto fehler = pruefeRingauswahl(bogen.ringe, r.teilung.ringe)) {
        return *fehler;
    }
    const Zuschnittoptionen zuschnitt = zuschnittoptionen(bogenoptionen(bogen, {}));
    if (auftrag.schneideplotter) {
        const Stoffbedarfswahl wahl = stoffbedarfswahl(auftrag);
        Plotterwahl plotter{auftrag.matte.value_or(Matte::zoll12x12), zuschnitt,
                            erlaubteDrehungen(wahl)};
        Plotterergebnis ergebnis = legeAufMatten(r, gruppen(r, e, bogen, wahl), plotter);
        if (auto* fehler = std::get_if<Bogenfehler>(&ergebnis)) {
            return *fehler;
        }
        ausgaben.plotter = std::move(std::get<Plotterbogen>(ergebnis));
    }
    if (auftrag.dxf) {
        ausgaben.dxf = alsAamaDxf(aamateile(r, stueckeDerRinge(r, e, bogen), zuschnitt));
    }
    return ausgaben;
}

bool schreibeMaschinenausgaben(const Exportauftrag& auftrag, const Maschinenausgaben& ausgaben,
                               Dateischreiber& schreiber, std::ostream& fehler) {
    bool alle = true;
    const auto melde = [&](const std::optional<Schreibfehler>& f) {
        if (f) {
            fehler << f->meldung << '\n';
            alle = false;
        }
    };
    if (auftrag.schneideplotter && ausgaben.plotter) {
        melde(schreibePlotterSvg(schreiber, *auftrag.schneideplotter, *ausgaben.plotter));
    }
    if (auftrag.dxf && ausgaben.dxf) {
        melde(schreiber.schreibe(*auftrag.dxf, *ausgaben.dxf));
    }
    return alle;
}

} // namespace rosette

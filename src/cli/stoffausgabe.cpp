/*
 * Lays out the fabrics a call needs, derives the requirement table and the cutting layout from
 * them, and writes both. The steps build on each other and must get the same call: legeStoffeFuer
 * makes the layouts, berechneStoffausgaben turns them into text and sheets, schreibeStoffausgaben
 * checks the plan's characters and writes. Width, shrinkage and grainline choices come from
 * stoffbedarfswahl throughout, so layouts and table agree.
 */
#include "stoffausgabe.h"

#include "files/bildformat.h"
#include "replay/bogen_pdf.h"
#include "replay/bogen_svg.h"
#include "schriftpruefung.h"
#include "stoffbedarf/bedarfstabelle.h"
#include "stoffbedarf/planzeichnung.h"

#include <ostream>

namespace rosette {

namespace {

// True means there was an error, which is why the callers negate it.
bool gemeldet(const std::optional<Schreibfehler>& fehler, std::ostream& aus) {
    if (fehler) {
        aus << fehler->meldung << '\n';
    }
    return fehler.has_value();
}

std::string bedarfstext(const std::string& pfad, const Stoffbedarf& bedarf, const Rosette& r,
                        const Bogenwahl& bogen, const Stoffbedarfswahl& wahl) {
    if (istCsvDatei(pfad)) {
        return bedarfAlsCsv(bedarf);
    }
    return bedarfAlsText(bedarf, bedarfstitel(r.daten), bedarfsannahmen(bogen, wahl));
}

} // namespace

Stoffbedarfswahl stoffbedarfswahl(const Exportauftrag& auftrag) {
    // Filled by position, so the order must match the fields of Stoffbedarfswahl. A missing
    // shrinkage allowance counts as 0.
    return {auftrag.stoffbreite, auftrag.einlaufzugabe.value_or(0), !auftrag.ohneFadenlauf,
            std::nullopt};
}

std::optional<Stofflagenergebnis> legeStoffeFuer(const Exportauftrag& auftrag,
                                                 const Rosette& rosette, const Entwurf& entwurf,
                                                 const Bogenwahl& bogen) {
    // The PDF sheets need the layouts only when the design is coloured.
    const bool fuerBogen = auftrag.pdf && !ungefaerbt(entwurf.faerbung);
    if (!auftrag.stoffbedarf && !auftrag.zuschnittplan && !fuerBogen) {
        return std::nullopt;
    }
    return legeStoffeAus(rosette, entwurf.stoffe, entwurf.faerbung, bogen,
                         stoffbedarfswahl(auftrag));
}

std::variant<std::optional<Stoffausgaben>, Stoffbedarfsfehler>
berechneStoffausgaben(const Exportauftrag& auftrag, const Rosette& rosette,
                      const std::optional<Stofflagenergebnis>& e, const Bogenwahl& bogen) {
    if (!auftrag.stoffbedarf && !auftrag.zuschnittplan) {
        return std::nullopt;
    }
    const Stoffbedarfswahl wahl = stoffbedarfswahl(auftrag);
    // Relies on `e` being filled: legeStoffeFuer returns layouts whenever the requirement or the
    // plan is asked for, the very condition tested above.
    if (const auto* fehler = std::get_if<Stoffbedarfsfehler>(&*e)) {
        return *fehler;
    }
    const Stofflagen& lagen = std::get<Stofflagen>(*e);
    const Stoffbedarf bedarf = stoffbedarf(lagen, wahl.einlaufzugabe, bogen.einheit);
    Stoffausgaben a;
    if (auftrag.stoffbedarf) {
        a.bedarf = bedarfstext(*auftrag.stoffbedarf, bedarf, rosette, bogen, wahl);
    }
    if (auftrag.zuschnittplan) {
        // Fills either the canvas or the pages; the writing step tells the two cases apart by
        // whether the canvas is set.
        if (planformatNachEndung(*auftrag.zuschnittplan) == Planformat::svg) {
            a.planLeinwand = zuschnittplanLeinwand(lagen, bedarf);
        } else {
            a.planBlaetter = zuschnittplanBlaetter(lagen, bedarf);
        }
    }
    return a;
}

bool schreibeStoffausgaben(const Exportauftrag& auftrag, const Stoffausgaben& a,
                           Dateischreiber& schreiber, std::ostream& fehler) {
    bool alle = true;
    if (auftrag.stoffbedarf) {
        alle = !gemeldet(schreiber.schreibe(*auftrag.stoffbedarf, a.bedarf), fehler) && alle;
    }
    if (const auto& pfad = auftrag.zuschnittplan) {
        // Copies, as what no font can show is replaced in them.
        if (std::optional<Blatt> leinwand = a.planLeinwand) {
            // The order matters: a refused font check skips the write, and `alle` stands last so
            // that an earlier failure of the table does not keep the plan from being written. The
            // span covers the copy itself, so replaced characters reach the file.
            alle =
                !gemeldet(pruefeSchrift(*pfad, {&*leinwand, 1}, fehler), fehler) &&
                !gemeldet(schreibeBlattSvg(schreiber, *pfad, *leinwand, "Zuschnittplan"), fehler) &&
                alle;
        } else {
            std::vector<Blatt> blaetter = a.planBlaetter;
            alle = !gemeldet(pruefeSchrift(*pfad, blaetter, fehler), fehler) &&
                   !gemeldet(schreibeBogenPdf(schreiber, *pfad, blaetter), fehler) && alle;
        }
    }
    return alle;
}

} // namespace rosette

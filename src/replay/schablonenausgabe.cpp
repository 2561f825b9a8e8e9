/*
 * Saves a rosette's templates as a PDF or as a single SVG sheet: options are laid out into sheets,
 * the sheets go to the matching writer, and the first error on the way ends the run with its
 * message. Nothing is written until the layout has succeeded.
 */
#include "schablonenausgabe.h"

#include "bogen_pdf.h"
#include "bogen_svg.h"

#include "bogen/rolle.h"

namespace rosette {

Ablageergebnis speichereSchablonenPdf(Dateischreiber& schreiber, const std::string& pfad,
                                      const Rosette& rosette, const Bogenoptionen& optionen,
                                      const Bogenbeigaben& beigaben, const Druckmassstab& massstab,
                                      Papierformat papier) {
    const bool rolle = istRolle(papier);
    Bogenoptionen vorMassstab = optionen;
    vorMassstab.seite = seiteVorMassstab(optionen.seite, massstab);
    if (rolle) {
        Bogenwahl wahl;
        wahl.papier = papier;
        wahl.nahtzugabe = optionen.nahtzugabe;
        wahl.ringe = optionen.ringe;
        // Checked against the printable width after the scale adjustment, the width the layout
        // below really gets, and before any sheet is built.
        if (auto fehler =
                pruefeRollenbreite(rosette, wahl, vorMassstab.seite.druckbereich.breite)) {
            return fehler->meldung;
        }
    }
    Bogenergebnis bogen = erstelleBogen(rosette, vorMassstab, beigaben);
    if (const auto* fehler = std::get_if<Bogenfehler>(&bogen)) {
        return fehler->meldung;
    }
    auto blaetter = std::get<std::vector<Blatt>>(std::move(bogen));
    // The roll step takes the finished sheets and returns new ones, so the count reported at the
    // end is the roll's.
    if (rolle) {
        blaetter = aufDerRolle(std::move(blaetter), optionen.einheit);
    }
    // seiteVorMassstab above and the writer here need the same factors to give true lengths.
    if (auto fehler = schreibeBogenPdf(schreiber, pfad, blaetter, massstab)) {
        return fehler->meldung;
    }
    return Schablonenablage{blaetter.size()};
}

Ablageergebnis speichereSchablonenSvg(Dateischreiber& schreiber, const std::string& pfad,
                                      const Rosette& rosette, const Zuschnittoptionen& optionen,
                                      const Ringauswahl& ringe,
                                      const std::vector<Schablonenstueck>& stuecke) {
    const Leinwandergebnis leinwand = erstelleLeinwand(rosette, optionen, ringe, stuecke);
    if (const auto* fehler = std::get_if<Bogenfehler>(&leinwand)) {
        return fehler->meldung;
    }
    if (auto fehler = schreibeBlattSvg(schreiber, pfad, std::get<Blatt>(leinwand))) {
        return fehler->meldung;
    }
    // The canvas is a single sheet, whatever the number of templates.
    return Schablonenablage{1};
}

} // namespace rosette

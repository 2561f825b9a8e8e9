#include "schablonen_befehl.h"

#include "templates/bericht.h"
#include "templates/schablonen_zeichnung.h"

namespace rosette {

// The report is composed in memory and handed to the writer whole, so the status line can
// only announce it once it is complete and in place under its name; a failed write is told
// to the user and the templates are drawn all the same.
void schablonenBefehl(const Rosettenergebnis& eingabe, Befehlsfenster& fenster,
                      Dateischreiber& schreiber) {
    Zeichenflaeche& flaeche = fenster.zeichenflaeche();
    flaeche.loeschen();
    flaeche.setzeFett(false);

    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster.zeigeMeldung(fehler->meldung);
        return;
    }
    const Rosette& rosette = std::get<Rosette>(eingabe);

    fenster.setzeStatus(" ");
    if (const auto fehler = schreiber.schreibe(berichtsdatei, erstelleBericht(rosette))) {
        fenster.zeigeMeldung(fehler->meldung);
    } else {
        fenster.setzeStatus(statusErgebnis);
    }
    zeichneSchablonen(flaeche, rosette.schablonen);
}

} // namespace rosette

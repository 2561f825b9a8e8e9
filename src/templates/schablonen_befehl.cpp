#include "schablonen_befehl.h"

#include "bericht.h"
#include "model/eingabepruefung.h"
#include "schablonen_zeichnung.h"

namespace rosette {

// The report is composed in memory and handed to the writer whole, so the status line can
// only announce it once it is complete and in place under its name; a failed write is told
// to the user and the templates are drawn all the same.
void schablonenBefehl(const Feldtexte& texte, Befehlsfenster& fenster, Dateischreiber& schreiber) {
    Zeichenflaeche& flaeche = fenster.zeichenflaeche();
    flaeche.loeschen();
    flaeche.setzeFett(false);

    const Pruefergebnis pruefung = eingabepruefung(texte);
    if (const auto* fehler = std::get_if<Eingabefehler>(&pruefung)) {
        fenster.zeigeMeldung(fehler->meldung);
        return;
    }
    const Eingabedaten& daten = std::get<Eingabedaten>(pruefung);
    const Ringteilung teilung = ringteilung(daten);
    const std::vector<Schablone> schablonen = berechneSchablonen(daten, teilung);

    fenster.setzeStatus(" ");
    const std::string bericht =
        erstelleBericht(daten, teilung, schablonen, berechneNahtzeilen(daten, teilung));
    if (const auto fehler = schreiber.schreibe(berichtsdatei, bericht)) {
        fenster.zeigeMeldung(fehler->meldung);
    } else {
        fenster.setzeStatus(statusErgebnis);
    }
    zeichneSchablonen(flaeche, schablonen);
}

} // namespace rosette

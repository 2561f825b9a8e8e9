#include "schablonen_befehl.h"

#include "files/ordner.h"
#include "schablonen/bericht.h"
#include "schablonen/schablonen_zeichnung.h"

namespace rosette {

namespace {

// Whether the report's folder stands ready; a folder that had to be made is told, one that
// cannot be made is told as a message and nothing is written.
bool bereiteOrdner(const Berichtsort& ort, Befehlsfenster& fenster) {
    if (ort.ordner.empty()) {
        return true;
    }
    const Ordnerergebnis ergebnis = sorgeFuerOrdner(ort.ordner);
    if (const auto* fehler = std::get_if<Schreibfehler>(&ergebnis)) {
        fenster.zeigeMeldung(fehler->meldung);
        return false;
    }
    if (std::get<Ordnerlage>(ergebnis) == Ordnerlage::angelegt) {
        fenster.ordnerAngelegt(ort.ordner);
    }
    return true;
}

void schreibeBericht(const Rosette& rosette, Befehlsfenster& fenster, Dateischreiber& schreiber,
                     const Berichtsort& ort) {
    const std::string pfad = berichtspfad(ort);
    if (const auto fehler = schreiber.schreibe(pfad, erstelleBericht(rosette))) {
        fenster.zeigeMeldung(fehler->meldung);
    } else {
        fenster.setzeStatus(statusErgebnis);
        fenster.dateiGeschrieben(pfad);
    }
}

} // namespace

std::string berichtspfad(const Berichtsort& ort) {
    if (ort.ordner.empty()) {
        return berichtsdatei;
    }
    const bool strich = ort.ordner.back() == '/';
    return ort.ordner + (strich ? "" : "/") + berichtsdatei;
}

// The report is composed in memory and handed to the writer whole, so the status line can
// only announce it once it is complete and in place under its name; a failed write is told
// to the user and the templates are drawn all the same.
void schablonenBefehl(const Rosettenergebnis& eingabe, Befehlsfenster& fenster,
                      Dateischreiber& schreiber, const Berichtsort& ort) {
    Zeichenflaeche& flaeche = fenster.zeichenflaeche();
    flaeche.loeschen();
    flaeche.setzeFett(false);

    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster.zeigeAblehnung(*fehler);
        return;
    }
    const Rosette& rosette = std::get<Rosette>(eingabe);

    fenster.setzeStatus(" ");
    if (bereiteOrdner(ort, fenster)) {
        schreibeBericht(rosette, fenster, schreiber, ort);
    }
    zeichneSchablonen(flaeche, rosette.schablonen);
}

} // namespace rosette

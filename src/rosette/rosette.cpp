/*
 * Turns checked input into one complete Rosette and hands its parts on to the report.
 */
#include "rosette.h"

#include "schablonen/bericht.h"

namespace rosette {

Rosette berechneRosette(const Eingabedaten& daten) {
    // The ring layout must come first, since the three calculations below read it; the empty
    // braces hold their places until then.
    Rosette r{daten, ringteilung(daten), {}, {}, {}};
    r.schablonen = berechneSchablonen(daten, r.teilung);
    r.nahtzeilen = berechneNahtzeilen(daten, r.teilung);
    r.grundriss = grundrissRingwerte(daten, r.teilung);
    return r;
}

Rosettenergebnis rosetteAus(const Feldtexte& texte) {
    const Pruefergebnis pruefung = eingabepruefung(texte);
    // A refusal returns here, so the std::get below finds the input data.
    if (const auto* fehler = std::get_if<Eingabefehler>(&pruefung)) {
        return *fehler;
    }
    return berechneRosette(std::get<Eingabedaten>(pruefung));
}

std::string erstelleBericht(const Rosette& r) {
    return erstelleBericht(r.daten, r.teilung, r.schablonen, r.nahtzeilen);
}

} // namespace rosette

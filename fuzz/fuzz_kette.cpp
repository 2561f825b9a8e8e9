// Six arbitrary texts through both commands, as the window runs them: a refusal must give one
// message of the six and leave the file and the drawings as the command promises; an accepted
// input must give a report and two drawings that are complete and hold only finite numbers,
// the faces of the plan view, and sheets that can be laid out.
#include "bogen_pruefung.h"
#include "eingabe/eingabepruefung.h"
#include "eingabe/ringteilung.h"
#include "feldtexte_aus_bytes.h"
#include "flaechen_pruefung.h"
#include "fuzzfenster.h"
#include "grundriss_pruefung.h"
#include "referenzpruefung.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/schablonen_befehl.h"
#include "schablonen_pruefung.h"
#include "verlange.h"

namespace rosette::fuzz {

namespace {

// What a surface holds before a command, so a command that must not touch it can be caught.
void vorherigeZeichnung(Aufzeichnung& flaeche) {
    flaeche.setzePosition(1.0f, 2.0f);
    flaeche.druckeZeile("vorher");
}

bool unberuehrt(const Aufzeichnung& flaeche) {
    const auto& ops = flaeche.operationen();
    const auto* text = ops.size() == 1 ? std::get_if<TextOperation>(&ops[0]) : nullptr;
    return text != nullptr && text->text == "vorher";
}

void pruefeAblehnung(const Feldtexte& texte, std::string_view meldung) {
    Fuzzfenster fenster;
    Speicherschreiber schreiber;
    vorherigeZeichnung(fenster.flaeche);
    schablonenBefehl(rosetteAus(texte), fenster, schreiber);
    verlange(fenster.meldungen == std::vector<std::string>{std::string(meldung)},
             "Schablonen: nicht die eine Meldung");
    verlange(fenster.status.empty(), "Schablonen: Statuszeile trotz Ablehnung gesetzt");
    verlange(schreiber.dateien.empty(), "Schablonen: Datei trotz Ablehnung geschrieben");
    verlange(fenster.flaeche.operationen().empty(), "Schablonen: Flaeche nicht geloescht");

    Fuzzfenster grundriss;
    vorherigeZeichnung(grundriss.flaeche);
    grundrissBefehl(rosetteAus(texte), grundriss);
    verlange(grundriss.meldungen == std::vector<std::string>{std::string(meldung)},
             "Grundriss: nicht die eine Meldung");
    verlange(grundriss.status == std::vector<std::string>{" "}, "Grundriss: Statuszeile");
    verlange(unberuehrt(grundriss.flaeche), "Grundriss: Flaeche trotz Ablehnung veraendert");
}

void pruefeSchablonen(const Feldtexte& texte, int ringe) {
    Fuzzfenster fenster;
    Speicherschreiber schreiber;
    vorherigeZeichnung(fenster.flaeche);
    schablonenBefehl(rosetteAus(texte), fenster, schreiber);
    verlange(fenster.meldungen.empty(), "Schablonen: Meldung trotz gueltiger Eingabe");
    verlange(fenster.status == std::vector<std::string>{" ", statusErgebnis},
             "Schablonen: Statuszeile");
    verlange(schreiber.dateien.size() == 1 && schreiber.dateien[0].pfad == "rotor.txt",
             "Schablonen: nicht genau rotor.txt geschrieben");
    pruefeBericht(schreiber.dateien[0].inhalt, ringe);
    pruefeSchablonenzeichnung(fenster.flaeche, ringe);
}

void pruefeGrundrissBefehl(const Feldtexte& texte, const Eingabedaten& daten) {
    Fuzzfenster fenster;
    vorherigeZeichnung(fenster.flaeche);
    grundrissBefehl(rosetteAus(texte), fenster);
    verlange(fenster.meldungen.empty(), "Grundriss: Meldung trotz gueltiger Eingabe");
    verlange(fenster.status == std::vector<std::string>{" "}, "Grundriss: Statuszeile");
    pruefeGrundriss(fenster.flaeche, grundrissRingwerte(daten));
}

void pruefeAnnahme(const Feldtexte& texte) {
    const Pruefergebnis ergebnis = eingabepruefung(texte);
    const auto* daten = std::get_if<Eingabedaten>(&ergebnis);
    verlange(daten != nullptr, "gueltige Eingabe abgelehnt");
    const int ringe = ringeBis(daten->anzahlRinge);
    verlange(ringteilung(*daten).ringe == ringe, "falsche Zahl der Ringe");
    pruefeSchablonen(texte, ringe);
    pruefeGrundrissBefehl(texte, *daten);
    const Rosette rosette = berechneRosette(*daten);
    pruefeFlaechen(rosette.grundriss);
    pruefeBogen(rosette);
}

} // namespace

} // namespace rosette::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace rosette::fuzz;
    const rosette::Feldtexte texte = feldtexteAusBytes(daten, groesse);
    const Referenzergebnis referenz = referenzpruefung(texte);
    if (const auto* abgelehnt = std::get_if<AbgelehntesFeld>(&referenz)) {
        pruefeAblehnung(texte, feldgrenzen[abgelehnt->feld].meldung);
    } else {
        pruefeAnnahme(texte);
    }
    return 0;
}

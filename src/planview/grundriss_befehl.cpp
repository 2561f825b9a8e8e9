/*
 * Turns the texts of the input fields into a plan view on the window's surface, or into an error
 * message. Validation yields either an error or checked data, and only the data goes on to the
 * ring values and the drawing.
 */
#include "grundriss_befehl.h"

#include "grundriss.h"
#include "model/eingabepruefung.h"

#include <array>
#include <string_view>
#include <variant>

namespace rosette {

namespace {

constexpr std::array<std::string_view, 4> empfehlung{
    "E M P F E H L U N G !!",
    "Dieses Bild ins Programm",
    "\"Paint\" übertragen und",
    "farbig anlegen.",
};

// Only x is set before each line: the line advance of druckeZeile places them one below the
// other.
void druckeEmpfehlung(Zeichenflaeche& flaeche) {
    flaeche.setzeFett(true);
    flaeche.setzePosition(20.0f, 215.0f);
    for (const std::string_view zeile : empfehlung) {
        flaeche.setzePosition(20.0f, std::nullopt);
        flaeche.druckeZeile(zeile);
    }
}

} // namespace

void grundrissBefehl(const Feldtexte& texte, Befehlsfenster& fenster) {
    fenster.setzeStatus(" ");
    const Pruefergebnis ergebnis = eingabepruefung(texte);
    // Returns ahead of loeschen, so for rejected input this command neither clears the surface nor
    // draws on it.
    if (const auto* fehler = std::get_if<Eingabefehler>(&ergebnis)) {
        fenster.zeigeMeldung(fehler->meldung);
        return;
    }
    const GrundrissWerte werte = grundrissRingwerte(std::get<Eingabedaten>(ergebnis));
    Zeichenflaeche& flaeche = fenster.zeichenflaeche();
    flaeche.loeschen();
    zeichneGrundriss(flaeche, werte);
    druckeEmpfehlung(flaeche);
}

} // namespace rosette

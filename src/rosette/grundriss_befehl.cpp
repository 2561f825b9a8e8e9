/*
 * Carries out the command that draws the plan with a printed recommendation, or shows the refusal
 * when the input did not yield a Rosette.
 */
#include "grundriss_befehl.h"

#include "grundriss/grundriss.h"

#include <array>
#include <string_view>
#include <variant>

namespace rosette {

namespace {

constexpr std::array<std::string_view, empfehlungszeilen> empfehlung{
    "E M P F E H L U N G !!",
    "Dieses Bild ins Programm",
    "\"Paint\" übertragen und",
    "farbig anlegen.",
};

// Only x is set before each line: the line advance of druckeZeile places them one below the
// other.
void druckeEmpfehlung(Zeichenflaeche& flaeche) {
    flaeche.setzeFett(true);
    // Sets the height of the first line; in the loop std::nullopt leaves y where the last line's
    // advance put it.
    flaeche.setzePosition(empfehlungLinks, empfehlungOben);
    for (const std::string_view zeile : empfehlung) {
        flaeche.setzePosition(empfehlungLinks, std::nullopt);
        flaeche.druckeZeile(zeile);
    }
}

} // namespace

void zeichneGrundrissbild(Zeichenflaeche& flaeche, const GrundrissWerte& werte) {
    zeichneGrundriss(flaeche, werte);
    druckeEmpfehlung(flaeche);
}

void grundrissBefehl(const Rosettenergebnis& eingabe, Befehlsfenster& fenster) {
    fenster.setzeStatus(" ");
    // A refusal returns before the surface is cleared, so the picture drawn earlier stays.
    if (const auto* fehler = std::get_if<Eingabefehler>(&eingabe)) {
        fenster.zeigeAblehnung(*fehler);
        return;
    }
    Zeichenflaeche& flaeche = fenster.zeichenflaeche();
    flaeche.loeschen();
    zeichneGrundrissbild(flaeche, std::get<Rosette>(eingabe).grundriss);
    fenster.nichtsGeschrieben();
}

} // namespace rosette

// Six arbitrary texts through the validation: it must accept exactly what a second, separate
// reading of the texts accepts, with six finite values inside their ranges, and otherwise
// refuse with the message of the first refused field; and every field text must read as the
// same number both ways.
#include "eingabe/eingabepruefung.h"
#include "feldtexte_aus_bytes.h"
#include "referenzpruefung.h"
#include "verlange.h"

#include <cmath>

namespace rosette::fuzz {

namespace {

std::array<double, 6> alsFeld(const Eingabedaten& d) {
    return {d.durchmesser, d.anzahlRinge, d.hoeheMitte, d.hoeheRand, d.winkelTang, d.winkelRad};
}

void pruefeAngenommen(const Eingabedaten& daten, const Referenzergebnis& referenz) {
    const auto* erwartet = std::get_if<std::array<double, 6>>(&referenz);
    verlange(erwartet != nullptr, "angenommen, obwohl ein Feld abzulehnen war");
    const std::array<double, 6> werte = alsFeld(daten);
    for (std::size_t feld = 0; feld < werte.size(); ++feld) {
        verlange(std::isfinite(werte[feld]), "angenommener Wert nicht endlich");
        verlange(werte[feld] >= feldgrenzen[feld].unten && werte[feld] <= feldgrenzen[feld].oben,
                 "angenommener Wert ausserhalb seines Bereichs");
        verlange(werte[feld] == (*erwartet)[feld], "angenommener Wert anders gelesen");
    }
}

void pruefeAbgelehnt(const Eingabefehler& fehler, const Referenzergebnis& referenz) {
    const auto* erwartet = std::get_if<AbgelehntesFeld>(&referenz);
    verlange(erwartet != nullptr, "abgelehnt, obwohl alle Felder gelten");
    verlange(fehler.meldung == feldgrenzen[erwartet->feld].meldung,
             "nicht die Meldung des ersten abgelehnten Feldes");
    verlange(fehler.feld == erwartet->feld, "nicht das erste abgelehnte Feld genannt");
}

// Every field, not only those up to the first refused one: both readings agree on a number,
// or the one that found a number found it outside every range (the other reading refused a
// value too large or too small to represent).
void pruefeLesen(const Feldtexte& texte) {
    for (const std::string& text : texte) {
        const std::optional<double> gelesen = leseZahl(text);
        const std::optional<double> erwartet = referenzZahl(text);
        if (gelesen && erwartet) {
            verlange(*gelesen == *erwartet, "Zahl anders gelesen");
        } else if (gelesen || erwartet) {
            const double wert = gelesen ? *gelesen : *erwartet;
            verlange(wert < 1 || wert > 500, "Zahl im Bereich nur von einer Lesart gefunden");
        }
    }
}

} // namespace

} // namespace rosette::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace rosette;
    using namespace rosette::fuzz;
    const Feldtexte texte = feldtexteAusBytes(daten, groesse);
    pruefeLesen(texte);
    const Referenzergebnis referenz = referenzpruefung(texte);
    const Pruefergebnis ergebnis = eingabepruefung(texte);
    if (const auto* angenommen = std::get_if<Eingabedaten>(&ergebnis)) {
        pruefeAngenommen(*angenommen, referenz);
    } else {
        pruefeAbgelehnt(std::get<Eingabefehler>(ergebnis), referenz);
    }
    return 0;
}

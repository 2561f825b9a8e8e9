#pragma once

#include "eingabe/eingabedaten.h"
#include "eingabe/eingabepruefung.h"
#include "eingabe/ringteilung.h"
#include "grundriss/grundriss_ringwerte.h"
#include "schablonen/nahtzeile.h"
#include "schablonen/schablone.h"

#include <string>
#include <variant>
#include <vector>

namespace rosette {

// Everything the program derives from one set of inputs, computed once: the ring layout, the
// templates, the seam rows and the plan view's values. Every output (report, drawings, sheets,
// pictures) reads it rather than computing its part again.
struct Rosette {
    Eingabedaten daten;
    Ringteilung teilung;
    std::vector<Schablone> schablonen;
    std::vector<Nahtzeile> nahtzeilen;
    GrundrissWerte grundriss;
};

Rosette berechneRosette(const Eingabedaten& daten);

// The six field texts, validated once and computed once, or the first field's refusal.
using Rosettenergebnis = std::variant<Rosette, Eingabefehler>;
Rosettenergebnis rosetteAus(const Feldtexte& texte);

// The report "rotor.txt" of the rosette, byte for byte as "Schablonen" writes it.
std::string erstelleBericht(const Rosette& rosette);

} // namespace rosette

#pragma once

#include "bogenwahl/bogenwahl.h"
#include "eingabe/eingabedaten.h"
#include "faerbung.h"
#include "rosette/grundrissansicht.h"
#include "stoff.h"

#include <optional>
#include <string>
#include <vector>

namespace rosette {

// One colouring of the design under a name of the maker's: designs keep several side by side.
struct Farbvariante {
    std::string name;
    Faerbung faerbung;
    friend bool operator==(const Farbvariante&, const Farbvariante&) = default;
};

// Everything a design file keeps: the six field texts exactly as typed, the palette, the
// colouring of the plan view, the choices for the templates on paper and how the plan shows
// the rings.
struct Entwurf {
    Feldtexte eingaben = standardFeldtexte();
    std::vector<Stoff> stoffe = standardstoffe();
    Faerbung faerbung; // of the current colourway
    Bogenwahl bogen;
    Grundrissansicht ansicht = {};
    // Every colourway in its order, the current one at `variante` with its colouring in
    // `faerbung` and none of its own here; empty for a design of one colourway
    // (entwurf/farbvarianten.h reads and changes them).
    std::vector<Farbvariante> varianten = {};
    std::size_t variante = 0;
    friend bool operator==(const Entwurf&, const Entwurf&) = default;
};

// Why a design does not fit its own inputs, in German: the first field's refusal as the field
// gives it, a ring number beyond the rings the inputs give, a list longer than its ring's
// segments, a fabric the palette does not hold, a seam allowance out of range or a fabric width
// outside stoffbreiteMinimum … stoffbreiteMaximum. None for a design that fits.
std::optional<std::string> pruefeEntwurf(const Entwurf& entwurf);

} // namespace rosette

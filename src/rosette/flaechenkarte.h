#pragma once

#include "eingabe/flaechenort.h"
#include "grundriss/grundriss_flaechen.h"
#include "rosette/segmentnummern.h"

#include <optional>
#include <vector>

namespace rosette {

// The faces of one plan as a view finds them under the pointer: every view of the plan (the
// window's, "Grundriss groß") turns its pixels into the window's pixels of the plan, and this
// names the face there as the seam table numbers it, for the colouring.
class Flaechenkarte {
public:
    explicit Flaechenkarte(const GrundrissWerte& werte);

    const GrundrissWerte& werte() const { return werte_; }
    // The faces as the plan draws them, for painting their colours.
    const std::vector<Flaeche>& flaechen() const { return flaechen_; }
    const Segmentnummern& nummern() const { return nummern_; }

    // The face at `fensterpunkt`, a pixel of the window's plan; none off the plan's faces.
    std::optional<Flaechenort> ortBei(Planpunkt fensterpunkt) const;

private:
    GrundrissWerte werte_;
    std::vector<Flaeche> flaechen_;
    Segmentnummern nummern_;
};

} // namespace rosette

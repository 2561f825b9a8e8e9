/*
 * Finds the plan's face under a window pixel and returns its seam table place, using faces
 * computed once in the constructor.
 */
#include "flaechenkarte.h"

#include "grundriss/grundriss_masse.h"

namespace rosette {

Flaechenkarte::Flaechenkarte(const GrundrissWerte& werte)
    : werte_(werte), flaechen_(grundrissFlaechen(werte)), nummern_(werte) {}

std::optional<Flaechenort> Flaechenkarte::ortBei(Planpunkt fensterpunkt) const {
    const Flaeche* flaeche = flaecheBei(flaechen_, werte_, imPlan(werte_, fensterpunkt));
    if (flaeche == nullptr) {
        return std::nullopt;
    }
    return nummern_.nahtort(flaeche->ort());
}

} // namespace rosette

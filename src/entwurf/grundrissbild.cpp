#include "grundrissbild.h"

#include "planview/grundriss.h"
#include "rosette/grundriss_befehl.h"

namespace rosette {

namespace {

// One line is kept free below the advice, for the window's own line there.
constexpr int legendeUnterEmpfehlung = 2;

} // namespace

Zeichnung gefaerbterGrundriss(const Planfaerbung& plan) {
    return unterlegt(grundrissZeichnung(plan.werte), faerbungsebene(plan), {});
}

Zeichnung gefaerbtesGrundrissbild(const Zeichnung& bild, const Planfaerbung& plan,
                                  double zeilenhoehe) {
    const Zeichenpunkt ort{empfehlungLinks,
                           empfehlungOben +
                               (empfehlungszeilen + legendeUnterEmpfehlung) * zeilenhoehe};
    return unterlegt(bild, faerbungsebene(plan), legende(plan, ort, zeilenhoehe));
}

} // namespace rosette

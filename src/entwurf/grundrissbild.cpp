#include "grundrissbild.h"

#include "grundriss/grundriss.h"
#include "rosette/grundriss_befehl.h"

#include <cmath>

namespace rosette {

namespace {

// One line is kept free below the advice, for the window's own line there.
constexpr int legendeUnterEmpfehlung = 2;

// The advice's lines and the one the window sets below them, by where druckeZeile put them.
bool imEmpfehlungsblock(const Text& t, double zeilenhoehe) {
    constexpr double rundung = 0.5; // pixels: positions are handed over in single precision
    return std::abs(t.ort.x - empfehlungLinks) < rundung && t.ort.y > empfehlungOben - rundung &&
           t.ort.y < empfehlungOben + (empfehlungszeilen + 1) * zeilenhoehe - rundung;
}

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

Zeichnung gefaerbtesBild(const Zeichnung& bild, const Planfaerbung& plan, double zeilenhoehe) {
    if (ungefaerbt(plan.faerbung)) {
        return bild;
    }
    const Zeichnung ohneEmpfehlung = umgeformt(
        bild, [](const Linienzug& l) { return std::vector<Linienzug>{l}; },
        [&](const Text& t, std::size_t) { return !imEmpfehlungsblock(t, zeilenhoehe); });
    return unterlegt(ohneEmpfehlung, faerbungsebene(plan),
                     legende(plan, {empfehlungLinks, empfehlungOben}, zeilenhoehe));
}

} // namespace rosette

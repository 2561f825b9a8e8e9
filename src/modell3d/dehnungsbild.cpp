/*
 * Turns the model's stretch into a colouring of its faces and into the legend and text lines drawn
 * over the view. One table of steps feeds both the materials and the legend, so colour and wording
 * stay in agreement. A face is tied to its step by the step's index alone, which makes the table's
 * order part of the contract.
 */
#include "dehnungsbild.h"

#include "modell3d/dehnung.h"

#include <cmath>

namespace rosette {

namespace {

// Pixels of the legend and the lines, at the window font's size.
constexpr double rand = 12;
constexpr double zeilenhoehe = 20;
constexpr double feld = 14;

Text zeile(double x, double y, const std::string& text, Schriftrolle rolle) {
    Text t;
    t.ort = {x, y};
    t.text = text;
    t.rolle = rolle;
    return t;
}

} // namespace

const std::vector<Dehnungsstufe>& dehnungsstufen() {
    // The bounds must rise, since the search takes the first one above the stretch. The infinite
    // last bound is the step for everything from 10 % up.
    static const std::vector<Dehnungsstufe> stufen{
        {0.01, {46, 139, 87}, "unter 1 %"},  {0.02, {144, 200, 80}, "1 bis 2 %"},
        {0.04, {240, 220, 60}, "2 bis 4 %"}, {0.06, {245, 160, 40}, "4 bis 6 %"},
        {0.10, {220, 60, 40}, "6 bis 10 %"}, {INFINITY, {140, 20, 60}, "10 % und mehr"},
    };
    return stufen;
}

std::size_t dehnungsstufe(double dehnung) {
    const auto& stufen = dehnungsstufen();
    std::size_t k = 0;
    // A bound belongs to the step above it: 0.02 is not below 0.01 nor below 0.02, so it stops at
    // index 2, "2 bis 4 %". Stopping at the last step keeps the index valid for whatever value
    // comes in.
    while (k + 1 < stufen.size() && !(dehnung < stufen[k].bis)) {
        ++k;
    }
    return k;
}

Flaechenstoffe dehnungsstoffe(const Modell3d& modell) {
    Flaechenstoffe stoffe;
    for (const Dehnungsstufe& s : dehnungsstufen()) {
        // Steps without a face get a material too; leaving one out would shift the indices that
        // dehnungsstufe() returns.
        stoffe.materialien.push_back({s.text, s.farbe});
    }
    for (const Flaeche3d& f : modell.flaechen) {
        stoffe.zuordnung[{f.ring, f.segment, f.art}] = dehnungsstufe(f.dehnung);
    }
    return stoffe;
}

Gruppe dehnungslegende(int /*breite*/, int /*hoehe*/) {
    Gruppe legende{"Legende", {}, {}};
    legende.elemente.emplace_back(zeile(rand, rand, "Dehnung", Schriftrolle::fensterFett));
    double y = rand + zeilenhoehe;
    for (const Dehnungsstufe& s : dehnungsstufen()) {
        Linienzug kaestchen{{{rand, y + 2},
                             {rand + feld, y + 2},
                             {rand + feld, y + 2 + feld},
                             {rand, y + 2 + feld}},
                            true,
                            Strich{},
                            s.farbe};
        legende.elemente.emplace_back(std::move(kaestchen));
        legende.elemente.emplace_back(zeile(rand + feld + 8, y, s.text, Schriftrolle::fenster));
        y += zeilenhoehe;
    }
    return legende;
}

Modellangaben angabenVon(const Modell3d& modell, Masseinheit einheit) {
    return {modell.dehnung, fertigmass(modell), einheit};
}

Gruppe massangaben(const Modellangaben& modell, bool mitDehnung, int /*breite*/, int hoehe) {
    Gruppe angaben{"Masse", {}, {}};
    // Laid out from the foot upwards: the size's line begins 32 pixels above the lower edge, the
    // stretch's line another 20 above that.
    double y = hoehe - rand - zeilenhoehe;
    const Masseinheit e = modell.einheit;
    const std::string fertig =
        fertigmasszeile(modell.fertig, [e](double cm) { return massText(cm, e, fertigmassMaske); });
    angaben.elemente.emplace_back(zeile(rand, y, fertig, Schriftrolle::fenster));
    if (mitDehnung) {
        y -= zeilenhoehe;
        angaben.elemente.emplace_back(
            zeile(rand, y, dehnungszeile(modell.dehnung), Schriftrolle::fenster));
    }
    return angaben;
}

} // namespace rosette

#pragma once

#include "modell3d/faerbung.h"
#include "modell3d/modell3d.h"
#include "zeichnung/zeichnung.h"

#include <string>
#include <vector>

namespace rosette {

// One colour of "Dehnung zeigen": the faces whose largest stretch lies below `bis` (a share)
// and at or above the step before, and the legend's text for them.
struct Dehnungsstufe {
    double bis = 0;
    Farbe farbe;
    std::string text;
};

// From calm green (the fabric takes it without notice) through yellow to red (it must be
// eased or stretched by hand); the last step holds everything above.
const std::vector<Dehnungsstufe>& dehnungsstufen();

// The step a stretch falls in, as an index into dehnungsstufen().
std::size_t dehnungsstufe(double dehnung);

// The faces coloured by their largest stretch: one material per step, in the steps' order.
Flaechenstoffe dehnungsstoffe(const Modell3d& modell);

// The legend of the steps in the top left corner of a picture of breite x hoehe pixels: a
// swatch and its text per step, under the heading "Dehnung".
Gruppe dehnungslegende(int breite, int hoehe);

// What the view tells of the model beside its picture.
struct Modellangaben {
    Dehnungsbilanz dehnung;
    double durchmesser = 0;
    double hoehe = 0;
};
Modellangaben angabenVon(const Modell3d& modell);

// The lines at the foot of the view: with the stretch shown, "größte Dehnung …, im Mittel …"
// above the finished size, without it the size alone.
Gruppe massangaben(const Modellangaben& angaben, bool mitDehnung, int breite, int hoehe);

} // namespace rosette

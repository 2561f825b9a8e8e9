#pragma once

#include "flaechenzuordnung.h"
#include "grundriss_ringwerte.h"
#include "vieleck.h"

#include <optional>
#include <vector>

namespace rosette {

// One face of the plan view as the regions that its edges cut out of its ring, each a closed
// polygon in centimetres around the centre, in the plan's axes (the window draws a point p at
// massstab * p + (450, 300)). A face that the lines split has several parts. Numbered as the plan
// draws it (Planort).
struct Flaeche {
    int ring = 0;
    int segment = 0;
    Flaechenart art = Flaechenart::tangential;
    std::vector<Vieleck> teile;
    Planort ort() const { return {ring, segment, art}; }
};

// The region of ring i as seen from above, between two drawn plan circles: inside the
// outermost circle of the rings within it, whose faces lean over the rest, and its own.
struct Ringgrenzen {
    double innen = 0;
    double aussen = 0;
    bool sichtbar() const { return aussen > innen; }
};
Ringgrenzen ringgrenzen(const GrundrissWerte& werte, int i);

// Points of the faces' outlines closer than this (centimetres) are taken as one.
double flaechentoleranz(const GrundrissWerte& werte);

// The corners of a drawn plan circle, in centimetres: the chords' ends at every 4 degrees.
Vieleck kreisvieleck(double radius);

// Every face of the plan view, by ring, segment and kind.
std::vector<Flaeche> grundrissFlaechen(const GrundrissWerte& werte);

// The ring whose region (between drawn circles) holds p, if any.
std::optional<int> ringBei(const GrundrissWerte& werte, Planpunkt p);

// The face at p, found by ring (radius) and angle; none outside the plan.
const Flaeche* flaecheBei(const std::vector<Flaeche>& flaechen, const GrundrissWerte& werte,
                          Planpunkt p);

} // namespace rosette

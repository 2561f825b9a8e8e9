#pragma once

#include "faerbung.h"
#include "grundriss/grundriss_flaechen.h"
#include "stoff.h"
#include "zeichnung/zeichnung.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rosette {

// A plan's faces and what they are coloured with: what every coloured drawing of it reads. The
// faces are numbered as the plan draws them, the colouring as the seam table numbers them.
struct Planfaerbung {
    const GrundrissWerte& werte;
    const std::vector<Flaeche>& flaechen;
    const std::vector<Stoff>& stoffe;
    const Faerbung& faerbung;
};

// The group name of a face in every drawing, and so its id in an SVG file, in the seam table's
// numbering: "ring3-segment07-tangential".
std::string flaechenname(const Flaechenort& ort);

// How many faces (tangential and radial) each fabric covers, by its place in the palette;
// fabrics that cover none are left out.
std::map<int, int> stoffzaehlung(const Planfaerbung& plan);

// The fabrics of the base where the plan shows it, by their places in the palette.
std::set<int> grundstoffe(const Planfaerbung& plan);

// The coloured faces in the window's pixels, as the plan view places them: the layer
// "Färbung" with a group per coloured face, each part a filled polygon without a stroke.
Zeichnung faerbungsebene(const Planfaerbung& plan);

// The layer "Legende": from `ort` down, one line `zeilenhoehe` pixels high per fabric used, a
// swatch of its colour and "<name>: <n> Flächen", "<name>: <n> Flächen und Grund" or
// "<name>: Grund" where it colours the base, under the heading "Stoffe:".
Zeichnung legende(const Planfaerbung& plan, Zeichenpunkt ort, double zeilenhoehe);

// `bild` with `farben` beneath its lines: the colours first, then everything of `bild` as the
// layer "Grundriss", then `legende`; painted in this order, the lines stay black and whole.
Zeichnung unterlegt(const Zeichnung& bild, const Zeichnung& farben, const Zeichnung& legende);

} // namespace rosette

#pragma once

#include "eingabe/flaechenort.h"
#include "modell3d/punkt3d.h"
#include "schablonen/schablone.h"

#include <array>
#include <string>

namespace rosette {

// How much a face of the sewn rosette is stretched against its template, measured on its six
// corner distances, the four edges and the two diagonals, which together fix a flat
// quadrilateral: each as the share by which the distance in space exceeds the template's
// (negative where the fabric is pushed together). Corners in the template's order,
// tangential 1, 2, 3, 4 and radial 1, 4, 5, 6; distances 1-2, 2-3, 3-4, 4-1, 1-3, 2-4 of
// those four.
std::array<double, 6> kantendehnungen(const std::array<Punkt3d, 4>& ecken, const Schablone& s,
                                      Flaechenart art);

// The largest of them, as an amount.
double groessteDehnung(const std::array<double, 6>& dehnungen);

// The stretch of a whole rosette: the largest of all faces, where it is, and the root mean
// square of all corner distances of all faces.
struct Dehnungsbilanz {
    double groesste = 0;
    Flaechenort ort;
    double mittel = 0;
};

// "größte Dehnung 5,8 % (Ring 1, radiale Fläche), im Mittel 1,7 %"
std::string dehnungszeile(const Dehnungsbilanz& bilanz);

// A share as percent with one decimal and a decimal comma: 0.0374 gives "3,7".
std::string prozenttext(double anteil);

// The finished size: "fertig: Durchmesser 77,0 cm, Höhe 10,9 cm", in inches " in".
std::string fertigmasszeile(double durchmesser, double hoehe, bool zoll = false);

} // namespace rosette

#pragma once

#include "stofflage.h"

#include <string>
#include <vector>

namespace rosette {

// What a fabric's layout asks the maker to buy. Lengths in centimetres.
struct Stoffzeile {
    std::string name;
    std::optional<double> breite; // selvedge to selvedge; in the total only where all agree
    int teile = 0;
    double laenge = 0;     // of the layout
    double kaufen = 0;     // the layout's length with the shrinkage allowance, up to a kaufschritt
    double verschnitt = 0; // percent of the layout's area (usable width × length) in no piece
    bool vereinfacht = false; // the layout's work bound ran out: it may be longer than needed
    friend bool operator==(const Stoffzeile&, const Stoffzeile&) = default;
};

// The fabric requirement: one line per fabric and their total.
struct Stoffbedarf {
    std::vector<Stoffzeile> stoffe;
    Stoffzeile summe;
    double einlaufzugabe = 0;                      // percent
    Masseinheit einheit = Masseinheit::zentimeter; // what the fabric is bought and told in
    friend bool operator==(const Stoffbedarf&, const Stoffbedarf&) = default;
};

// Fabric is sold by the 10 cm, or where one counts in inches by the eighth of a yard; in
// centimetres.
double kaufschritt(Masseinheit einheit);

// The length to buy for a layout: `laenge` with `einlaufzugabe` percent more for shrinkage,
// rounded up to the next kaufschritt.
double kauflaenge(double laenge, double einlaufzugabe,
                  Masseinheit einheit = Masseinheit::zentimeter);

// The figures of every layout and their total: the pieces, the lengths laid out and bought
// added up, the waste over all layouts' area.
Stoffbedarf stoffbedarf(const Stofflagen& lagen, double einlaufzugabe,
                        Masseinheit einheit = Masseinheit::zentimeter);

} // namespace rosette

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
    double laenge = 0;        // of the layout
    double kaufen = 0;        // the layout's length with the shrinkage allowance, up to 10 cm
    double verschnitt = 0;    // percent of the layout's area (usable width × length) in no piece
    bool vereinfacht = false; // the layout's work bound ran out: it may be longer than needed
    friend bool operator==(const Stoffzeile&, const Stoffzeile&) = default;
};

// The fabric requirement: one line per fabric and their total.
struct Stoffbedarf {
    std::vector<Stoffzeile> stoffe;
    Stoffzeile summe;
    double einlaufzugabe = 0; // percent
    friend bool operator==(const Stoffbedarf&, const Stoffbedarf&) = default;
};

// Fabric is sold by the 10 cm.
inline constexpr double kaufschritt = 10;

// The length to buy for a layout: `laenge` with `einlaufzugabe` percent more for shrinkage,
// rounded up to the next kaufschritt.
double kauflaenge(double laenge, double einlaufzugabe);

// The figures of every layout and their total: the pieces, the lengths laid out and bought
// added up, the waste over all layouts' area.
Stoffbedarf stoffbedarf(const Stofflagen& lagen, double einlaufzugabe);

} // namespace rosette

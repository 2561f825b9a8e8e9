#pragma once

#include <array>
#include <string>

namespace rosette {

// The six validated inputs of one rosette. Lengths in centimetres, angles in degrees.
struct Eingabedaten {
    double durchmesser = 60;
    double anzahlRinge = 3; // may be fractional: 3.5 gives three rings of width D / 7
    double hoeheMitte = 5;
    double hoeheRand = 15;
    double winkelTang = 35;
    double winkelRad = 35;
    friend bool operator==(const Eingabedaten&, const Eingabedaten&) = default;
};

// The texts of the six input fields, in the order txtEingabe01 … txtEingabe06.
using Feldtexte = std::array<std::string, 6>;

// The texts the fields start with.
inline Feldtexte standardFeldtexte() {
    return {"60", "03", "05", "15", "35", "35"};
}

} // namespace rosette

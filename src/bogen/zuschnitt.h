#pragma once

#include "blatt.h"
#include "polygone.h"
#include "templates/schablone.h"

#include <optional>

namespace rosette {

// The seam allowance a maker may choose, in centimetres; 0 cuts along the sewing line.
inline constexpr double nahtzugabeStandard = 0.75;
inline constexpr double nahtzugabeMinimum = 0.0;
inline constexpr double nahtzugabeMaximum = 2.0;

inline constexpr double breiteSchnittlinie = 0.03;
inline constexpr double breiteNahtlinie = 0.02;

// One ring's template drawn at 1:1 with corner 1 at the origin, y growing downwards: sewing
// line, fold line, cutting line, corner numbers and label, and the area the cutting line
// encloses, by which tiles holding nothing of the template are recognised.
struct Zuschnitt {
    int ring = 0;
    Zeichnung zeichnung = blattzeichnung();
    Polygon naht;                 // corners 1 to 6
    std::vector<Polygon> schnitt; // the cutting line, usually one polygon
};

// Why sheets cannot be laid out as asked, as the user is told it.
struct Bogenfehler {
    std::string meldung;
    friend bool operator==(const Bogenfehler&, const Bogenfehler&) = default;
};

// The German refusal of an allowance outside 0 … 2 cm; none for one inside.
std::optional<Bogenfehler> pruefeNahtzugabe(double nahtzugabe);

// The allowance as the label shows it: "Nahtzugabe 0.75 cm", or "ohne Nahtzugabe" for 0.
std::string nahtzugabeText(double nahtzugabe);

// The template with an allowance that pruefeNahtzugabe accepted.
Zuschnitt zuschnitt(const Schablone& schablone, int segmente, double nahtzugabe);

} // namespace rosette

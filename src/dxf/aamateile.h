#pragma once

#include "bogen/polygone.h"
#include "rosette/rosette.h"
#include "schnittteil/zuschnitt.h"
#include "stoffbedarf/stuecke.h"

#include <optional>
#include <string>
#include <vector>

namespace rosette {

// A straight line of a piece, from `a` to `b`.
struct Aamastrecke {
    Blattpunkt a;
    Blattpunkt b;
};

// One piece as a cutting room's file holds it, in centimetres in the template's frame (corner 1
// at the origin, y growing downwards): its cutting line (the boundary), its sewing line, its
// grainline, its notches from the boundary inwards, and its name, count and notes.
struct Aamateil {
    std::string name;      // "Ring 2", "Ring 2 Teil a"
    std::string blockname; // the same without blanks: "Ring2", "Ring2a"
    int anzahl = 1;
    Polygon schnitt;
    Polygon naht;
    std::optional<Aamastrecke> fadenlauf;
    std::vector<Aamastrecke> kerben;
    std::vector<std::string> notizen; // the allowance and the cut list
};

// Every piece the sheets print for these rings (whole templates, parts a and b where a
// colouring splits them), with that allowance and grainline.
std::vector<Aamateil> aamateile(const Rosette& rosette, const std::vector<Stueck>& stuecke,
                                const Zuschnittoptionen& optionen);

} // namespace rosette

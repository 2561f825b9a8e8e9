#pragma once

#include "eingabe/eingabedaten.h"

#include <ostream>
#include <vector>

namespace rosette {

// One input of the chain's tables, named for a failure and the test's name.
struct Planfall {
    const char* name;
    Eingabedaten daten;
};

inline void PrintTo(const Planfall& f, std::ostream* aus) {
    *aus << f.name;
}

// Every case of the plan view inside out, N 3 to 10, N fractional and a falling face height,
// followed by the `weitere` a test adds.
inline std::vector<Planfall> planfaelle(std::vector<Planfall> weitere) {
    std::vector<Planfall> f = {
        {"Standard_DDD", {60, 3, 5, 15, 35, 35}},
        {"N4_DDDD", {80, 4, 5, 20, 30, 25}},
        {"N5_DDDCC", {120, 5, 8, 25, 20, 40}},
        {"N6_DDDDDB", {150, 6, 10, 30, 40, 20}},
        {"N7_DDDDDCC", {200, 7, 5, 40, 25, 30}},
        {"N8_DDDCCCAA", {250, 8, 12, 50, 35, 45}},
        {"N9_DDDDBAAAA", {300, 9, 15, 60, 45, 35}},
        {"N10_DBBBBAAAAA", {100, 10, 20, 75, 45, 15}},
        {"N10_CAAAAAAAAA", {100, 10, 20, 75, 45, 45}},
        {"N10_CCAAAAAAAA", {15, 10, 1, 75, 15, 45}},
        {"N3Komma5", {60, 3.5, 5, 15, 35, 35}},
        {"HoeheFallend", {60, 3, 20, 3, 45, 45}},
    };
    f.insert(f.end(), weitere.begin(), weitere.end());
    return f;
}

} // namespace rosette

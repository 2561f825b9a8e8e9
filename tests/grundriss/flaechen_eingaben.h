#pragma once

#include "grundriss/grundriss_ringwerte.h"

#include <string>
#include <vector>

namespace rosette {

// Inputs for the face tests: every case A to D, every whole ring count from 3 to 10, a
// fractional one, and the awkward ones. The cases of the rings, inner to outer, are named.
struct Eingabefall {
    std::string name;
    GrundrissWerte werte;
};

inline GrundrissWerte werteFuer(double d, double n, double hM, double hA, double at, double ar) {
    return grundrissRingwerte(Eingabedaten{d, n, hM, hA, at, ar});
}

// Delta equal to sigma in ring 1: case D with an arc of no length.
inline GrundrissWerte drehungGleichSegmentwinkel() {
    GrundrissWerte w = werteFuer(60, 3, 5, 15, 35, 35);
    w.ring[1].drehung = w.ring[1].segmentwinkel;
    return w;
}

// Plans whose circles grow from ring to ring.
inline std::vector<Eingabefall> regelfaelle() {
    return {
        {"Vorgabe 60 3 5 15 35 35: DDD", werteFuer(60, 3, 5, 15, 35, 35)},
        {"60 3.5 5 15 35 35: DDD", werteFuer(60, 3.5, 5, 15, 35, 35)},
        {"30 4 8 20 20 40: CCAA", werteFuer(30, 4, 8, 20, 20, 40)},
        {"80 5 3 30 40 25: DDDBA", werteFuer(80, 5, 3, 30, 40, 25)},
        {"25 6 4 12 25 35: DCCAAA", werteFuer(25, 6, 4, 12, 25, 35)},
        // Ring 1's opposite radial edges once split each other at a rounding's crossing.
        {"15 6 7 20 45 15: DBBBAA", werteFuer(15, 6, 7, 20, 45, 15)},
        {"300 7 15 60 35 15: DDDDDBB", werteFuer(300, 7, 15, 60, 35, 15)},
        {"150 8 10 30 30 30: DDDDDCAA", werteFuer(150, 8, 10, 30, 30, 30)},
        {"45 9 5 25 35 20: DBBBAAAAA", werteFuer(45, 9, 5, 25, 35, 20)},
        {"100 10 20 75 45 15: DBBBBAAAAA", werteFuer(100, 10, 20, 75, 45, 15)},
        {"15 10 1 75 15 45: CCAAAAAAAA", werteFuer(15, 10, 1, 75, 15, 45)},
        {"500 10 1 3 15 15: DDDDDDDDDD", werteFuer(500, 10, 1, 3, 15, 15)},
    };
}

// Regular plans with a degenerate ring: an arc of no length, and folds that dip inside the
// ring's radius next to an arc of a quarter of a degree.
inline std::vector<Eingabefall> grenzfaelle() {
    return {
        {"Delta = sigma in ring 1: DDD", drehungGleichSegmentwinkel()},
        {"60 3.5 12 15 15 45: DCC", werteFuer(60, 3.5, 12, 15, 15, 45)},
    };
}

// The centre far higher than the rim: the faces of the inner rings lean over the outer ones,
// hidden in whole (rings 2 and 3 of the first, 4 to 10 of the second) or in part.
inline std::vector<Eingabefall> verdeckteRinge() {
    return {
        {"15 3 20 3 45 45: CAB", werteFuer(15, 3, 20, 3, 45, 45)},
        {"15 10 20 3 45 45: CAAAAAAAAA", werteFuer(15, 10, 20, 3, 45, 45)},
    };
}

inline std::vector<Eingabefall> alleFaelle() {
    std::vector<Eingabefall> alle = regelfaelle();
    for (std::vector<Eingabefall> weitere : {grenzfaelle(), verdeckteRinge()}) {
        for (Eingabefall& f : weitere) {
            alle.push_back(std::move(f));
        }
    }
    return alle;
}

} // namespace rosette

#pragma once

#include "eingabe/eingabedaten.h"
#include "eingabe/ringteilung.h"

#include <vector>

namespace rosette {

// One row of the seam table: where segment `segmentAussen` of ring g lands on ring g - 1.
struct Nahtzeile {
    int anzahlInnen = 0;    // segments of the inner ring
    int anzahlAussen = 0;   // segments of the outer ring
    int segmentInnen = 0;   // number (from 1) of the inner segment the seam lands on
    int segmentAussen = 0;  // i, from 1 to anzahlAussen
    double breiteOben = 0;  // upper edge of an inner segment
    double nahtOben = 0;    // seam distance from that segment's start, along the upper edge
    double breiteUnten = 0; // lower edge of an inner segment
    float nahtUnten = 0;    // the same along the lower edge, held in single precision
};

// Where the seam of segment i (from 1) of a ring with `aussen` segments lands on the ring inside
// with `innen`: on segment `segmentInnen` (from 1) of it, `anteil` of a segment's width from the
// start of that segment (rosette/segmentnummern.h says which corner that is).
struct Nahtstelle {
    int segmentInnen = 0;
    double anteil = 0;
};
Nahtstelle nahtstelle(int innen, int aussen, int i);

// The rows of every ring pair (g - 1, g), g = 2 … teilung.ringe, in order.
std::vector<Nahtzeile> berechneNahtzeilen(const Eingabedaten& daten, const Ringteilung& teilung);

} // namespace rosette

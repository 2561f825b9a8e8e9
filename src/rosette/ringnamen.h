#pragma once

#include "rosette.h"
#include "zeichnung/textplaetze.h"

namespace rosette {

// Where a label over the plan view may stand: the plan's centre and the radii, in pixels, of
// the band of the ring it names.
struct Ringband {
    Zeichenpunkt mitte;
    double innen = 0;
    double aussen = 0;
    double planrand = 0; // the radius of the plan's outermost circle
};

// A ring's name set over the plan view: its text, and the leader from the name to its band
// where the band had no room for it.
struct Ringname {
    Text text;
    std::optional<Linienzug> fuehrung;
};

// "Ring i" on its band where a place is free of the plan's lines and the texts placed so far;
// where none is, outside the plan within `quadrat` (the square the plan fills, so that a copy
// of the plan keeps its scale), as near to the band as it finds room, with a thin leader that
// crosses no text. `vorlage` gives the name's face and colour; the name's box and leader are
// taken from `plaetze`. None where the square has no room left.
std::optional<Ringname> setzeRingname(Textplaetze& plaetze, const Ringband& band, int ring,
                                      const Text& vorlage, const Rechteck& quadrat);

} // namespace rosette

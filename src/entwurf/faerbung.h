#pragma once

#include "grundriss/flaechenzuordnung.h"

#include <map>
#include <optional>
#include <vector>

namespace rosette {

// A fabric by its place in the palette, counted from 0; none: the face stays uncoloured.
using Stoffwahl = std::optional<int>;

// The fabrics of one kind of face around a ring, repeated from segment 1: {0} gives every
// segment fabric 0, {2, 3} alternates, a list of as many entries as the ring has segments
// sets each one.
using Stoffliste = std::vector<Stoffwahl>;

using Ringfaerbung = std::map<Flaechenart, Stoffliste>;

// A kind of face as design files and drawings name it: "tangential", "radial", "grund".
const char* flaechenartname(Flaechenart art);

// The colouring of a design, by ring number (from 1) and kind of face; rings and faces left
// out are uncoloured.
using Faerbung = std::map<int, Ringfaerbung>;

// The fabric of one face: its list's entry for the segment, counted round from segment 1.
Stoffwahl stoffBei(const Faerbung& faerbung, const Flaechenort& ort);

// The list spelt out for every one of the ring's segments.
Stoffliste ausgeschrieben(const Stoffliste& liste, int segmente);

// The shortest list that repeats to the same segments; empty when every segment is uncoloured.
Stoffliste gekuerzt(const Stoffliste& liste, int segmente);

// The colouring in its one spelling: every list as short as it repeats, uncoloured faces and
// rings left out, and so are ring numbers no rosette has. Two colourings that colour every face
// alike are equal in it.
Faerbung normalisiert(const Faerbung& faerbung);

// Whether the colouring leaves every face uncoloured.
bool ungefaerbt(const Faerbung& faerbung);

// The highest ring number the colouring names, 0 for none.
int hoechsterRing(const Faerbung& faerbung);

// The colouring of rings 1 … ringe only, as far as a rosette of that many rings has them.
Faerbung bisRing(const Faerbung& faerbung, int ringe);

// A colouring as design files of version 1 hold it, in the plan's drawn numbering of those
// days, in which the tangential face and the base between the radial edges a0(j) and
// a0(j + 1) were segment j's, turned into the seam table's numbering: every face keeps the
// fabric it showed. Rings beyond any rosette are left as they are, for the check to refuse.
Faerbung ausVersion1(const Faerbung& gezeichnet);

} // namespace rosette

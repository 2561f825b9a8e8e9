#pragma once

#include "faerbung.h"

namespace rosette {

// How far one click reaches, as a quilter fills: the face clicked; that face in every segment
// of its ring; in every second or third segment, counted from the one clicked (a repeat);
// the whole ring, both faces of every segment and the base where it shows between them.
enum class Fuellbereich { flaeche, ringsum, jedeZweite, jedeDritte, ganzerRing };

// The colouring after one click on the face at `ort` with `stoff`; none is the eraser, which
// takes the colour off the same faces. The result is normalised.
Faerbung gefuellt(const Faerbung& faerbung, const Flaechenort& ort, Fuellbereich bereich,
                  Stoffwahl stoff);

// The colouring after fabric `index` has left the palette: its faces uncoloured, the fabrics
// after it one place further up.
Faerbung ohneStoff(const Faerbung& faerbung, int index);

// How many faces fabric `index` colours, every ring's list spelt out round its segments: the
// faces ohneStoff leaves uncoloured.
int gefaerbteFlaechen(const Faerbung& faerbung, int index);

} // namespace rosette

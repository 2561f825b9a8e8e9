#pragma once

#include "faerbungsbild.h"

namespace rosette {

// The plan view's lines in the window's pixels with the design's colours beneath them: the
// plan that the first sheet copies.
Zeichnung gefaerbterGrundriss(const Planfaerbung& plan);

// The picture "Grundriss" draws (`bild`, recorded in a font of line advance `zeilenhoehe`)
// with the design's colours beneath its lines and their legend at the left, two lines below
// the advice. `bild` itself when nothing is coloured.
Zeichnung gefaerbtesGrundrissbild(const Zeichnung& bild, const Planfaerbung& plan,
                                  double zeilenhoehe);

// The same as a picture for a file or the clipboard: once something is coloured, the advice to
// colour it in "Paint" (and any line the window set below it) is left out and the legend takes
// its place; `bild` itself when nothing is coloured.
Zeichnung gefaerbtesBild(const Zeichnung& bild, const Planfaerbung& plan, double zeilenhoehe);

} // namespace rosette

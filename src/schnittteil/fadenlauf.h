#pragma once

#include "beschriftung.h"

namespace rosette {

inline constexpr double breiteFadenlauf = 0.02;
inline constexpr double pfeilspitze = 0.3; // length of each arrowhead's sides

// The grainline: a double-headed arrow along the fold 1–4 or along the lower edge 1–2, on the
// longest line of that direction that keeps inside the sewing line and clear of the texts.
void zeichneFadenlauf(Zuschnitt& zuschnitt, const Beschriftung& beschriftung, Fadenlauf art);

// The same along the direction `richtung` (a unit vector), for a part of a template, whose
// grainline runs as the whole template's does.
void zeichneFadenlauf(Zuschnitt& zuschnitt, const Beschriftung& beschriftung, Blattpunkt richtung);

// The direction of the grainline on a template: from corner 1 to 4 or from corner 1 to 2.
Blattpunkt fadenrichtung(const Polygon& naht, Fadenlauf art);

} // namespace rosette

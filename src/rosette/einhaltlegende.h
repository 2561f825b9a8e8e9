#pragma once

#include "rosette.h"
#include "zeichnung/textplaetze.h"

namespace rosette {

// The legend's layer, which a copy of the plan keeps apart from the numbers.
inline constexpr const char* einhaltebene = "Einhalten";

// The numbered plan's legend of the seams to ease, the layer "Einhalten": after the heading
// "Einhalten:" every ring whose edges 6-5 are longer than the line between their marks on the
// ring inside, by the share its sheets write there ("Ring 2 an 1: 3,7 %"). Set in rows the
// width of the plan's square `quadrat`, above it (inside the window's picture, so that a copy
// of the plan grows its square over them and keeps them whole), or below it where the plan
// leans out above, clear of every line and text `plaetze` holds, which then holds them too.
// `vorlage` gives the face and colour. Empty where no seam needs easing.
Gruppe einhaltlegende(const Rosette& rosette, Textplaetze& plaetze, const Text& vorlage,
                      const Rechteck& quadrat);

} // namespace rosette

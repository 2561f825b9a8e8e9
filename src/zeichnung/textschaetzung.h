#pragma once

#include "zeichnung.h"

namespace rosette {

// How much room a text takes in the program's face (Liberation Sans, which has Arial's
// metrics), for the core's layout decisions, which cannot ask a font: the advance is summed
// from the face's widths per character and rounded up a little, and bold is taken wider, so
// the estimate is never smaller than what the toolkit sets. `groesse` is the text's em.
Textmass geschaetztesTextmass(const Text& text);

// The box a text fills around its `ort` by the one placement rule, from the estimate.
Rechteck geschaetzterTextkasten(const Text& text);

} // namespace rosette

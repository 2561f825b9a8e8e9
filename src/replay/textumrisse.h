#pragma once

#include "zeichnung/zeichnung.h"

namespace rosette {

// The drawing with every text replaced by its letters' outlines: closed lines in the text's
// colour and of that width, no fill, set in the face and at the place every other output sets
// the text. For machines that cut or draw lines and ignore text.
Zeichnung mitTextumrissen(const Zeichnung& zeichnung, double linienbreite);

} // namespace rosette

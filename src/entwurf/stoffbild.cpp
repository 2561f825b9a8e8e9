/*
 * Tests a photo's width against its bounds and builds a face's fill from photo and grainline.
 */
#include "stoffbild.h"

namespace rosette {

// The text in rapportbereich repeats these numbers by hand.
static_assert(rapportMinimum == 0.5 && rapportMaximum == 300);

bool istRapport(double rapport) {
    return rapport >= rapportMinimum && rapport <= rapportMaximum;
}

Bildfuellung bildfuellung(const Stoffbild& bild, const Fadenlage& faden) {
    return {bild.datei, bild.rapport, bildlage(faden, bild.drehung), 1};
}

} // namespace rosette

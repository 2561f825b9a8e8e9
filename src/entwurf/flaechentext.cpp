/*
 * Picks one message by the kind of face, has it translated and only then puts the numbers in, so
 * that the lookup uses the same text for every ring and segment.
 */
#include "flaechentext.h"

#include "sprache/katalog.h"

namespace rosette {

std::string flaechenbeschreibung(const Flaechenort& ort, Sprache sprache) {
    // Both values go along for every kind; the base's text has a place for the ring only.
    const auto werte = {Einsetzung{"ring", std::to_string(ort.ring)},
                        Einsetzung{"segment", std::to_string(ort.segment)}};
    const char* text = nullptr;
    switch (ort.art) {
    case Flaechenart::tangential:
        text = ROSETTE_TEXT("kern/entwurf", "Ring {ring}, Segment {segment} – tangentiale Fläche");
        break;
    case Flaechenart::radial:
        text = ROSETTE_TEXT("kern/entwurf", "Ring {ring}, Segment {segment} – radiale Fläche");
        break;
    case Flaechenart::grund:
        text =
            ROSETTE_TEXT("kern/entwurf", "Grund von Ring {ring} – der Boden zwischen den Flächen");
        break;
    }
    return eingesetzt(uebersetzt(sprache, text), werte);
}

} // namespace rosette

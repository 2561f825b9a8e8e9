#include "flaechentext.h"

namespace rosette {

std::string flaechenbeschreibung(const Flaechenort& ort) {
    const std::string ring = std::to_string(ort.ring);
    switch (ort.art) {
    case Flaechenart::tangential:
        return "Ring " + ring + ", Segment " + std::to_string(ort.segment) +
               " – tangentiale Fläche";
    case Flaechenart::radial:
        return "Ring " + ring + ", Segment " + std::to_string(ort.segment) + " – radiale Fläche";
    case Flaechenart::grund:
        break;
    }
    return "Grund von Ring " + ring + " – der Boden zwischen den Flächen";
}

} // namespace rosette

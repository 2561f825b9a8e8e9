/*
 * Joins ring and segment numbers, taken as given, with fixed German words to name a face or a
 * ring's base.
 */
#include "flaechenbezeichnung.h"

namespace rosette {

namespace {

const char* artbezeichnung(Flaechenart art) {
    switch (art) {
    case Flaechenart::tangential:
        return "tangentiale Fläche";
    case Flaechenart::radial:
        return "radiale Fläche";
    case Flaechenart::grund:
        return "Grund";
    }
    // Reached only by a value outside the three enumerators; the label then ends after its colon.
    return "";
}

} // namespace

std::string flaechenbezeichnung(const Flaechenort& ort) {
    return "Ring " + std::to_string(ort.ring) + ", Segment " + std::to_string(ort.segment) + ": " +
           artbezeichnung(ort.art);
}

std::string grundbezeichnung(int ring) {
    return "Grund von Ring " + std::to_string(ring) + " – der Boden zwischen den Flächen";
}

} // namespace rosette

/*
 * Turns a paper format, an orientation and a margin into a Seite, with A4 as the fallback of both
 * lookups.
 */
#include "seite.h"

#include <utility>

namespace rosette {

namespace {

// Portrait width and height in centimetres.
std::pair<double, double> papiermasse(Papierformat format) {
    switch (format) {
    case Papierformat::a3:
        return {29.7, 42.0};
    case Papierformat::usLetter:
        return {21.59, 27.94};
    case Papierformat::a4:
        break;
    }
    return {21.0, 29.7};
}

} // namespace

const char* papiername(Papierformat format) {
    switch (format) {
    case Papierformat::a3:
        return "A3";
    case Papierformat::usLetter:
        return "Letter";
    case Papierformat::a4:
        break;
    }
    return "A4";
}

Seite seite(Papierformat format, Ausrichtung ausrichtung, double rand) {
    auto [breite, hoehe] = papiermasse(format);
    if (ausrichtung == Ausrichtung::querformat) {
        std::swap(breite, hoehe);
    }
    // A4 landscape with rand 1 gives 29.7 × 21.0 and a printable area of 27.7 × 19.0; a rand too
    // large leaves a small or negative area, which pruefeSeite refuses.
    return {breite, hoehe, {rand, rand, breite - 2 * rand, hoehe - 2 * rand}};
}

} // namespace rosette

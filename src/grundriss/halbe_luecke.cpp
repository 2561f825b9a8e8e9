/*
 * Looks up half-gap widths in fixed steps, one by the exact ring count and one by the length of an
 * edge.
 */
#include "halbe_luecke.h"

namespace rosette {

std::optional<double> halbeLueckeRadial(double anzahlRinge) {
    if (anzahlRinge == 3 || anzahlRinge == 4) {
        return 0.015;
    }
    if (anzahlRinge == 5 || anzahlRinge == 6) {
        return 0.023;
    }
    if (anzahlRinge == 7 || anzahlRinge == 8) {
        return 0.032;
    }
    if (anzahlRinge == 9 || anzahlRinge == 10) {
        return 0.04;
    }
    // Whole counts outside 3 to 10 end here too, just as 4.5 does.
    return std::nullopt;
}

// The rows overlap at their ends; the first matching row wins, so 15 gets 0.08, not 0.05.
double halbeLueckeOberkante(double laenge) {
    if (laenge < 10) {
        return 0.15;
    }
    if (laenge >= 10 && laenge <= 15) {
        return 0.08;
    }
    if (laenge >= 15 && laenge <= 20) {
        return 0.05;
    }
    if (laenge >= 20 && laenge <= 30) {
        return 0.03;
    }
    if (laenge >= 30 && laenge <= 50) {
        return 0.02;
    }
    // Reached by lengths above 50.
    return 0.01;
}

} // namespace rosette

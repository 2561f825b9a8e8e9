/*
 * Converts lengths between centimetres and the chosen unit and writes them as text. Values stay in
 * centimetres until laengentext, which picks one of three forms: decimal centimetres, a reduced
 * fraction of an inch through bruch, or decimal inches. The functions share no state, so they can
 * be called in any order.
 */
#include "masseinheit.h"

#include "output/formatiere_zahl.h"

#include <cmath>

namespace rosette {

namespace {

constexpr int sechzehntel = 16;
// A length counts as a whole number of sixteenths within this many sixteenths: what turning
// centimetres into inches and back leaves over.
constexpr double bruchgenauigkeit = 1e-6;

// "1/4", "3", "1 3/8": whole inches and the reduced fraction of the sixteenths left over.
std::string bruch(long sechzehntelZoll) {
    const long ganz = sechzehntelZoll / sechzehntel;
    long zaehler = sechzehntelZoll % sechzehntel;
    long nenner = sechzehntel;
    // Halving both parts while the numerator is even reduces fully, since the denominator is a
    // power of two: 22 sixteenths give 1 whole and 6/16, which becomes "1 3/8". The zero test
    // keeps the loop from running forever.
    while (zaehler != 0 && zaehler % 2 == 0) {
        zaehler /= 2;
        nenner /= 2;
    }
    std::string text = ganz > 0 || zaehler == 0 ? std::to_string(ganz) : "";
    if (zaehler != 0) {
        text += (text.empty() ? "" : " ") + std::to_string(zaehler) + "/" + std::to_string(nenner);
    }
    return text;
}

} // namespace

const char* einheitsname(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? "zoll" : "cm";
}

double inZentimetern(double wert, Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? wert * zentimeterProZoll : wert;
}

double inEinheit(double zentimeter, Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? zentimeter / zentimeterProZoll : zentimeter;
}

const char* einheitszeichen(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? " in" : " cm";
}

std::string laengentext(double zentimeter, Masseinheit einheit) {
    if (einheit == Masseinheit::zentimeter) {
        return formatiereZahl(zentimeter, "0.0#") + einheitszeichen(einheit);
    }
    const double teile = zentimeter / zentimeterProZoll * sechzehntel;
    // Negative lengths go to the decimal form, because bruch expects a count of zero or more.
    // 0.635 cm is 4 sixteenths and gives "1/4 in"; 0.75 cm is about 4.72 and falls through to
    // "0.295 in".
    if (teile >= 0 && std::abs(teile - std::round(teile)) < bruchgenauigkeit) {
        return bruch(std::lround(teile)) + einheitszeichen(einheit);
    }
    return formatiereZahl(zentimeter / zentimeterProZoll, "0.0##") + einheitszeichen(einheit);
}

double pruefquadratSeite(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? 2 * zentimeterProZoll : 5.0;
}

} // namespace rosette

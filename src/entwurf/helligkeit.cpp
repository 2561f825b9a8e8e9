#include "helligkeit.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// sRGB's transfer curve and its inverse (IEC 61966-2-1), on 0 … 1.
double linear(double kanal) {
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

double kodiert(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// Relative luminance Y of the colour, white 1, with the Rec. 709 primaries of sRGB.
double leuchtdichte(const Farbe& f) {
    auto kanal = [](int wert) { return linear(std::clamp(wert, 0, 255) / 255.0); };
    return 0.2126 * kanal(f.rot) + 0.7152 * kanal(f.gruen) + 0.0722 * kanal(f.blau);
}

constexpr double epsilon = 216.0 / 24389.0; // (6/29)^3, where L*'s cube root takes over
constexpr double kappa = 24389.0 / 27.0;    // (29/3)^3, the slope of the linear part

} // namespace

double helligkeit(const Farbe& farbe) {
    const double y = leuchtdichte(farbe);
    return y > epsilon ? 116 * std::cbrt(y) - 16 : kappa * y;
}

Farbe grauVon(const Farbe& farbe) {
    const int grau = static_cast<int>(std::lround(255 * kodiert(leuchtdichte(farbe))));
    const int wert = std::clamp(grau, 0, 255);
    return {wert, wert, wert};
}

std::vector<Stoff> inGrau(std::vector<Stoff> stoffe) {
    for (Stoff& stoff : stoffe) {
        stoff.farbe = grauVon(stoff.farbe);
    }
    return stoffe;
}

} // namespace rosette

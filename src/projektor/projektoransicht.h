#pragma once

#include "bogenwahl/masseinheit.h"
#include "zeichnung/zeichnung.h"

#include <optional>

namespace rosette {

// A projector's picture on the surface: how many of its pixels make a centimetre there, and
// which point of the canvas (in centimetres) stands at the picture's top-left corner.
struct Projektoransicht {
    double pixelProZentimeter = 96 / zentimeterProZoll; // until calibrated: the screen at 96 dpi
    Zeichenpunkt links{0, 0};
    friend bool operator==(const Projektoransicht&, const Projektoransicht&) = default;
};

// The lengths a maker measures the calibration line in: 10 cm, or 4 in.
inline constexpr double kalibrierlaengeCm = 10;
inline constexpr double kalibrierlaengeZoll = 4 * zentimeterProZoll;

// The scale from two marks the maker dragged onto the ends of a line of `laenge` centimetres
// measured on the projected surface; none when they stand on one pixel.
std::optional<double> kalibriere(Zeichenpunkt marke1, Zeichenpunkt marke2, double laenge);

// Where a point of the canvas lands in the picture, in pixels.
Zeichenpunkt aufDemBild(const Projektoransicht& ansicht, Zeichenpunkt canvas);

// How far one step moves the view across a picture of `sichtbar` centimetres: what stays in
// view is `ueberlappung`, so that the maker finds the last lines again.
//
//   ├──── sichtbar ────┤
//                  ├ü┤├──── next ───┤
inline constexpr double projektorUeberlappung = 5; // centimetres
double schritt(double sichtbar, double ueberlappung = projektorUeberlappung);

// The view moved by whole steps across and down (negative: back), for a picture of that many
// pixels.
Projektoransicht verschoben(const Projektoransicht& ansicht, int schritteRechts, int schritteUnten,
                            double bildbreite, double bildhoehe);

} // namespace rosette

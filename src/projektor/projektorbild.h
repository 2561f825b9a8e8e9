#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"
#include "zeichnung/farbe.h"

namespace rosette {

// How the canvas is shown through a projector onto the fabric: light lines on black, so that
// only the lines throw light; thick enough to see on a textured cloth.
struct Projektorwahl {
    double linienbreite = 0.2; // centimetres on the projected surface
    Farbe linie{255, 255, 255};
    Farbe hintergrund{0, 0, 0};
    bool pruefquadrat = false; // the test square and the legend of the canvas
    bool rahmen = false;       // the calibration frame of 40 × 60 cm beside the templates
    friend bool operator==(const Projektorwahl&, const Projektorwahl&) = default;
};

// 1.5 pt, the width the projector PDF draws every line in.
inline constexpr double projektorPdfLinie = 1.5 / 72 * zentimeterProZoll;

// The calibration frame: 40 × 60 cm with a tick every 10 cm, which a maker measures on the
// projected surface to check the scale over the whole table.
inline constexpr double rahmenBreite = 40;
inline constexpr double rahmenHoehe = 60;
inline constexpr double rahmenTeilung = 10;

// The canvas (the templates side by side at 1:1, its test square and legend) redrawn for a
// projector: the background filled, every line and text in the chosen colour and width, no
// other fills; the test square and legend only if chosen, the frame beside the canvas if
// chosen. The sheet grows to hold the frame.
Blatt projektorbild(const Blatt& leinwand, const Projektorwahl& wahl);

} // namespace rosette

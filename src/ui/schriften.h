#pragma once

#include "steuerelemente.h"
#include "zeichnung/zeichenflaeche.h"

#include <QFont>
#include <QString>

namespace rosette {

// The window's fonts. The layout was made for "MS Sans Serif", which Linux does not have;
// Liberation Sans stands in. Sizes are fixed in pixels because the layout and the drawings
// count in pixels: a screen with another dot density must not push text out of its controls.
QFont fensterschrift();        // the window's default font, also the drawing's
QFont schrift(Schriftart art); // a control's font

// The window's font is fensterschriftPixel high (output/zeichenflaeche.h).
// Liberation Sans runs wider than "MS Sans Serif": at full width the longest field label
// needs 190 pixels of its 185. Five per cent narrower, every label fits with room to spare.
inline constexpr int fensterschriftBreite = 95;
inline constexpr int fettschriftPixel = 13; // 9.75 pt at 96 dots per inch

// The font the layout is set in, and the Debian package that brings it.
inline constexpr const char* vorgeseheneSchrift = "Liberation Sans";
inline constexpr const char* schriftpaket = "fonts-liberation2";

// `schrift` as it is where `text` fits into `breite` pixels; else narrowed, and where that is
// not enough made smaller, until it fits. The controls cannot grow, and a font that stands in
// for the intended one may run wider.
QFont passendeSchrift(const QFont& schrift, const QString& text, int breite);

// What the user is told when the intended font is not installed: which font stands in, or that
// none can show the texts, and how to mend it. Empty when the intended font is there.
QString schriftwarnung();

} // namespace rosette

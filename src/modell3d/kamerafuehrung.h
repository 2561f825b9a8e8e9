#pragma once

#include "modell3d/ansicht3d.h"

namespace rosette {

// How the hand moves the eye: a drag across the view turns the rosette about its axis, one
// down the view raises the eye towards looking straight down, the wheel zooms about the
// pointer, a drag with the middle or right button moves the rosette in the picture.
inline constexpr double gradJePixel = 0.5;
// The eye stays above the base: from below it would see the base's underside only.
inline constexpr double tiefsteNeigung = 0;
inline constexpr double hoechsteNeigung = 90;
inline constexpr double kleinsterBlickzoom = 0.25;
inline constexpr double groessterBlickzoom = 16;

// The view as it starts, and as "Startansicht" brings it back: the whole rosette, seen from
// 30 degrees above the horizontal.
Kamera startansicht();

// After a drag by (dx, dy) pixels, right and down.
Kamera gezogen(const Kamera& kamera, double dx, double dy);

// Zoomed by `faktor` about the pixel `um` of a picture of `breite` × `hoehe` pixels, which keeps
// showing the same point of the rosette; within kleinsterBlickzoom and groessterBlickzoom.
Kamera gezoomt(const Kamera& kamera, double faktor, Zeichenpunkt um, double breite, double hoehe);

// The rosette moved across the picture by (dx, dy) pixels, right and down.
Kamera verschoben(const Kamera& kamera, double dx, double dy);

} // namespace rosette

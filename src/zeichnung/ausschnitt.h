#pragma once

#include "zeichnung.h"

namespace rosette {

// How a drawing's plane stands in a view that zooms and pans: the plane's point p is shown at
// the view's pixel ursprung + massstab · p. The template overview, the 3D view and the big plan
// each keep one; a view knows only its pixels, and this is the one place that turns them into
// the plane's points and back.
struct Ausschnitt {
    double massstab = 1; // pixels of the view to one unit of the plane
    Zeichenpunkt ursprung;
    friend bool operator==(const Ausschnitt&, const Ausschnitt&) = default;
};

// How far a view zooms, in pixels to one unit of the plane.
struct Zoomgrenzen {
    double kleinster = 0;
    double groesster = 0;
};

// One notch of a mouse wheel (120 eighths of a degree), and one press of Ctrl++ or Ctrl+−,
// zooms by a quarter.
inline constexpr double zoomJeRaste = 1.25;
inline constexpr double achtelGradJeRaste = 120;

// The zoom factor of a turn of the wheel by `achtelGrad` eighths of a degree: a touchpad's
// finer steps zoom by their share of a notch, a turn towards the hand zooms out.
double radzoom(double achtelGrad);

// The view's pixel that shows the plane's point `p`, and the plane's point a pixel shows.
Zeichenpunkt imBild(const Ausschnitt& ausschnitt, Zeichenpunkt p);
Zeichenpunkt inEbene(const Ausschnitt& ausschnitt, Zeichenpunkt bildpunkt);

// `inhalt` (in the plane's units) shown at `massstab` with its centre in the middle of a view of
// `breite` × `hoehe` pixels.
Ausschnitt zentriert(const Rechteck& inhalt, double massstab, double breite, double hoehe);

// `inhalt` whole, centred and as large as it fits in a view of `breite` × `hoehe` pixels with
// `rand` pixels free on every side. A view too small for its margins, or an empty content,
// keeps the scale 1 and shows the content's centre in the middle.
Ausschnitt eingepasst(const Rechteck& inhalt, double breite, double hoehe, double rand);

// Zoomed by `faktor` about the view's pixel `um`, which keeps showing the same point of the
// plane; the scale stays within `grenzen`, so a zoom that meets a bound zooms only that far.
Ausschnitt gezoomt(const Ausschnitt& ausschnitt, Zeichenpunkt um, double faktor,
                   Zoomgrenzen grenzen);

// The plane moved by (dx, dy) pixels of the view, as a drag moves it.
Ausschnitt verschoben(const Ausschnitt& ausschnitt, double dx, double dy);

// The drawing of the plane as the view shows it, in the view's pixels: every point moved, the
// widths of lines and the sizes of texts kept in pixels at any zoom.
Zeichnung imBild(Zeichnung zeichnung, const Ausschnitt& ausschnitt);

} // namespace rosette

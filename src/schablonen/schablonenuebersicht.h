#pragma once

#include "schablone.h"
#include "zeichnung/zeichnung.h"

#include <string>
#include <vector>

namespace rosette {

// The colours of the two faces wherever a picture tells them apart.
inline constexpr Farbe tangentialflaeche{214, 228, 245};
inline constexpr Farbe radialflaeche{245, 230, 204};

// How the overview of the templates stands in its view: laid out in rows of `spalten`
// templates, with room around each for its labels as they measure at `bezug` pixels to the
// centimetre, shown at `massstab` pixels to the centimetre with the layout's top-left corner at
// `ursprung` (pixels of the view). `einpassmassstab` is the scale that showed everything
// whole; the zoom is bounded by it.
struct Uebersichtsansicht {
    int spalten = 1;
    double bezug = 0;
    double massstab = 1;
    Zeichenpunkt ursprung;
    double einpassmassstab = 1;
    friend bool operator==(const Uebersichtsansicht&, const Uebersichtsansicht&) = default;
};

// The zoom reaches from the fitted scale, below which the headings would run into the
// templates and nothing more would come into view, to 64 times it, where the corner numbers
// of a sliver-thin face stand apart.
inline constexpr double kleinsterZoom = 1;
inline constexpr double groessterZoom = 64;

// Every template whole in a view of `breite` × `hoehe` pixels, centred, in the number of
// columns that shows them largest, with room for its heading and its corner numbers as
// `messer` measures them in the view's font.
Uebersichtsansicht eingepassteAnsicht(const std::vector<Schablone>& schablonen, double breite,
                                      double hoehe, const Textmesser& messer);

// Zoomed by `faktor` about the view point `um`, which stays where it is; the scale stays
// within the zoom's bounds.
Uebersichtsansicht gezoomt(const Uebersichtsansicht& ansicht, Zeichenpunkt um, double faktor);

// Moved by (dx, dy) pixels.
Uebersichtsansicht verschoben(const Uebersichtsansicht& ansicht, double dx, double dy);

// The templates side by side at one scale, in pixels of the view, with y growing downwards:
// every template's two faces filled, its outline and its fold line from corner 1 to 4, its
// corner numbers outside its corners and above it its ring number and its width × height in
// centimetres. Lines and texts keep their size in pixels at any zoom; `messer` measures the
// texts in the view's font, as for the fitting.
Zeichnung schablonenuebersicht(const std::vector<Schablone>& schablonen,
                               const Uebersichtsansicht& ansicht, const Textmesser& messer);

// A view without templates shows why: one line in the middle of the view.
Zeichnung uebersichtshinweis(std::string hinweis, double breite, double hoehe);

} // namespace rosette

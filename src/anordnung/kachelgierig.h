#pragma once

#include "auftrag.h"
#include "einheit.h"
#include "ergebnis.h"
#include "gierig.h"
#include "streifen.h"

#include <optional>
#include <vector>

namespace rosette::ganzzahlig {

// The page grid of a canvas as the layout sees it: page (r, s) covers x from s · schrittX to
// s · schrittX + breite and y likewise, in centimetres; the canvas's edge lies `rand` outside
// the strip the pieces are laid on.
struct Raster {
    double breite = 0;
    double hoehe = 0;
    double schrittX = 0;
    double schrittY = 0;
    double rand = 0;
    int spalten = 0;
};

// Lays the units one by one, each where it brings the fewest pages into print that no piece
// laid before reaches, then as high and as far left as it goes: the corners of its free
// positions and the points where its edge meets a page's edge are tried. The strip is the
// canvas less its edge. None when the caller stops it.
std::optional<std::vector<Streifen::Gelegt>>
legeAufKacheln(const std::vector<const Einheit*>& folge, const Raster& raster, Streifen& streifen,
               Fortschritt& fortschritt);

} // namespace rosette::ganzzahlig

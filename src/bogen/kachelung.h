#pragma once

#include "blatt.h"
#include "polygone.h"

#include <vector>

namespace rosette {

// Neighbouring tiles share this strip, in centimetres, so they can be laid over each other.
inline constexpr double ueberlappung = 1.0;

// The part of a drawing that one tile shows, in the drawing's own coordinates.
struct Kachelfenster {
    int reihe = 1;
    int spalte = 1;
    Rechteck ausschnitt;
};

// Windows of the field's size that cover `umfang`, row by row, neighbours overlapping by
// `ueberlappung`, the whole grid centred on `umfang`.
std::vector<Kachelfenster> kachelraster(const Rechteck& umfang, double feldbreite,
                                        double feldhoehe);

// The windows that share some area with the filled polygons.
std::vector<Kachelfenster> belegteKacheln(const std::vector<Kachelfenster>& raster,
                                          const std::vector<Polygon>& flaechen);

// The strips where neighbouring windows overlap, in the drawing's coordinates.
std::vector<Rechteck> ueberlappungen(const std::vector<Kachelfenster>& kacheln);

// Crosses and strip edges in the overlap of every two neighbouring windows, in the drawing's
// coordinates, so that each appears at the same place of the template on both tiles.
Zeichnung passmarken(const std::vector<Kachelfenster>& kacheln);

} // namespace rosette

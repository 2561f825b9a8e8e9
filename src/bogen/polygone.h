#pragma once

#include "blatt/blatt.h"
#include "geometrie/clipperanbindung.h"
#include "geometrie/polygon.h"

#include <vector>

namespace rosette {

// Whether the rectangle and the filled polygons share any area.
bool ueberlappt(const std::vector<Polygon>& flaechen, const Rechteck& rechteck);

// The pieces of the line inside the rectangle; a line wholly inside is kept as it is.
std::vector<Linienzug> beschneide(const Linienzug& linie, const Rechteck& rechteck);

// The smallest rectangle around the points.
Rechteck umgebendesRechteck(const std::vector<Polygon>& polygone);

} // namespace rosette

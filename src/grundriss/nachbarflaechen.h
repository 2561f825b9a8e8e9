#pragma once

#include "grundriss_flaechen.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace rosette {

// Two faces of a plan that meet along a line, by their places in the list of faces, the
// smaller first. Faces that touch at a point only are no neighbours: a seam joins them nowhere.
using Nachbarpaar = std::pair<std::size_t, std::size_t>;

// Every pair of faces whose outlines share a stretch longer than `toleranz` (centimetres), in
// ascending order. Outlines count as one where they lie within `toleranz` of each other, so the
// same edge drawn twice, or a corner of one face on an edge of the other, still joins them.
std::vector<Nachbarpaar> nachbarflaechen(const std::vector<Flaeche>& flaechen, double toleranz);

} // namespace rosette

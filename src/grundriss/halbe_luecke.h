#pragma once

#include <optional>

namespace rosette {

// Half the gap of a radial edge, by ring count; none for a fractional count, which then keeps
// the half-gap the last upper edge used.
std::optional<double> halbeLueckeRadial(double anzahlRinge);

// Half the gap of an upper edge, by its length in pixels: the shorter the edge, the wider.
double halbeLueckeOberkante(double laenge);

} // namespace rosette

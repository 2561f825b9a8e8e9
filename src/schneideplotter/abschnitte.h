#pragma once

#include "anordnung/ebene.h"

#include <vector>

namespace rosette {

// A part of a layout that goes on one mat or one page: the pieces (indices into the layout's
// boxes) and how far down the strip it begins.
struct Abschnitt {
    double oben = 0;
    std::vector<std::size_t> teile;
};

// Cuts a layout on an endless strip into pieces of at most `laenge`: each part takes, from the
// highest piece left on, every piece that ends within its length. The pieces keep their places
// towards each other, so none comes closer to another than on the strip. Every box must be at
// most `laenge` high.
//
//   strip   ┌──────┐      part 1: every box ending above oben + laenge
//           │ ▭ ▭  │ ─┐
//           │  ▭ ▭ │  ┘   part 2: from the highest box left on
//           │ ▭    │
std::vector<Abschnitt> inAbschnitte(const std::vector<Kasten>& kaesten, double laenge);

} // namespace rosette

#pragma once

#include "faerbung.h"

#include <cstdint>
#include <vector>

namespace rosette {

// What "Zufällig färben" draws from and where: the fabrics (places in the palette) it picks
// among, the ring it colours (0: every ring of the rosette), and the repeat it keeps: with a
// repeat of k, segment s and segment s + k show the same fabrics, so that the ring keeps a
// k-segment symmetry (1: every segment alike); 0 draws every segment on its own.
struct Zufallswahl {
    std::vector<int> stoffe;
    int ring = 0;
    int wiederholung = 0;
    friend bool operator==(const Zufallswahl&, const Zufallswahl&) = default;
};

// The colouring with the tangential and the radial faces in the scope filled at random from the
// chosen fabrics, each face drawn on its own; the base and the rings outside the scope keep what
// they had. `ringe` is the number of rings the rosette has. The same `saat` draws the same
// colouring on every machine. With no fabric to draw from nothing changes. Normalised.
Faerbung zufaelligGefaerbt(const Faerbung& faerbung, const Zufallswahl& wahl, int ringe,
                           std::uint64_t saat);

} // namespace rosette

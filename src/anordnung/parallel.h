#pragma once

#include "auftrag.h"

#include <cstddef>
#include <functional>

namespace rosette {

// The threads a layout uses when its caller leaves the choice: its plans are independent, and
// more than this many rarely find work on the machines makers use.
inline constexpr int hoechstensFaeden = 4;

// How many threads the caller's Steuerung allows: its own number, else the machine's cores, at
// most hoechstensFaeden.
int faedenFuer(const Steuerung& steuerung);

// Runs aufgabe(i) for every i below `anzahl`, each once, on up to `faeden` threads, the
// calling one among them, and returns when all have ended. What a task computes must depend on
// its index alone, so that the results are the same in any number of threads. The first
// exception a task throws is thrown again here, once every thread has ended.
void parallel(std::size_t anzahl, int faeden, const std::function<void(std::size_t)>& aufgabe);

} // namespace rosette

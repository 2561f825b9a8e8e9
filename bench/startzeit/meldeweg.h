#pragma once

#include <cstdlib>
#include <string>

namespace rosette::startzeit {

// The environment variable the measuring program hands the pipe's file descriptor in: the
// program starts without arguments, as a maker starts it (an argument is a design to open).
inline constexpr const char* meldewegVariable = "ROSETTE_STARTZEIT_MELDEWEG";

inline int meldeweg() {
    const char* wert = std::getenv(meldewegVariable);
    return wert ? std::stoi(wert) : -1;
}

} // namespace rosette::startzeit

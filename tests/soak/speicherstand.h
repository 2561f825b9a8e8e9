#pragma once

#include <cstddef>

namespace rosette::test {

// The process's memory at one moment, in bytes.
struct Speicherstand {
    std::size_t resident = 0; // resident set now (/proc/self/statm)
    std::size_t spitze = 0;   // highest resident set so far (VmHWM)
    std::size_t heap = 0;     // bytes handed out by the allocator and not yet freed
};

Speicherstand speicherstand();

// True when built with AddressSanitizer: its quarantine holds freed blocks back for a while,
// so the resident set grows by design and only the live heap says whether memory is kept.
bool mitAddressSanitizer();

} // namespace rosette::test

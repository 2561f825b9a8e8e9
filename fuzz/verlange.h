#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace rosette::fuzz {

// Ends the run the way the fuzzer records a finding: a broken promise is a crash with the
// promise named on stderr, and libFuzzer keeps the input that caused it.
inline void verlange(bool erfuellt, std::string_view versprechen) {
    if (!erfuellt) {
        std::fprintf(stderr, "Befund: %.*s\n", static_cast<int>(versprechen.size()),
                     versprechen.data());
        std::abort();
    }
}

} // namespace rosette::fuzz

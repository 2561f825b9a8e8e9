#include "nahtstellen.h"

#include <algorithm>

namespace rosette {

// Outer segment k's seam (k from 0) lies p = (1 - q) / 2 + q k inner segments after corner 2 of
// the inner ring's first segment, q = n / n', on inner segment floor(p) at the fraction
// 1 - (p - floor(p)) from its corner 1. As one fraction, p = ((n' - n) + 2 k n) / (2 n'), which
// keeps the segment and the fraction exact: the numerator is odd for n = 6 i, n' = 6 (i + 1),
// so no seam falls on a fold.
std::vector<std::vector<double>> nahtanteile(int innenSegmente, int aussenSegmente) {
    std::vector<std::vector<double>> anteile(static_cast<std::size_t>(innenSegmente));
    const long nenner = 2L * aussenSegmente;
    for (long k = 0; k < aussenSegmente; ++k) {
        const long zaehler = (aussenSegmente - innenSegmente) + 2 * k * innenSegmente;
        const auto segment = static_cast<std::size_t>(zaehler / nenner);
        anteile[segment].push_back(static_cast<double>(nenner - zaehler % nenner) / nenner);
    }
    for (auto& stellen : anteile) {
        std::sort(stellen.begin(), stellen.end());
    }
    return anteile;
}

} // namespace rosette

#include "nahtstellen.h"

#include <algorithm>

namespace rosette {

// Outer segment k's seam (k from 0) lies p = (1 - q) / 2 + q k inner segments after corner 2 of
// the inner ring's first segment, q = n / n', on inner segment floor(p) at the fraction
// 1 - (p - floor(p)) from its corner 1. As one fraction, p = ((n' - n) + 2 k n) / (2 n'), which
// keeps the segment and the fraction exact: the numerator is odd for n = 6 i, n' = 6 (i + 1),
// so no seam falls on a fold.
Naht naht(int innenSegmente, int aussenSegmente, int aussenSegment) {
    const long nenner = 2L * aussenSegmente;
    const long zaehler = (aussenSegmente - innenSegmente) + 2L * aussenSegment * innenSegmente;
    return {static_cast<int>(zaehler / nenner),
            static_cast<double>(nenner - zaehler % nenner) / nenner};
}

std::vector<std::vector<double>> nahtanteile(int innenSegmente, int aussenSegmente) {
    std::vector<std::vector<double>> anteile(static_cast<std::size_t>(innenSegmente));
    for (int k = 0; k < aussenSegmente; ++k) {
        const Naht n = naht(innenSegmente, aussenSegmente, k);
        anteile[static_cast<std::size_t>(n.segment)].push_back(n.anteil);
    }
    for (auto& stellen : anteile) {
        std::sort(stellen.begin(), stellen.end());
    }
    return anteile;
}

} // namespace rosette

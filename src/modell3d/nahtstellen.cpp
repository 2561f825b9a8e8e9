#include "nahtstellen.h"

namespace rosette {

// Outer segment k's seam lies p = (1 - q) / 2 + q k inner segments after the first inner
// corner 1, q = n / n'. As one fraction, p = ((n' - n) + 2 k n) / (2 n'), which keeps the
// segment and the fraction exact: the numerator is odd for n = 6 i, n' = 6 (i + 1), so no seam
// falls on a fold.
Nahtstelle nahtstelle(int innenSegmente, int aussenSegmente, int aussenSegment) {
    const long nenner = 2L * aussenSegmente;
    const long zaehler = (aussenSegmente - innenSegmente) + 2L * aussenSegment * innenSegmente;
    return {static_cast<int>(zaehler / nenner), static_cast<double>(zaehler % nenner) / nenner};
}

std::vector<std::vector<double>> nahtanteile(int innenSegmente, int aussenSegmente) {
    std::vector<std::vector<double>> anteile(static_cast<std::size_t>(innenSegmente));
    for (int k = 0; k < aussenSegmente; ++k) {
        const Nahtstelle stelle = nahtstelle(innenSegmente, aussenSegmente, k);
        anteile[static_cast<std::size_t>(stelle.segment)].push_back(stelle.anteil);
    }
    return anteile;
}

} // namespace rosette

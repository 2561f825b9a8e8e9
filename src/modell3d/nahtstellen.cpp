#include "nahtstellen.h"

namespace rosette {

// Outer segment k's seam lies p = (1 - q) / 2 + q k inner segments after the first inner
// corner 1, q = n / n'. As one fraction, p = ((n' - n) + 2 k n) / (2 n'), which keeps the
// segment and the fraction exact: the numerator is odd for n = 6 i, n' = 6 (i + 1), so no seam
// falls on a fold.
std::vector<std::vector<double>> nahtanteile(int innenSegmente, int aussenSegmente) {
    std::vector<std::vector<double>> anteile(static_cast<std::size_t>(innenSegmente));
    const long nenner = 2L * aussenSegmente;
    for (long k = 0; k < aussenSegmente; ++k) {
        const long zaehler = (aussenSegmente - innenSegmente) + 2 * k * innenSegmente;
        const auto segment = static_cast<std::size_t>(zaehler / nenner);
        anteile[segment].push_back(static_cast<double>(zaehler % nenner) / nenner);
    }
    return anteile;
}

} // namespace rosette

/*
 * Builds the lists of turns a piece may take, evenly stepped or along the grainline.
 */
#include "drehungen.h"

#include <cmath>
#include <stdexcept>

namespace rosette {

std::vector<double> drehungenInSchritten(double schritt) {
    const double anzahl = 360 / schritt;
    if (!(schritt > 0) || std::abs(anzahl - std::round(anzahl)) > 1e-9) {
        throw std::invalid_argument("turn step must divide 360 degrees");
    }
    std::vector<double> grad;
    // Multiplying the index keeps rounding errors from adding up; a step of 90 gives 0, 90, 180,
    // 270.
    for (int i = 0; i < static_cast<int>(std::round(anzahl)); ++i) {
        grad.push_back(i * schritt);
    }
    return grad;
}

std::vector<double> drehungenImFadenlauf() {
    return {0, 180};
}

} // namespace rosette

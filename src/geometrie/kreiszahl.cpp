/*
 * Derives pi from the arctangent and both angle factors from pi.
 */
#include "kreiszahl.h"

#include <cmath>

namespace rosette {

double pi() {
    return 4 * std::atan(1.0);
}

double kappa() {
    return 180 / pi();
}

double gradZuBogen() {
    return pi() / 180;
}

} // namespace rosette

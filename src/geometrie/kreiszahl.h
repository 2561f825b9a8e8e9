#pragma once

namespace rosette {

// pi as the program takes it, 4 * arctan 1.
double pi();

// kappa = 180 / pi, degrees per radian: the templates divide an angle in degrees by it before a
// sine, cosine or tangent, and the plan view turns radians into degrees with it.
double kappa();

// pi / 180, radians per degree: the plan view multiplies an angle in degrees by it, where the
// templates divide by kappa; the two differ in the last digit.
double gradZuBogen();

} // namespace rosette

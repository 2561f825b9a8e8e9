#pragma once

namespace rosette {

// How the plan shows the rings: as the plan view is specified, each ring turned by the plan's
// own rule (phi_g = phi_g-1 + sigma_g / 2), which from ring 2 on puts a colour up to half a
// segment away from where the seam table sews it; or "wie genäht", each ring turned to where
// the seam table sews it, so that a pattern lined up across the rings in the plan is lined up
// in the sewn rosette. The specified drawing is the default and stays exact.
struct Grundrissansicht {
    bool wieGenaeht = false;
    friend bool operator==(const Grundrissansicht&, const Grundrissansicht&) = default;
};

} // namespace rosette

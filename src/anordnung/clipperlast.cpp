#include "clipperlast.h"

namespace rosette::ganzzahlig {

void Clipperlast::nimm(const Polygon& p) {
    const std::size_t n = p.size();
    ecken_ += n;
    // A corner no lower than the one before it and lower than the one after it, so that a
    // flat bottom counts once.
    for (std::size_t i = 0; i < n; ++i) {
        const cInt vor = p[(i + n - 1) % n].Y;
        const cInt nach = p[(i + 1) % n].Y;
        if (p[i].Y <= vor && p[i].Y < nach) {
            ++tiefpunkte_;
        }
    }
}

} // namespace rosette::ganzzahlig

#include "ergebnis.h"

#include "auftrag.h"

#include <cmath>

namespace rosette {

Umriss platziert(const Umriss& umriss, const Platzierung& platzierung) {
    Umriss r;
    r.reserve(umriss.size());
    for (const Ebenenpunkt& p : umriss) {
        const Ebenenpunkt q = gedreht(p, platzierung.drehung);
        r.push_back({q.x + platzierung.verschiebung.x, q.y + platzierung.verschiebung.y});
    }
    return r;
}

const Umriss& umrissIn(const Teil& teil, double drehung) {
    // Turns come back from a layout as they were asked for, or normalised to 0 … 360.
    constexpr double gleich = 1e-9;
    for (const Teillage& l : teil.lagen) {
        const double u = std::abs(std::fmod(l.drehung - drehung, 360.0));
        if (u < gleich || u > 360 - gleich) {
            return l.umriss;
        }
    }
    return teil.umriss;
}

} // namespace rosette

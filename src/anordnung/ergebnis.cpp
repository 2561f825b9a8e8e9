#include "ergebnis.h"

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

} // namespace rosette

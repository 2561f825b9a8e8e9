#include "kamerafuehrung.h"

#include <algorithm>
#include <cmath>

namespace rosette {

Kamera startansicht() {
    return Kamera{};
}

Kamera gezogen(const Kamera& kamera, double dx, double dy) {
    Kamera k = kamera;
    // Kept within one turn either way, so that a long drag round and round stays exact.
    k.drehung = std::remainder(k.drehung + dx * gradJePixel, 360.0);
    k.neigung = std::clamp(k.neigung + dy * gradJePixel, tiefsteNeigung, hoechsteNeigung);
    return k;
}

Kamera gezoomt(const Kamera& kamera, double faktor) {
    Kamera k = kamera;
    k.zoom = std::clamp(k.zoom * faktor, kleinsterBlickzoom, groessterBlickzoom);
    return k;
}

} // namespace rosette

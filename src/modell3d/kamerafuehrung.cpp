#include "kamerafuehrung.h"

#include "zeichnung/ausschnitt.h"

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

// The picture shows the rosette's centre at the middle moved by `versatz`, at a scale `zoom` times
// the one that fits it: the view's one zoom about a point, in units of the fitted scale.
Kamera gezoomt(const Kamera& kamera, double faktor, Zeichenpunkt um, double breite, double hoehe) {
    const Zeichenpunkt mitte{breite / 2, hoehe / 2};
    const Ausschnitt vorher{kamera.zoom, {mitte.x + kamera.versatz.x, mitte.y + kamera.versatz.y}};
    const Ausschnitt nachher =
        gezoomt(vorher, um, faktor, {kleinsterBlickzoom, groessterBlickzoom});
    Kamera k = kamera;
    k.zoom = nachher.massstab;
    k.versatz = {nachher.ursprung.x - mitte.x, nachher.ursprung.y - mitte.y};
    return k;
}

Kamera verschoben(const Kamera& kamera, double dx, double dy) {
    Kamera k = kamera;
    k.versatz = {kamera.versatz.x + dx, kamera.versatz.y + dy};
    return k;
}

} // namespace rosette

#include "bildlage.h"

#include "eingabe/kreiszahl.h"

#include <cmath>

namespace rosette {

Zeichenpunkt angewandt(const Bildlage& lage, Zeichenpunkt p) {
    return {lage.xx * p.x + lage.xy * p.y + lage.dx, lage.yx * p.x + lage.yy * p.y + lage.dy};
}

Bildlage abgebildet(const Bildlage& lage,
                    const std::function<Zeichenpunkt(Zeichenpunkt)>& abbildung) {
    const Zeichenpunkt o = abbildung(angewandt(lage, {0, 0}));
    const Zeichenpunkt x = abbildung(angewandt(lage, {1, 0}));
    const Zeichenpunkt y = abbildung(angewandt(lage, {0, 1}));
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

Bildlage bildlage(const Fadenlage& faden, double drehung) {
    const double w = drehung * gradZuBogen();
    const double c = std::cos(w);
    const double s = std::sin(w);
    // Up the picture and to its right, turned clockwise on a drawing whose y grows downwards.
    const Zeichenpunkt hoch{c * faden.richtung.x - s * faden.richtung.y,
                            s * faden.richtung.x + c * faden.richtung.y};
    const Zeichenpunkt rechts{-hoch.y, hoch.x};
    const double m = faden.massstab;
    // A step down the picture (its y) goes against `hoch`.
    return {m * rechts.x, m * rechts.y, -m * hoch.x, -m * hoch.y, faden.anfang.x, faden.anfang.y};
}

} // namespace rosette

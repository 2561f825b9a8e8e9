/*
 * Works out how a plane is scaled and shifted into a view. All of it rests on one relation, pixel
 * = ursprung + massstab · point: imBild applies it, inEbene solves it for the point, and
 * zentriert, eingepasst, gezoomt and verschoben each return a new Ausschnitt.
 */
#include "ausschnitt.h"

#include <algorithm>
#include <cmath>

namespace rosette {

double radzoom(double achtelGrad) {
    return std::pow(zoomJeRaste, achtelGrad / achtelGradJeRaste);
}

Zeichenpunkt imBild(const Ausschnitt& a, Zeichenpunkt p) {
    return {a.ursprung.x + a.massstab * p.x, a.ursprung.y + a.massstab * p.y};
}

Zeichenpunkt inEbene(const Ausschnitt& a, Zeichenpunkt bildpunkt) {
    return {(bildpunkt.x - a.ursprung.x) / a.massstab, (bildpunkt.y - a.ursprung.y) / a.massstab};
}

Ausschnitt zentriert(const Rechteck& inhalt, double massstab, double breite, double hoehe) {
    const double mitteX = inhalt.links + inhalt.breite / 2;
    const double mitteY = inhalt.oben + inhalt.hoehe / 2;
    // Content of 100 × 50 from (0, 0) at scale 2 in a view of 400 × 300 gets its origin at (100,
    // 100).
    return {massstab, {breite / 2 - massstab * mitteX, hoehe / 2 - massstab * mitteY}};
}

Ausschnitt eingepasst(const Rechteck& inhalt, double breite, double hoehe, double rand) {
    // The tighter direction decides: 100 × 50 in 420 × 320 with a margin of 10 gives min(4, 6) =
    // 4.
    const double frei =
        std::min((breite - 2 * rand) / inhalt.breite, (hoehe - 2 * rand) / inhalt.hoehe);
    // Also false for NaN: an empty content divides zero by zero.
    const bool passt = std::isfinite(frei) && frei > 0;
    return zentriert(inhalt, passt ? frei : 1, breite, hoehe);
}

// The plane's point under `um` before, m = (um - u) / s, is under it after: u' = um - s' · m.
Ausschnitt gezoomt(const Ausschnitt& a, Zeichenpunkt um, double faktor, Zoomgrenzen grenzen) {
    const double massstab = std::clamp(a.massstab * faktor, grenzen.kleinster, grenzen.groesster);
    // The ratio left after clamping: at scale 8 with an upper bound of 9, a factor of 1.25 becomes
    // 1.125. With `faktor` itself the point under `um` would drift at a bound.
    const double wirklich = massstab / a.massstab;
    return {massstab,
            {um.x - wirklich * (um.x - a.ursprung.x), um.y - wirklich * (um.y - a.ursprung.y)}};
}

Ausschnitt verschoben(const Ausschnitt& a, double dx, double dy) {
    return {a.massstab, {a.ursprung.x + dx, a.ursprung.y + dy}};
}

Zeichnung imBild(Zeichnung zeichnung, const Ausschnitt& ausschnitt) {
    bildeAb(zeichnung, [&](Zeichenpunkt p) { return imBild(ausschnitt, p); });
    return zeichnung;
}

} // namespace rosette

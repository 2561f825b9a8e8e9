#include "schablone.h"

#include <cmath>

namespace rosette {

namespace {

// Angles in degrees enter the trigonometric functions divided by kappa = 180 / pi.
struct Winkel {
    double kappa = rosette::kappa();
    double sinTang, cosTang, sinRad, cosRad;
    explicit Winkel(const Eingabedaten& d)
        : sinTang(std::sin(d.winkelTang / kappa)), cosTang(std::cos(d.winkelTang / kappa)),
          sinRad(std::sin(d.winkelRad / kappa)), cosRad(std::cos(d.winkelRad / kappa)) {}
};

double quadrat(double x) {
    return x * x;
}

// The tangential face: corners 2 and 3 from the lower edge c, the height s and the upper edge e.
// The three roundings to single precision are part of the computation and must stay where
// they are: d, q, u and the product d * d.
void tangentialflaeche(Schablone& t, const Eingabedaten& daten, const Winkel& w) {
    const double c = t.unterkante;
    const double e = t.oberkante;
    const double s = t.hoehe;
    const Punkt p2{w.cosRad * c, w.sinRad * (-c)};
    const Punkt p4{0, s};
    const float d = static_cast<float>(std::sqrt(quadrat(p2.x - p4.x) + quadrat(p2.y - p4.y)));
    const float q = static_cast<float>((std::sin((90 + daten.winkelRad) / w.kappa) * s) / d);
    const double beta = w.kappa * std::atan(q / std::sqrt(1 - q * static_cast<double>(q)));
    const float dd = d * d;
    const float u = static_cast<float>(((((dd) + s * s) - e * e) / d) / s / 2);
    const double gamma =
        w.kappa * (pi() / 2 - std::atan(u / std::sqrt(1 - u * static_cast<double>(u))));
    const double delta = ((daten.winkelRad + beta) + gamma) - 90;
    t.ecken[1] = p2;
    t.ecken[2] = {p2.x + std::sin(delta / w.kappa) * s, p2.y + std::cos(delta / w.kappa) * s};
    t.ecken[3] = p4;
}

// The radial face: corner 6 falls away at the tangential tilt; corner 5 stands on it, for
// ring 1 perpendicular by hM, for later rings vertically by the inner ring's face height.
void radialflaeche(Schablone& t, const Eingabedaten& daten, const Winkel& w, double breite,
                   double hoeheInnen) {
    const Punkt p6{w.cosTang * (-breite), w.sinTang * (-breite)};
    if (t.ring == 1) {
        t.ecken[4] = {p6.x - w.sinTang * daten.hoeheMitte, p6.y + w.cosTang * daten.hoeheMitte};
    } else {
        t.ecken[4] = {p6.x, p6.y + hoeheInnen};
    }
    t.ecken[5] = p6;
}

} // namespace

std::vector<Schablone> berechneSchablonen(const Eingabedaten& daten, const Ringteilung& teilung) {
    const Winkel w(daten);
    std::vector<Schablone> schablonen;
    double s = teilung.hoeheSchabloneMitte;
    double r = 0;
    for (int i = 1; i <= teilung.ringe; ++i) {
        Schablone t;
        t.ring = i;
        r = r + teilung.breite[i];
        const double n = teilung.segmente[i];
        t.unterkante = (2 * (pi() * r)) / n;
        const double hoeheInnen = s;
        s = hoeheSchablone(teilung, r);
        t.hoehe = s;
        t.oberkante = (2 * (pi() * (r + w.sinTang * s))) / n;
        tangentialflaeche(t, daten, w);
        radialflaeche(t, daten, w, teilung.breite[i], hoeheInnen);
        schablonen.push_back(t);
    }
    return schablonen;
}

} // namespace rosette

#include "grundriss.h"

#include "grundriss_masse.h"
#include "halbe_luecke.h"
#include "output/aufzeichnung.h"
#include "planpunkt.h"

#include <cmath>

namespace rosette {

namespace {

constexpr double mitteX = grundrissMitte.x;
constexpr double mitteY = grundrissMitte.y;
constexpr Farbe schwarz{};

// The state one drawing carries from edge to edge.
struct Zeichenlauf {
    Zeichenflaeche& flaeche;
    const GrundrissWerte& werte;
    // Radial and upper edges share this one half-gap: for a fractional ring count the radial
    // edge keeps whatever the last upper edge set, zero before the first.
    double halbeLuecke = 0;
};

// The four angles of one segment, in radians.
struct Segmentwinkel {
    double a0 = 0;
    double a2 = 0;
    double a3 = 0;
    double a4 = 0;
};

// The corners of one segment seen from above, in centimetres.
struct Segmentpunkte {
    Planpunkt p1, p2, p3, p4;
};

Planpunkt imFenster(const GrundrissWerte& werte, Planpunkt p) {
    return {werte.massstab * p.x + mitteX, werte.massstab * p.y + mitteY};
}

void linie(Zeichenflaeche& flaeche, Planpunkt von, Planpunkt bis) {
    flaeche.linie(static_cast<float>(von.x), static_cast<float>(von.y), static_cast<float>(bis.x),
                  static_cast<float>(bis.y), schwarz);
}

Planpunkt aufKreis(double winkel, double radius) {
    return {mitteX + std::cos(winkel) * radius, mitteY + std::sin(winkel) * radius};
}

// The edge from von to bis in two pieces; the gap of twice halbeLuecke is centred at the
// fraction mitte of the way from bis to von.
void lueckenlinie(Zeichenflaeche& flaeche, Planpunkt von, Planpunkt bis, double mitte,
                  double halbeLuecke) {
    const double dx = von.x - bis.x;
    const double dy = von.y - bis.y;
    linie(flaeche, von, {bis.x + (mitte + halbeLuecke) * dx, bis.y + (mitte + halbeLuecke) * dy});
    linie(flaeche, {bis.x + (mitte - halbeLuecke) * dx, bis.y + (mitte - halbeLuecke) * dy}, bis);
}

void zeichneKreis(Zeichenflaeche& flaeche, double radius) {
    const double k2 = gradZuBogen();
    for (int a = 4; a <= 360; a += 4) {
        linie(flaeche, aufKreis(k2 * (a - 4), radius), aufKreis(k2 * a, radius));
    }
}

Segmentwinkel segmentwinkel(const GrundrissRing& ring, int j) {
    const float sigma = ring.segmentwinkel;
    // a0 and a4 are held in single precision; a2 and a3 are double.
    const float a0 = radialwinkel(ring, j);
    const float a4 = a0 - sigma;
    const double a2 = a0 - ring.drehung;
    const double a3 = a2 + sigma;
    const double k2 = gradZuBogen();
    return {k2 * a0, k2 * a2, k2 * a3, k2 * a4};
}

Segmentpunkte segmentpunkte(const GrundrissRing& ring, double innen, const Segmentwinkel& w) {
    const double f = ring.schrumpfung;
    const double r = ring.radius;
    const double rho = ring.planradius;
    return {{std::cos(w.a0) * rho, std::sin(w.a0) * rho},
            {f * (std::cos(w.a0) * innen), f * (std::sin(w.a0) * innen)},
            {std::cos(w.a2) * r, std::sin(w.a2) * r},
            {f * (std::cos(w.a2) * innen), f * (std::sin(w.a2) * innen)}};
}

void zeichneRadialkante(Zeichenlauf& lauf, int ring, const Segmentpunkte& p) {
    if (const auto d = halbeLueckeRadial(lauf.werte.anzahlRinge)) {
        lauf.halbeLuecke = *d;
    }
    const float mitte = ring == 1 ? 0.9f : 0.8f;
    lueckenlinie(lauf.flaeche, imFenster(lauf.werte, p.p1), imFenster(lauf.werte, p.p2), mitte,
                 lauf.halbeLuecke);
}

Planpunkt endpunktA(double innen, const Segmentwinkel& w) {
    // Only y is rounded to single precision.
    return {std::cos(w.a4) * innen, static_cast<float>(std::sin(w.a4) * innen)};
}

Planpunkt endpunktB(double rho, double innen, const Segmentwinkel& w, const Segmentpunkte& p) {
    const double l3 = std::sqrt(p.p3.x * p.p3.x + p.p3.y * p.p3.y);
    const double dx = p.p3.x - p.p1.x;
    const double dy = p.p3.y - p.p1.y;
    const double l13 = std::sqrt(dx * dx + dy * dy);
    const double v = (std::sin(w.a0 - w.a2) * l3) / l13;
    const double beta = std::atan(v / std::sqrt(1 - v * v));
    const double o = (std::tan(beta) * (rho - innen)) / innen;
    // psi is held in single precision; its cosine and sine are still taken in double.
    const double psi = static_cast<float>(w.a0 - o);
    return {std::cos(psi) * innen, std::sin(psi) * innen};
}

// Three chords from angle von to bis. The step is rounded to single precision, so a loop that
// compared the angle against its end could run on or stop short; the count is fixed instead.
void zeichneBogen(Zeichenflaeche& flaeche, double radius, double von, double bis) {
    const float schritt = static_cast<float>((bis - von) / 3);
    if (schritt == 0) {
        return;
    }
    double t = von + schritt;
    for (int sehne = 0; sehne < 3; ++sehne) {
        linie(flaeche, aufKreis(t - schritt, radius), aufKreis(t, radius));
        t = t + schritt;
    }
}

Planpunkt endpunktD(Zeichenlauf& lauf, const GrundrissRing& ring, const Segmentwinkel& w,
                    const Segmentpunkte& p) {
    linie(lauf.flaeche, imFenster(lauf.werte, p.p3), imFenster(lauf.werte, p.p4));
    zeichneBogen(lauf.flaeche, lauf.werte.massstab * ring.radius, w.a0, w.a3);
    return p.p3;
}

Planpunkt endpunkt(Zeichenlauf& lauf, int i, const Segmentwinkel& w, const Segmentpunkte& p) {
    const GrundrissRing& ring = lauf.werte.ring[i];
    const double innen = lauf.werte.ring[i - 1].planradius;
    switch (ring.fall) {
    case Fall::A:
        return endpunktA(innen, w);
    case Fall::B:
        return endpunktB(ring.planradius, innen, w, p);
    case Fall::C:
        return schnittMitStrahl(p.p1, p.p3, w.a4);
    case Fall::D:
        break;
    }
    return endpunktD(lauf, ring, w, p);
}

void zeichneOberkante(Zeichenlauf& lauf, Planpunkt p1, Planpunkt q) {
    const Planpunkt von = imFenster(lauf.werte, p1);
    const Planpunkt bis = imFenster(lauf.werte, q);
    const double dx = von.x - bis.x;
    const double dy = von.y - bis.y;
    lauf.halbeLuecke = halbeLueckeOberkante(std::sqrt(dx * dx + dy * dy));
    lueckenlinie(lauf.flaeche, von, bis, 0.5, lauf.halbeLuecke);
}

void zeichneSegment(Zeichenlauf& lauf, int i, int j) {
    const GrundrissRing& ring = lauf.werte.ring[i];
    const Segmentwinkel w = segmentwinkel(ring, j);
    const Segmentpunkte p = segmentpunkte(ring, lauf.werte.ring[i - 1].planradius, w);
    zeichneRadialkante(lauf, i, p);
    const Planpunkt q = endpunkt(lauf, i, w, p);
    zeichneOberkante(lauf, p.p1, q);
}

} // namespace

void zeichneGrundriss(Zeichenflaeche& flaeche, const GrundrissWerte& werte) {
    Zeichenlauf lauf{flaeche, werte};
    for (int i = 1; i <= werte.ringe; ++i) {
        zeichneKreis(flaeche, werte.massstab * werte.ring[i].planradius);
        for (int j = 1; j <= werte.ring[i].segmente; ++j) {
            zeichneSegment(lauf, i, j);
        }
    }
}

Zeichnung grundrissZeichnung(const GrundrissWerte& werte) {
    Aufzeichnung aufzeichnung(0); // the plan view prints no text
    zeichneGrundriss(aufzeichnung, werte);
    return alsZeichnung(aufzeichnung);
}

} // namespace rosette

#include "grundriss.h"

#include "grundriss_kanten.h"
#include "grundriss_masse.h"
#include "halbe_luecke.h"
#include "planpunkt.h"
#include "zeichnung/aufzeichnung.h"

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
    for (int ecke = 1; ecke <= kreissehnen; ++ecke) {
        linie(flaeche, aufKreis(kreiswinkel(ecke - 1), radius),
              aufKreis(kreiswinkel(ecke), radius));
    }
}

void zeichneRadialkante(Zeichenlauf& lauf, int ring, const Segmentkanten& k) {
    if (const auto d = halbeLueckeRadial(lauf.werte.anzahlRinge)) {
        lauf.halbeLuecke = *d;
    }
    const float mitte = ring == 1 ? 0.9f : 0.8f;
    lueckenlinie(lauf.flaeche, imFenster(lauf.werte, k.p1), imFenster(lauf.werte, k.p2), mitte,
                 lauf.halbeLuecke);
}

// Case D: the foot line p3-p4 without a gap, then the arc at the ring's radius.
void zeichneFusslinie(Zeichenlauf& lauf, const GrundrissRing& ring, const Segmentkanten& k) {
    linie(lauf.flaeche, imFenster(lauf.werte, k.p3), imFenster(lauf.werte, k.p4));
    const double radius = lauf.werte.massstab * ring.radius;
    for (int s = 0; s < k.bogen.anzahl; ++s) {
        const Sehne& sehne = k.bogen.sehne[s];
        linie(lauf.flaeche, aufKreis(sehne.von, radius), aufKreis(sehne.bis, radius));
    }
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
    const Segmentkanten k = segmentkanten(lauf.werte, i, j);
    zeichneRadialkante(lauf, i, k);
    if (k.mitFusslinie) {
        zeichneFusslinie(lauf, lauf.werte.ring[i], k);
    }
    zeichneOberkante(lauf, k.p1, k.q);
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

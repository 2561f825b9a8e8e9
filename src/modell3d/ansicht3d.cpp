#include "ansicht3d.h"

#include "eingabe/ringteilung.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

constexpr Farbe kantenfarbe{0, 0, 0};

// The share of the picture's smaller side the rosette's sphere fills at zoom 1.
constexpr double fuellanteil = 0.95;

// Turns a point of the rosette into the eye's frame: x right, y up, z towards the eye.
struct Blick {
    double cosDrehung, sinDrehung, cosNeigung, sinNeigung;
    Punkt3d mitte;

    Blick(const Kamera& k, const Punkt3d& m) : mitte(m) {
        const double grad = pi() / 180;
        cosDrehung = std::cos(k.drehung * grad);
        sinDrehung = std::sin(k.drehung * grad);
        cosNeigung = std::cos(k.neigung * grad);
        sinNeigung = std::sin(k.neigung * grad);
    }
    // The eye looks from the side of negative y, raised by the camera's neigung.
    Punkt3d richtung(const Punkt3d& p) const {
        const double x = cosDrehung * p.x - sinDrehung * p.y;
        const double y = sinDrehung * p.x + cosDrehung * p.y;
        return {x, y * sinNeigung + p.z * cosNeigung, -y * cosNeigung + p.z * sinNeigung};
    }
    Punkt3d punkt(const Punkt3d& p) const { return richtung(p - mitte); }
    // The direction towards the eye in the rosette's frame: the one richtung turns into z.
    Punkt3d zumAuge() const {
        return {-sinDrehung * cosNeigung, -cosDrehung * cosNeigung, sinNeigung};
    }
};

Farbe schattiert(const Farbe& farbe, double helligkeit) {
    const auto kanal = [helligkeit](int wert) {
        return std::clamp(static_cast<int>(std::lround(wert * helligkeit)), 0, 255);
    };
    return {kanal(farbe.rot), kanal(farbe.gruen), kanal(farbe.blau)};
}

// How brightly the piece is lit: its normal turned towards the eye, against the light's
// direction of unit length.
double helligkeit(Punkt3d normale, const Beleuchtung& licht, const Punkt3d& richtung) {
    const double n = laenge(normale);
    if (n == 0) {
        return licht.grundlicht;
    }
    normale = normale * ((normale.z < 0 ? -1 : 1) / n);
    return licht.grundlicht + licht.streulicht * std::max(0.0, dot(normale, richtung));
}

// From the rosette's centimetres to the picture's pixels for one camera, with the light.
struct Abbildung {
    Blick blick;
    double massstab;
    double mitteX, mitteY;
    Beleuchtung licht;
    Punkt3d zumLicht; // the light's direction, unit length

    Abbildung(const Szene3d& szene, const Kamera& kamera, int breite, int hoehe,
              const Beleuchtung& l)
        : blick(kamera, szene.mitte), mitteX(breite / 2.0), mitteY(hoehe / 2.0), licht(l) {
        const double radius = szene.radius > 0 ? szene.radius : 1;
        massstab = kamera.zoom * fuellanteil * std::min(breite, hoehe) / 2 / radius;
        const double n = laenge(l.richtung);
        zumLicht = n > 0 ? l.richtung * (1 / n) : Punkt3d{};
    }

    Bildpunkt bildpunkt(const Punkt3d& gedreht) const {
        return {mitteX + massstab * gedreht.x, mitteY - massstab * gedreht.y};
    }

    // The piece's picture, lit as its plane of the given normal is.
    Bildpolygon bilde(const Facette& facette, const Farbe& farbe, const Punkt3d& normale) const {
        Bildpolygon polygon;
        polygon.anzahl = facette.anzahl;
        for (int k = 0; k < facette.anzahl; ++k) {
            const auto j = static_cast<std::size_t>(k);
            polygon.ecken[j] = bildpunkt(blick.punkt(facette.ecken[j]));
        }
        polygon.fuellung = schattiert(farbe, helligkeit(blick.richtung(normale), licht, zumLicht));
        polygon.kante = kantenfarbe;
        polygon.rand = facette.rand;
        return polygon;
    }
};

// The centre of the pieces halfway up, and the radius of a sphere about it holding them all.
void setzeKugel(Szene3d& szene, const std::vector<Facette>& facetten) {
    double hoechste = 0;
    for (const Facette& facette : facetten) {
        for (int k = 0; k < facette.anzahl; ++k) {
            hoechste = std::max(hoechste, facette.ecken[static_cast<std::size_t>(k)].z);
        }
    }
    szene.mitte = {0, 0, hoechste / 2};
    for (const Facette& facette : facetten) {
        for (int k = 0; k < facette.anzahl; ++k) {
            const Punkt3d& p = facette.ecken[static_cast<std::size_t>(k)];
            szene.radius = std::max(szene.radius, laenge(p - szene.mitte));
        }
    }
}

// Corners this share of the rosette's radius off a plane count as lying in it: far below a
// pixel, far above what the arithmetic rounds.
constexpr double ebenentoleranz = 1e-7;

} // namespace

Szene3d szene3d(const std::vector<Facette>& facetten, const std::vector<Farbe>& farben) {
    Szene3d szene;
    setzeKugel(szene, facetten);
    Raumteilung teilung =
        teileRaum(facetten, farben, ebenentoleranz * (szene.radius > 0 ? szene.radius : 1));
    szene.facetten = std::move(teilung.stuecke);
    szene.farben = std::move(teilung.farben);
    szene.knoten = std::move(teilung.knoten);
    return szene;
}

Szene3d szene3d(const Modell3d& modell, const Flaechenstoffe& faerbung) {
    std::vector<Facette> facetten;
    std::vector<Farbe> farben;
    for (const Flaeche3d& f : modell.flaechen) {
        facetten.insert(facetten.end(), f.facetten.begin(), f.facetten.end());
        farben.resize(facetten.size(), farbeVon(faerbung, f));
    }
    return szene3d(facetten, farben);
}

std::vector<Bildpolygon> ansicht3d(const Szene3d& szene, const Kamera& kamera, int breite,
                                   int hoehe, const Beleuchtung& licht) {
    const Abbildung abbildung(szene, kamera, breite, hoehe, licht);
    std::vector<Bildpolygon> bild;
    bild.reserve(szene.facetten.size());
    for (const std::size_t k : malreihenfolge(szene.knoten, abbildung.blick.zumAuge())) {
        const Teilungsknoten& knoten = szene.knoten[k];
        for (std::size_t i = knoten.erstes; i < knoten.erstes + knoten.anzahl; ++i) {
            bild.push_back(abbildung.bilde(szene.facetten[i], szene.farben[i], knoten.normale));
            bild.back().stueck = i;
        }
    }
    return bild;
}

std::vector<Bodenbild> ansicht3d(const Szene3d& szene, const std::vector<Bodenstueck>& boden,
                                 const std::vector<Farbe>& farben, const Kamera& kamera, int breite,
                                 int hoehe, const Beleuchtung& licht) {
    const Abbildung abbildung(szene, kamera, breite, hoehe, licht);
    const double hell = helligkeit(abbildung.blick.richtung({0, 0, 1}), licht, abbildung.zumLicht);
    std::vector<Bodenbild> bild;
    bild.reserve(boden.size());
    for (std::size_t i = 0; i < boden.size(); ++i) {
        Bodenbild stueck{{}, schattiert(i < farben.size() ? farben[i] : ungefaerbtesGrau, hell)};
        stueck.ecken.reserve(boden[i].umriss.size());
        for (const Punkt3d& p : boden[i].umriss) {
            stueck.ecken.push_back(abbildung.bildpunkt(abbildung.blick.punkt(p)));
        }
        bild.push_back(std::move(stueck));
    }
    return bild;
}

} // namespace rosette

#include "ansicht3d.h"

#include "model/ringteilung.h"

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

double helligkeit(const std::array<Punkt3d, 4>& ecken, const Beleuchtung& licht,
                  const Punkt3d& richtung) {
    return helligkeit(cross(ecken[1] - ecken[0], ecken[2] - ecken[0]), licht, richtung);
}

// Painting back to front goes wrong where a long piece and a short one overlap: the long one's
// mean depth says little about its near end. Pieces are cut into rows no longer than this share
// of the rosette's radius, which keeps the order right for these shapes.
constexpr double zeilenanteil = 0.12;

Punkt3d zwischen(const Punkt3d& a, const Punkt3d& b, double t) {
    return a + (b - a) * t;
}

bool gesetzt(std::uint8_t rand, int kante) {
    return (rand >> kante) & 1u;
}

std::uint8_t kanten(bool k0, bool k1, bool k2, bool k3) {
    return static_cast<std::uint8_t>(k0 | (k1 << 1) | (k2 << 2) | (k3 << 3));
}

// The same piece with its corners counted from another one.
Facette gedreht(const Facette& f, int um) {
    Facette g = f;
    for (int k = 0; k < f.anzahl; ++k) {
        const int von = (k + um) % f.anzahl;
        g.ecken[static_cast<std::size_t>(k)] = f.ecken[static_cast<std::size_t>(von)];
        g.rand = static_cast<std::uint8_t>((g.rand & ~(1u << k)) |
                                           (gesetzt(f.rand, von) ? 1u << k : 0u));
    }
    return g;
}

int zeilenzahl(double laenge, double grenze) {
    return std::max(1, static_cast<int>(std::ceil(laenge / grenze)));
}

// A quadrilateral cut across its sides 1-2 and 3-0 into rows; every row lies in its plane.
void viereckInZeilen(const Facette& f, double grenze, std::vector<Facette>& aus) {
    const auto& e = f.ecken;
    const int zeilen = zeilenzahl(std::max(laenge(e[3] - e[0]), laenge(e[2] - e[1])), grenze);
    for (int z = 0; z < zeilen; ++z) {
        const double t0 = static_cast<double>(z) / zeilen;
        const double t1 = static_cast<double>(z + 1) / zeilen;
        Facette zeile{{zwischen(e[0], e[3], t0), zwischen(e[1], e[2], t0), zwischen(e[1], e[2], t1),
                       zwischen(e[0], e[3], t1)},
                      4,
                      kanten(z == 0 && gesetzt(f.rand, 0), gesetzt(f.rand, 1),
                             z + 1 == zeilen && gesetzt(f.rand, 2), gesetzt(f.rand, 3))};
        aus.push_back(zeile);
    }
}

// A triangle cut into rows parallel to its side 1-2: a triangle at corner 0, then trapezoids.
void dreieckInZeilen(const Facette& f, double grenze, std::vector<Facette>& aus) {
    const auto& e = f.ecken;
    const int zeilen = zeilenzahl(std::max(laenge(e[1] - e[0]), laenge(e[2] - e[0])), grenze);
    const double t = 1.0 / zeilen;
    aus.push_back(
        {{e[0], zwischen(e[0], e[1], t), zwischen(e[0], e[2], t), Punkt3d{}},
         3,
         kanten(gesetzt(f.rand, 0), zeilen == 1 && gesetzt(f.rand, 1), gesetzt(f.rand, 2), false)});
    for (int z = 1; z < zeilen; ++z) {
        const double t0 = static_cast<double>(z) / zeilen;
        const double t1 = static_cast<double>(z + 1) / zeilen;
        aus.push_back({{zwischen(e[0], e[1], t0), zwischen(e[0], e[1], t1),
                        zwischen(e[0], e[2], t1), zwischen(e[0], e[2], t0)},
                       4,
                       kanten(gesetzt(f.rand, 0), z + 1 == zeilen && gesetzt(f.rand, 1),
                              gesetzt(f.rand, 2), false)});
    }
}

// Cuts across the piece's long direction: a quadrilateral across its two longer opposite
// sides, a triangle from the corner facing its shortest side.
void inZeilen(const Facette& f, double grenze, std::vector<Facette>& aus) {
    const auto seite = [&f](int k) {
        return laenge(f.ecken[static_cast<std::size_t>((k + 1) % f.anzahl)] -
                      f.ecken[static_cast<std::size_t>(k)]);
    };
    if (f.anzahl == 4) {
        const bool quer = seite(1) + seite(3) >= seite(0) + seite(2);
        viereckInZeilen(quer ? f : gedreht(f, 1), grenze, aus);
        return;
    }
    int kuerzeste = 0;
    for (int k = 1; k < 3; ++k) {
        kuerzeste = seite(k) < seite(kuerzeste) ? k : kuerzeste;
    }
    dreieckInZeilen(gedreht(f, (kuerzeste + 2) % 3), grenze, aus);
}

struct Gesehen {
    double tiefe; // mean z of the corners: smaller is farther
    std::size_t facette;
};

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

    // Fills in the piece's picture and returns its depth.
    double bilde(const Facette& facette, const Farbe& farbe, Bildpolygon& polygon) const {
        std::array<Punkt3d, 4> gedreht{};
        double tiefe = 0;
        for (int k = 0; k < facette.anzahl; ++k) {
            const auto j = static_cast<std::size_t>(k);
            gedreht[j] = blick.punkt(facette.ecken[j]);
            tiefe += gedreht[j].z;
            polygon.ecken[j] = bildpunkt(gedreht[j]);
        }
        polygon.anzahl = facette.anzahl;
        polygon.fuellung = schattiert(farbe, helligkeit(gedreht, licht, zumLicht));
        polygon.kante = kantenfarbe;
        polygon.rand = facette.rand;
        return tiefe / facette.anzahl;
    }
};

// The centre of the rosette halfway up, and the radius of a sphere about it holding every piece.
void setzeKugel(Szene3d& szene, const Modell3d& modell) {
    double hoechste = 0;
    for (const Flaeche3d& f : modell.flaechen) {
        for (const Facette& facette : f.facetten) {
            for (int k = 0; k < facette.anzahl; ++k) {
                hoechste = std::max(hoechste, facette.ecken[static_cast<std::size_t>(k)].z);
            }
        }
    }
    szene.mitte = {0, 0, hoechste / 2};
    for (const Flaeche3d& f : modell.flaechen) {
        for (const Facette& facette : f.facetten) {
            for (int k = 0; k < facette.anzahl; ++k) {
                const Punkt3d& p = facette.ecken[static_cast<std::size_t>(k)];
                szene.radius = std::max(szene.radius, laenge(p - szene.mitte));
            }
        }
    }
}

} // namespace

Szene3d szene3d(const Modell3d& modell, const Flaechenstoffe& faerbung) {
    Szene3d szene;
    setzeKugel(szene, modell);
    const double grenze = zeilenanteil * (szene.radius > 0 ? szene.radius : 1);
    for (const Flaeche3d& f : modell.flaechen) {
        const Farbe farbe = farbeVon(faerbung, f);
        for (const Facette& facette : f.facetten) {
            inZeilen(facette, grenze, szene.facetten);
        }
        szene.farben.resize(szene.facetten.size(), farbe);
    }
    return szene;
}

std::vector<Bildpolygon> ansicht3d(const Szene3d& szene, const Kamera& kamera, int breite,
                                   int hoehe, const Beleuchtung& licht) {
    const Abbildung abbildung(szene, kamera, breite, hoehe, licht);
    std::vector<Bildpolygon> bild(szene.facetten.size());
    std::vector<Gesehen> reihenfolge(szene.facetten.size());
    for (std::size_t i = 0; i < szene.facetten.size(); ++i) {
        reihenfolge[i] = {abbildung.bilde(szene.facetten[i], szene.farben[i], bild[i]), i};
    }
    std::sort(reihenfolge.begin(), reihenfolge.end(),
              [](const Gesehen& a, const Gesehen& b) { return a.tiefe < b.tiefe; });
    std::vector<Bildpolygon> sortiert;
    sortiert.reserve(bild.size());
    for (const Gesehen& g : reihenfolge) {
        sortiert.push_back(bild[g.facette]);
    }
    return sortiert;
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

#include "kachelung.h"

#include <cmath>

namespace rosette {

namespace {

constexpr double breiteMarke = 0.015;
constexpr double halbeKreuzlaenge = 0.4;

int anzahlKacheln(double ausdehnung, double feld) {
    if (ausdehnung <= feld) {
        return 1;
    }
    return static_cast<int>(std::ceil((ausdehnung - ueberlappung) / (feld - ueberlappung)));
}

// Where the first of `anzahl` windows starts so that the grid is centred on the extent.
double rasteranfang(double anfang, double ausdehnung, double feld, int anzahl) {
    const double spanne = anzahl * (feld - ueberlappung) + ueberlappung;
    return anfang - (spanne - ausdehnung) / 2;
}

void marke(Zeichnung& z, Blattpunkt a, Blattpunkt b, Linienart art) {
    zeichne(z, Blattebene::marken, blattlinie({a, b}, art, breiteMarke));
}

void kreuz(Zeichnung& z, Blattpunkt m) {
    const double h = halbeKreuzlaenge;
    marke(z, {m.x - h, m.y}, {m.x + h, m.y}, Linienart::durchgezogen);
    marke(z, {m.x, m.y - h}, {m.x, m.y + h}, Linienart::durchgezogen);
}

// The strip where window a (left) and window b (right) overlap.
void senkrechterStreifen(Zeichnung& z, const Rechteck& a, const Rechteck& b) {
    const double x1 = b.links;
    const double x2 = a.rechts();
    marke(z, {x1, a.oben}, {x1, a.unten()}, Linienart::gepunktet);
    marke(z, {x2, a.oben}, {x2, a.unten()}, Linienart::gepunktet);
    for (int i = 1; i <= 3; ++i) {
        kreuz(z, {(x1 + x2) / 2, a.oben + i * a.hoehe / 4});
    }
}

// The strip where window a (above) and window b (below) overlap.
void waagerechterStreifen(Zeichnung& z, const Rechteck& a, const Rechteck& b) {
    const double y1 = b.oben;
    const double y2 = a.unten();
    marke(z, {a.links, y1}, {a.rechts(), y1}, Linienart::gepunktet);
    marke(z, {a.links, y2}, {a.rechts(), y2}, Linienart::gepunktet);
    for (int i = 1; i <= 3; ++i) {
        kreuz(z, {a.links + i * a.breite / 4, (y1 + y2) / 2});
    }
}

} // namespace

std::vector<Kachelfenster> kachelraster(const Rechteck& umfang, double feldbreite,
                                        double feldhoehe) {
    const int spalten = anzahlKacheln(umfang.breite, feldbreite);
    const int reihen = anzahlKacheln(umfang.hoehe, feldhoehe);
    const double x0 = rasteranfang(umfang.links, umfang.breite, feldbreite, spalten);
    const double y0 = rasteranfang(umfang.oben, umfang.hoehe, feldhoehe, reihen);
    std::vector<Kachelfenster> raster;
    for (int r = 0; r < reihen; ++r) {
        for (int s = 0; s < spalten; ++s) {
            const Rechteck a{x0 + s * (feldbreite - ueberlappung),
                             y0 + r * (feldhoehe - ueberlappung), feldbreite, feldhoehe};
            raster.push_back({r + 1, s + 1, a});
        }
    }
    return raster;
}

std::vector<Kachelfenster> belegteKacheln(const std::vector<Kachelfenster>& raster,
                                          const std::vector<Polygon>& flaechen) {
    std::vector<Kachelfenster> belegt;
    for (const Kachelfenster& k : raster) {
        if (ueberlappt(flaechen, k.ausschnitt)) {
            belegt.push_back(k);
        }
    }
    return belegt;
}

std::vector<Rechteck> ueberlappungen(const std::vector<Kachelfenster>& kacheln) {
    std::vector<Rechteck> streifen;
    for (const Kachelfenster& a : kacheln) {
        for (const Kachelfenster& b : kacheln) {
            const Rechteck& r = a.ausschnitt;
            if (b.reihe == a.reihe && b.spalte == a.spalte + 1) {
                streifen.push_back(
                    {b.ausschnitt.links, r.oben, r.rechts() - b.ausschnitt.links, r.hoehe});
            }
            if (b.spalte == a.spalte && b.reihe == a.reihe + 1) {
                streifen.push_back(
                    {r.links, b.ausschnitt.oben, r.breite, r.unten() - b.ausschnitt.oben});
            }
        }
    }
    return streifen;
}

Zeichnung passmarken(const std::vector<Kachelfenster>& kacheln) {
    Zeichnung z = blattzeichnung();
    for (const Kachelfenster& a : kacheln) {
        for (const Kachelfenster& b : kacheln) {
            if (b.reihe == a.reihe && b.spalte == a.spalte + 1) {
                senkrechterStreifen(z, a.ausschnitt, b.ausschnitt);
            }
            if (b.spalte == a.spalte && b.reihe == a.reihe + 1) {
                waagerechterStreifen(z, a.ausschnitt, b.ausschnitt);
            }
        }
    }
    return z;
}

} // namespace rosette

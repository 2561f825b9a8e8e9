#pragma once

#include "blatt/blatt.h"
#include "bogen/bogen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace rosette::testgeometrie {

using Polygon = std::vector<Blattpunkt>;

inline double abstand(Blattpunkt a, Blattpunkt b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline double abstandZurStrecke(Blattpunkt p, Blattpunkt a, Blattpunkt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return abstand(p, {a.x + t * dx, a.y + t * dy});
}

// Distance of p from the closed polygon's boundary.
inline double abstandZumRand(Blattpunkt p, const Polygon& polygon) {
    double kleinster = INFINITY;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        kleinster = std::min(kleinster, testgeometrie::abstandZurStrecke(
                                            p, polygon[i], polygon[(i + 1) % polygon.size()]));
    }
    return kleinster;
}

// Distance of p from an open polyline.
inline double abstandZumZug(Blattpunkt p, const Polygon& zug) {
    double kleinster = INFINITY;
    for (std::size_t i = 0; i + 1 < zug.size(); ++i) {
        kleinster = std::min(kleinster, testgeometrie::abstandZurStrecke(p, zug[i], zug[i + 1]));
    }
    return kleinster;
}

// Even-odd test by a horizontal ray.
inline bool liegtImPolygon(Blattpunkt p, const Polygon& polygon) {
    bool innen = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Blattpunkt& a = polygon[i];
        const Blattpunkt& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            innen = !innen;
        }
    }
    return innen;
}

inline bool liegtIm(Blattpunkt p, const Rechteck& r, double toleranz = 0) {
    return p.x >= r.links - toleranz && p.x <= r.rechts() + toleranz && p.y >= r.oben - toleranz &&
           p.y <= r.unten() + toleranz;
}

// Points every `schritt` centimetres along the closed polygon's boundary.
inline std::vector<Blattpunkt> randpunkte(const Polygon& polygon, double schritt) {
    std::vector<Blattpunkt> punkte;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Blattpunkt a = polygon[i];
        const Blattpunkt b = polygon[(i + 1) % polygon.size()];
        const int n = std::max(1, static_cast<int>(std::ceil(abstand(a, b) / schritt)));
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / n;
            punkte.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return punkte;
}

// A point of a page of the canvas on the canvas, and back.
inline Blattpunkt aufDerLeinwand(Blattpunkt p, const Kachel& k) {
    return {p.x - k.feld.links + k.ausschnitt.links, p.y - k.feld.oben + k.ausschnitt.oben};
}

inline Blattpunkt aufsBlatt(Blattpunkt p, const Kachel& k) {
    return {p.x + k.feld.links - k.ausschnitt.links, p.y + k.feld.oben - k.ausschnitt.oben};
}

// A point of a template's own drawing (corner 1 at the origin, y down, not turned) on the
// canvas, turned about its corner 1 clockwise and moved as it lies there; and back.
inline Blattpunkt aufDerLeinwand(Blattpunkt p, const Leinwandteil& t) {
    const double w = t.drehung * (std::acos(-1.0) / 180);
    return {t.verschiebung.x + std::cos(w) * p.x - std::sin(w) * p.y,
            t.verschiebung.y + std::sin(w) * p.x + std::cos(w) * p.y};
}

inline Blattpunkt aufDieSchablone(Blattpunkt p, const Leinwandteil& t) {
    const double w = -t.drehung * (std::acos(-1.0) / 180);
    const double x = p.x - t.verschiebung.x;
    const double y = p.y - t.verschiebung.y;
    return {std::cos(w) * x - std::sin(w) * y, std::sin(w) * x + std::cos(w) * y};
}

// The lines and texts of one layer of a sheet.
inline std::vector<const Linienzug*> linien(const Zeichnung& z, Blattebene ebene) {
    std::vector<const Linienzug*> gefunden;
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == ebenenname(ebene)) {
            for (const Element& e : g.elemente) {
                if (const auto* l = std::get_if<Linienzug>(&e)) {
                    gefunden.push_back(l);
                }
            }
        }
    }
    return gefunden;
}

inline std::vector<const Text*> texte(const Zeichnung& z, Blattebene ebene) {
    std::vector<const Text*> gefunden;
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == ebenenname(ebene)) {
            for (const Element& e : g.elemente) {
                if (const auto* t = std::get_if<Text>(&e)) {
                    gefunden.push_back(t);
                }
            }
        }
    }
    return gefunden;
}

inline std::vector<const Linienzug*> linien(const Blatt& b, Blattebene ebene) {
    return linien(b.zeichnung, ebene);
}

inline std::vector<const Text*> texte(const Blatt& b, Blattebene ebene) {
    return texte(b.zeichnung, ebene);
}

// Every line or text of the drawing, whatever its layer.
inline std::vector<Linienzug> alleLinien(const Zeichnung& z) {
    std::vector<Linienzug> alle;
    fuerJedenLinienzug(z, [&](const Linienzug& l) { alle.push_back(l); });
    return alle;
}

inline std::vector<Text> alleTexte(const Zeichnung& z) {
    std::vector<Text> alle;
    fuerJedenText(z, [&](const Text& t) { alle.push_back(t); });
    return alle;
}

// The texts of the drawing where they stand in it.
inline std::vector<const Text*> textzeiger(const Zeichnung& z) {
    std::vector<const Text*> alle;
    fuerJedenText(z, [&](const Text& t) { alle.push_back(&t); });
    return alle;
}

inline bool hatText(const Blatt& b, const std::string& text) {
    const std::vector<Text> alle = alleTexte(b.zeichnung);
    return std::any_of(alle.begin(), alle.end(), [&](const Text& t) { return t.text == text; });
}

// The sheets and the canvas of inputs that can be laid out.
inline std::vector<Blatt> bogen(const Eingabedaten& daten, const Bogenoptionen& optionen) {
    return std::get<std::vector<Blatt>>(erstelleBogen(berechneRosette(daten), optionen));
}

inline Bogen bogenMitLeinwand(const Eingabedaten& daten, const Bogenoptionen& optionen) {
    return std::get<Bogen>(entwerfeBogen(berechneRosette(daten), optionen));
}

// The template of a ring as it lies on the canvas.
inline const Leinwandteil& teilDesRings(const Bogen& bogen, int ring) {
    for (const Leinwandteil& t : bogen.leinwand.teile) {
        if (t.ring == ring) {
            return t;
        }
    }
    throw std::logic_error("the ring is not on the canvas");
}

// A ring's sewing line, corners 1 to 6, in canvas coordinates.
inline Polygon nahtAufDerLeinwand(const Bogen& bogen, int ring) {
    const Leinwandteil& t = teilDesRings(bogen, ring);
    Polygon naht;
    for (const Blattpunkt& p : t.zuschnitt.naht) {
        naht.push_back(aufDerLeinwand(p, t));
    }
    return naht;
}

inline Blatt leinwand(const Eingabedaten& daten, double nahtzugabe = nahtzugabeStandard) {
    return std::get<Blatt>(erstelleLeinwand(berechneRosette(daten), {nahtzugabe}));
}

} // namespace rosette::testgeometrie

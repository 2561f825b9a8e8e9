/*
 * Gives line styles their dash lengths and groups their names, and moves, turns and joins drawings
 * in place. Turns are about the origin, so order counts: (1, 0) turned by 90 degrees, then moved
 * by (2, 0), ends at (2, 1), but moved first it ends at (0, 3).
 */
#include "blatt.h"

#include "model/ringteilung.h"

#include <cmath>

namespace rosette {

std::vector<double> strichmuster(Linienart art) {
    switch (art) {
    case Linienart::gestrichelt:
        return {0.4, 0.2};
    case Linienart::strichpunktiert:
        // Dash, gap, dot, gap: the pattern repeats every 0.95 cm.
        return {0.6, 0.15, 0.05, 0.15};
    case Linienart::gepunktet:
        return {0.05, 0.15};
    case Linienart::durchgezogen:
        break;
    }
    return {};
}

std::string_view gruppenname(Gruppe gruppe) {
    switch (gruppe) {
    case Gruppe::schnittlinie:
        return "Schnittlinie";
    case Gruppe::nahtlinie:
        return "Nahtlinie";
    case Gruppe::beschriftung:
        return "Beschriftung";
    case Gruppe::marken:
        return "Marken";
    case Gruppe::pruefquadrat:
        return "Pruefquadrat";
    case Gruppe::nahttabelle:
        return "Nahttabelle";
    case Gruppe::grundriss:
        return "Grundriss";
    }
    return "";
}

void verschiebe(Zeichnung& zeichnung, double dx, double dy) {
    for (Linienzug& linie : zeichnung.linien) {
        for (Blattpunkt& p : linie.punkte) {
            p = {p.x + dx, p.y + dy};
        }
    }
    for (Blatttext& text : zeichnung.texte) {
        text.ort = {text.ort.x + dx, text.ort.y + dy};
    }
}

Blattpunkt gedreht(Blattpunkt p, double grad) {
    const double w = grad * (pi() / 180);
    const double c = std::cos(w);
    const double s = std::sin(w);
    // As y grows downwards, this matrix turns clockwise: 90 degrees take (1, 0), right of the
    // origin, to (0, 1), below it.
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

void drehe(Zeichnung& zeichnung, double grad) {
    for (Linienzug& linie : zeichnung.linien) {
        for (Blattpunkt& p : linie.punkte) {
            p = gedreht(p, grad);
        }
    }
    for (Blatttext& text : zeichnung.texte) {
        text.ort = gedreht(text.ort, grad);
    }
}

void fuegeHinzu(Zeichnung& ziel, const Zeichnung& teil) {
    // `teil` must not be `ziel` itself, as a vector cannot insert a range of its own elements.
    ziel.linien.insert(ziel.linien.end(), teil.linien.begin(), teil.linien.end());
    ziel.texte.insert(ziel.texte.end(), teil.texte.begin(), teil.texte.end());
}

} // namespace rosette

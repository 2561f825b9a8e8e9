/*
 * Turns tilt angles, ring radii and templates into one Ringform per ring, and places points of the
 * folds from it. The fold direction is computed once and shared by all rings; each ring then takes
 * its start angle and inner height from the ring before it, so the templates must come in ring
 * order from the centre outward. The point functions only read a finished Ringform.
 */
#include "ringform.h"

#include <cmath>

namespace rosette {

namespace {

// The fold's direction at its foot: outward by alpha_t within the radial face, which itself
// leans back against the anticlockwise direction by alpha_r.
Punkt3d faltrichtung(const Eingabedaten& daten) {
    const double grad = pi() / 180;
    const double at = daten.winkelTang * grad;
    const double ar = daten.winkelRad * grad;
    // The squares of the three components sum to 1, so multiplying by the fold length keeps that
    // length.
    return {std::sin(at), -std::cos(at) * std::sin(ar), std::cos(at) * std::cos(ar)};
}

// Where the top of a fold of length s lands, seen from its foot at angle 0 and radius r.
void setzeKopf(Ringform& form) {
    const double aussen = form.radius + form.faltlaenge * form.falte.x;
    // For radius 8, length 10 and fold (0, -0.6, 0.8), this is 6: the top lies at radius 10 and
    // height 8.
    const double zurueck = -form.faltlaenge * form.falte.y;
    form.kopfradius = std::hypot(aussen, zurueck);
    form.kopfdrehung = std::atan2(zurueck, aussen);
    form.kopfhoehe = form.faltlaenge * form.falte.z;
}

Ringform ringformVon(const Schablone& schablone, const Ringteilung& teilung, double innenhoehe,
                     const Punkt3d& falte) {
    const int i = schablone.ring;
    Ringform form;
    form.ring = i;
    form.segmente = teilung.segmente[i];
    form.segmentwinkel = 2 * pi() / form.segmente;
    form.radius = teilung.radius[i];
    // Ring 1 reads entry 0, so the radii need an entry for the centre.
    form.innenradius = teilung.radius[i - 1];
    form.breite = teilung.breite[i];
    form.faltlaenge = schablone.hoehe;
    form.innenhoehe = innenhoehe;
    form.falte = falte;
    setzeKopf(form);
    return form;
}

} // namespace

std::vector<Ringform> ringformen(const Eingabedaten& daten, const Ringteilung& teilung,
                                 const std::vector<Schablone>& schablonen) {
    const Punkt3d falte = faltrichtung(daten);
    std::vector<Ringform> formen;
    double innenhoehe = daten.hoeheMitte;
    for (const Schablone& schablone : schablonen) {
        Ringform form = ringformVon(schablone, teilung, innenhoehe, falte);
        if (!formen.empty()) {
            const Ringform& innen = formen.back();
            // Segments of 60 and 30 degrees put this fold 45 degrees further on.
            form.startwinkel = innen.startwinkel + (innen.segmentwinkel + form.segmentwinkel) / 2;
        }
        innenhoehe = schablone.hoehe;
        formen.push_back(form);
    }
    return formen;
}

Punkt3d aufKreis(double radius, double winkel, double hoehe) {
    return {radius * std::cos(winkel), radius * std::sin(winkel), hoehe};
}

double segmentanfang(const Ringform& form, int segment) {
    // Minus, because segments count clockwise while angles grow anticlockwise.
    return form.startwinkel - segment * form.segmentwinkel;
}

Punkt3d faltenfuss(const Ringform& form, double winkel) {
    return aufKreis(form.radius, winkel, 0);
}

Punkt3d faltenkopf(const Ringform& form, double winkel) {
    return aufKreis(form.kopfradius, winkel - form.kopfdrehung, form.kopfhoehe);
}

} // namespace rosette

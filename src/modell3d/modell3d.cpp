/*
 * Builds the rosette's faces in one of two ways, flat ones from the corners of an assembled
 * rosette or curved ones from the ring forms. Either way each segment adds its tangential face and
 * then its radial one, ring by ring from the centre outwards. Both ways end in the same measuring
 * pass, which compares the finished faces with their templates and takes the overall size. That
 * pass relies on ring, kind, borders and facets being set already.
 */
#include "modell3d.h"

#include "eingabe/ringteilung.h"
#include "modell3d/nahtstellen.h"
#include "modell3d/radialflaeche.h"
#include "modell3d/ringform.h"
#include "modell3d/tangentialflaeche.h"
#include "modell3d/zusammenbau.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// The seams of the ring outside, per segment; none for the outermost ring.
std::vector<std::vector<double>> naehteVon(const Ringteilung& teilung, int ring) {
    // One empty list per segment instead of no lists, so that callers can index by segment on the
    // outermost ring too.
    if (ring == teilung.ringe) {
        return std::vector<std::vector<double>>(static_cast<std::size_t>(teilung.segmente[ring]));
    }
    return nahtanteile(teilung.segmente[ring], teilung.segmente[ring + 1]);
}

void baueBogenring(Modell3d& modell, const std::vector<Ringform>& formen, std::size_t i,
                   const Ringteilung& teilung) {
    const Ringform& form = formen[i];
    // The innermost ring has no neighbour inside, which radialflaeche() is told by a null pointer.
    const Ringform* innen = i == 0 ? nullptr : &formen[i - 1];
    const std::vector<std::vector<double>> naehte = naehteVon(teilung, form.ring);
    for (int segment = 0; segment < form.segmente; ++segment) {
        const auto& naehteHier = naehte[static_cast<std::size_t>(segment)];
        modell.flaechen.push_back(tangentialflaeche(form, segment, naehteHier));
        modell.flaechen.push_back(radialflaeche(form, innen, segment));
    }
}

// Bit k of `rand` marks the edge from corner k to the next as part of the face's border; cuts
// inside the face stay unmarked. The fourth point only fills the array.
Facette dreieck(const Punkt3d& a, const Punkt3d& b, const Punkt3d& c, std::uint8_t rand) {
    return {{a, b, c, Punkt3d{}}, 3, rand};
}

// The tangential face cut into strips along the seams of the ring outside, so that each seam
// is an edge of two strips, and each strip into two triangles on its diagonal:
//
//   4 ___5___5___ 3
//    | / | / | / |     the fold 4-1 closes the first strip, the edge 2-3 the last
//   1 ---6---6--- 2
Flaeche3d flacheTangentialflaeche(const std::array<Punkt3d, 4>& e,
                                  const std::vector<double>& naehte) {
    Flaeche3d f;
    // Shares of the way from edge 1-4 to edge 2-3, in rising order. Seams at 1/3 and 2/3 give the
    // bounds 0, 1/3, 2/3, 1 and so three strips of two triangles.
    std::vector<double> grenzen{0};
    grenzen.insert(grenzen.end(), naehte.begin(), naehte.end());
    grenzen.push_back(1);
    const auto unten = [&](double a) {
        // At the ends the corner itself is returned rather than an interpolated point, so the
        // exact comparison with 0 and 1 keeps rounding out of the face's corners.
        return a == 0 ? e[0] : a == 1 ? e[1] : zwischen(e[0], e[1], a);
    };
    const auto oben = [&](double a) {
        return a == 0 ? e[3] : a == 1 ? e[2] : zwischen(e[3], e[2], a);
    };
    for (std::size_t k = 0; k + 1 < grenzen.size(); ++k) {
        const double a = grenzen[k];
        const double b = grenzen[k + 1];
        const bool letzter = k + 2 == grenzen.size();
        // Edge 0 is the strip's foot, edge 1 its far side, edge 2 the diagonal. The far side is
        // border in the last strip only.
        f.facetten.push_back(dreieck(unten(a), unten(b), oben(b), letzter ? 0b011 : 0b001));
        // Here edge 0 is the diagonal, edge 1 the top and edge 2 the near side, which is border in
        // the first strip only.
        f.facetten.push_back(dreieck(unten(a), oben(b), oben(a), k == 0 ? 0b110 : 0b010));
        f.rand[0].push_back(unten(a));
    }
    f.rand[0].push_back(e[1]);
    f.rand[1] = {e[1], e[2]};
    // Backwards, so that the four borders run round the face in one sense, 1-2-3-4-1, each
    // beginning at the corner where the one before it ends.
    for (auto a = grenzen.rbegin(); a != grenzen.rend(); ++a) {
        f.rand[2].push_back(oben(*a));
    }
    f.rand[3] = {e[3], e[0]};
    return f;
}

// Corners 1, 4, 5, 6: the triangles 1-4-5 and 1-5-6.
Flaeche3d flacheRadialflaeche(const std::array<Punkt3d, 4>& e) {
    Flaeche3d f;
    // The shared diagonal 1-5 is the last edge here and the first of the next triangle, and is
    // left unmarked in both.
    f.facetten.push_back(dreieck(e[0], e[1], e[2], 0b011));
    f.facetten.push_back(dreieck(e[0], e[2], e[3], 0b110));
    f.rand = {{{e[0], e[1]}, {e[1], e[2]}, {e[2], e[3]}, {e[3], e[0]}}};
    return f;
}

void baueFlachenRing(Modell3d& modell, const Zusammenbau& z, const Ringteilung& teilung, int ring) {
    const std::vector<std::vector<double>> naehte = naehteVon(teilung, ring);
    const int n = teilung.segmente[ring];
    for (int nummer = 1; nummer <= n; ++nummer) {
        // Seam numbers run against the positions: with n = 8, segment 1 is at position 0, segment
        // 2 at 7 and segment 8 at 1. The seams below are indexed by the number, the corners by the
        // position.
        const int k = (n - (nummer - 1)) % n; // the position of seam segment `nummer`
        Flaeche3d t = flacheTangentialflaeche(tangentialecken(z, ring, k),
                                              naehte[static_cast<std::size_t>(nummer - 1)]);
        t.art = Flaechenart::tangential;
        Flaeche3d r = flacheRadialflaeche(radialecken(z, ring, k));
        r.art = Flaechenart::radial;
        for (Flaeche3d* f : {&t, &r}) {
            f->ring = ring;
            f->segment = nummer;
            modell.flaechen.push_back(std::move(*f));
        }
    }
}

// Stretch and size, measured on the faces as they are.
void vermiss(Modell3d& modell, const std::vector<Schablone>& schablonen) {
    double summe = 0;
    std::size_t anzahl = 0;
    for (Flaeche3d& f : modell.flaechen) {
        // One template per ring, ring 1 at index 0.
        const Schablone& s = schablonen[static_cast<std::size_t>(f.ring - 1)];
        const std::array<double, 6> d = kantendehnungen(flaechenecken(f), s, f.art);
        f.dehnung = groessteDehnung(d);
        for (double x : d) {
            summe += x * x;
        }
        anzahl += d.size();
        // Of equally stretched faces the first one built is named.
        if (f.dehnung > modell.dehnung.groesste) {
            modell.dehnung.groesste = f.dehnung;
            modell.dehnung.ort = {f.ring, f.segment, f.art};
        }
        for (const Facette& facette : f.facetten) {
            for (int k = 0; k < facette.anzahl; ++k) {
                const Punkt3d& p = facette.ecken[static_cast<std::size_t>(k)];
                // Twice the distance of the farthest corner from the axis, not the width between
                // two opposite corners.
                modell.durchmesser = std::max(modell.durchmesser, 2 * std::hypot(p.x, p.y));
                modell.hoehe = std::max(modell.hoehe, p.z);
            }
        }
    }
    // Squaring keeps stretch and compression from cancelling out: 0.03 and -0.04 give about 0.035,
    // where a plain mean would give -0.005. A model without faces gives 0.
    modell.dehnung.mittel = anzahl > 0 ? std::sqrt(summe / static_cast<double>(anzahl)) : 0;
}

} // namespace

Modell3d baueModell(const Rosette& rosette) {
    return modellAus(rosette, setzeZusammen(rosette));
}

// `z` must be an assembly of this same rosette, because rings and segments are counted from its
// division while the corners come from `z`.
Modell3d modellAus(const Rosette& rosette, const Zusammenbau& z) {
    Modell3d modell;
    modell.ringe = rosette.teilung.ringe;
    for (int ring = 1; ring <= modell.ringe; ++ring) {
        baueFlachenRing(modell, z, rosette.teilung, ring);
    }
    vermiss(modell, rosette.schablonen);
    return modell;
}

Modell3d baueBogenmodell(const Rosette& rosette) {
    const std::vector<Ringform> formen =
        ringformen(rosette.daten, rosette.teilung, rosette.schablonen);
    Modell3d modell;
    modell.ringe = static_cast<int>(formen.size());
    for (std::size_t i = 0; i < formen.size(); ++i) {
        baueBogenring(modell, formen, i, rosette.teilung);
    }
    vermiss(modell, rosette.schablonen);
    return modell;
}

// Takes the first point of each border, so no border may be empty and each must start at its
// corner. The result is in the order kantendehnungen() expects, 1, 2, 3, 4 or 1, 4, 5, 6.
std::array<Punkt3d, 4> flaechenecken(const Flaeche3d& f) {
    return {f.rand[0].front(), f.rand[1].front(), f.rand[2].front(), f.rand[3].front()};
}

} // namespace rosette

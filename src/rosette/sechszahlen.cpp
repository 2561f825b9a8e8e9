/*
 * Draws the six numbers for one ring as two pictures in pixel units, each in a layer of its own.
 * sechsZahlenBild first brings the ring into range, then hands the same rosette and ring to
 * zeichneSeite and zeichneOben, which share no state. Each of them measures how much room its
 * shape needs, derives one scale k from that and its fixed field, and maps points through a small
 * lambda p, so lengths stay in the rosette's own unit until p turns them into pixels. Pixel y
 * grows downwards, which is why heights are subtracted.
 */
#include "sechszahlen.h"

#include "eingabe/kreiszahl.h"
#include "hilfetexte.h"
#include "schablonen/schablonenuebersicht.h"
#include "schablonen/zahltext.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rosette {

namespace {

// Both fields have to fit the picture size in the header, 760 by 330: the left one ends at x = 20
// + 430 = 450, the right one runs from 480 to 740, and both end at y = 290. The titles stand 24
// pixels above the fields.
constexpr Rechteck seitenfeld{20, 40, 430, 250};
constexpr Rechteck obenfeld{480, 40, 260, 250};
constexpr Farbe hervorgehoben{255, 236, 160};
constexpr Farbe hilfslinie{110, 110, 110};
// The loops count from 0 up to and including this number, so an arc has 25 points and both its
// ends are hit exactly.
constexpr double bogenschritte = 24;

double bogenmass(double grad) {
    return grad * pi() / 180;
}

Text beschriftung(Zeichenpunkt ort, std::string inhalt, Anker anker = Anker::mitte,
                  Schriftrolle rolle = Schriftrolle::fenster) {
    Text t;
    t.ort = ort;
    t.text = std::move(inhalt);
    t.rolle = rolle;
    t.anker = anker;
    return t;
}

Linienzug strecke(std::vector<Zeichenpunkt> punkte, Linienart art = Linienart::durchgezogen,
                  Farbe farbe = {}) {
    return {std::move(punkte), false, Strich{1, art, farbe, Linienende::flach}, std::nullopt};
}

Linienzug flaeche(std::vector<Zeichenpunkt> punkte, Farbe farbe) {
    return {std::move(punkte), true, Strich{}, farbe};
}

// The face heights s of the templates at the outer radius of every ring, s0 at the centre.
double hoeheBei(const Rosette& r, int ring) {
    // The templates start with ring 1 at index 0, hence ring - 1; at() throws std::out_of_range
    // for a ring that has no template.
    return ring == 0 ? r.daten.hoeheMitte
                     : r.schablonen.at(static_cast<std::size_t>(ring - 1)).hoehe;
}

// The section along a diameter: x from the centre, heights up; at a radius r the tangential face
// of the ring ending there rises along its slant height s, leaning out by αt.
//
//        hM ┃   ╱ring 1╱  ring 2  ╱  hA
//      ─────┸──┴──────┴──────────┴────
//           0  r1     r2         r3 = D/2
void zeichneSeite(Gruppe& g, const Rosette& r, int ring) {
    const Ringteilung& t = r.teilung;
    const double neigung = bogenmass(r.daten.winkelTang);
    const double R = t.radiusGesamt;
    const double ausladung = std::sin(neigung) * r.daten.hoeheRand;
    const double hoechste = std::max(r.daten.hoeheMitte, std::cos(neigung) * r.daten.hoeheRand);
    // One scale for both axes keeps αt true in the picture, so the tighter direction decides. With
    // R = 30, αt = 30°, hM = 4 and hA = 10 the outermost face leans out by 5: the width allows 390
    // / 70 = 5.57, the height 170 / 8.66 = 19.6, and k is 5.57.
    const double k = std::min((seitenfeld.breite - 40) / (2 * (R + ausladung)),
                              (seitenfeld.hoehe - 80) / hoechste);
    const double mitte = seitenfeld.links + seitenfeld.breite / 2;
    // The 45 pixels under the base hold the ring's label at 12, the line for D at 30 and its text
    // at 41.
    const double boden = seitenfeld.unten() - 45;
    const auto p = [&](double x, double h) { return Zeichenpunkt{mitte + k * x, boden - k * h}; };
    // `seite` is 1 for the right half and -1 for the mirrored left half. The slant height s splits
    // into sin αt · s outwards and cos αt · s upwards.
    const auto kopf = [&](int i, double seite) {
        const double s = hoeheBei(r, i);
        return p(seite * (t.radius[static_cast<std::size_t>(i)] + std::sin(neigung) * s),
                 std::cos(neigung) * s);
    };
    const auto fuss = [&](int i, double seite) {
        return p(seite * t.radius[static_cast<std::size_t>(i)], 0);
    };
    // The centre height hM stands upright on the axis, while kopf(0, 1) would lean it out by αt;
    // ring 1 therefore takes its inner top corner from p directly.
    const Zeichenpunkt innenKopf = ring == 1 ? p(0, r.daten.hoeheMitte) : kopf(ring - 1, 1);
    // The corners go round the outline; with the last two swapped the shaded area would cross
    // itself.
    g.elemente.emplace_back(
        flaeche({fuss(ring - 1, 1), fuss(ring, 1), kopf(ring, 1), innenKopf}, hervorgehoben));
    g.elemente.emplace_back(strecke({p(-R - ausladung, 0), p(R + ausladung, 0)}));
    for (int i = 1; i <= t.ringe; ++i) {
        for (const double seite : {-1.0, 1.0}) {
            g.elemente.emplace_back(strecke({fuss(i, seite), kopf(i, seite)}));
        }
    }
    const double mitteRing =
        (t.radius[static_cast<std::size_t>(ring - 1)] + t.radius[static_cast<std::size_t>(ring)]) /
        2;
    g.elemente.emplace_back(beschriftung({p(mitteRing, 0).x, boden + 12},
                                         hilfetext::ringMarkiert + std::to_string(ring)));
    // hM at the centre, hA along the outermost face, αt at its foot
    g.elemente.emplace_back(strecke({p(0, 0), p(0, r.daten.hoeheMitte)}, Linienart::gestrichelt));
    g.elemente.emplace_back(
        beschriftung({p(0, r.daten.hoeheMitte).x, p(0, r.daten.hoeheMitte).y - 10}, "hM"));
    const Zeichenpunkt rand = kopf(t.ringe, 1);
    g.elemente.emplace_back(beschriftung({rand.x + 16, rand.y}, "hA"));
    const Zeichenpunkt aussenFuss = fuss(t.ringe, 1);
    // The dotted upright is the zero direction from which αt is measured.
    g.elemente.emplace_back(
        strecke({aussenFuss, {aussenFuss.x, aussenFuss.y - 45}}, Linienart::gepunktet, hilfslinie));
    Linienzug bogen = strecke({}, Linienart::durchgezogen, hilfslinie);
    // The angle w counts from the upright, so sine gives x and cosine y. The arc starts 30 pixels
    // straight above the foot and ends on the face: for αt = 30° that is 15 to the right and 26
    // up.
    for (int n = 0; n <= bogenschritte; ++n) {
        const double w = neigung * n / bogenschritte;
        bogen.punkte.push_back({aussenFuss.x + 30 * std::sin(w), aussenFuss.y - 30 * std::cos(w)});
    }
    g.elemente.emplace_back(std::move(bogen));
    g.elemente.emplace_back(beschriftung(
        {aussenFuss.x + 40 * std::sin(neigung / 2) + 8, aussenFuss.y - 40 * std::cos(neigung / 2)},
        "αt"));
    // D below the base
    const double y = boden + 30;
    // Only the x of p is used here: the line spans the feet at -R and R, not the tops that lean
    // out beyond them.
    g.elemente.emplace_back(strecke({{p(-R, 0).x, y}, {p(R, 0).x, y}}));
    for (const double seite : {-1.0, 1.0}) {
        g.elemente.emplace_back(strecke({{p(seite * R, 0).x, y - 5}, {p(seite * R, 0).x, y + 5}}));
    }
    g.elemente.emplace_back(
        beschriftung({mitte, y + 11}, "D = " + mitKomma(r.daten.durchmesser, "0.#") + " cm"));
    g.elemente.emplace_back(beschriftung({seitenfeld.links, seitenfeld.oben - 24},
                                         hilfetext::vonDerSeite, Anker::obenLinks,
                                         Schriftrolle::fensterFett));
}

// One segment of the ring from above, the rosette's centre below it: the tangential face a band
// between its foot on the ring's outer circle and its top edge further out, the radial face a
// band between its foot on the radius where the segment begins and its top edge beside it,
// shifted in the direction the segments are counted.
void zeichneOben(Gruppe& g, const Rosette& r, int ring) {
    const Ringteilung& t = r.teilung;
    const auto i = static_cast<std::size_t>(ring);
    const double innen = t.radius[i - 1];
    const double aussen = t.radius[i];
    const double halb = bogenmass(t.segmentwinkel[i]) / 2;
    const double s = hoeheBei(r, ring);
    const double hinaus = std::sin(bogenmass(r.daten.winkelTang)) * s;
    const double seitlich = std::sin(bogenmass(r.daten.winkelRad));
    const double seitwaerts = seitlich * std::max(s, hoeheBei(r, ring - 1));
    // The widest chord is that of the top edge, and the sideways room counts twice because the
    // segment is centred in the field. With innen = 10, aussen = 20, hinaus = 2, halb = 30° and
    // seitwaerts = 1, weite is 22 + 2 = 24 and tiefe 22 - 8.66 + 1 = 14.34, so k = min(220 / 24,
    // 190 / 14.34) = 9.17.
    const double weite = 2 * (aussen + hinaus) * std::sin(halb) + 2 * seitwaerts;
    const double tiefe = aussen + hinaus - innen * std::cos(halb) + seitwaerts;
    const double k = std::min((obenfeld.breite - 40) / weite, (obenfeld.hoehe - 60) / tiefe);
    // Placed so that the top edge's highest point lies 20 pixels below the field's upper border;
    // the centre itself may fall below the field.
    const Zeichenpunkt zentrum{obenfeld.links + obenfeld.breite / 2,
                               obenfeld.oben + 20 + k * (aussen + hinaus)};
    // Angle 0 points straight up and angles grow clockwise on the screen, so -halb is the
    // segment's left side.
    const auto p = [&](double radius, double winkel) {
        return Zeichenpunkt{zentrum.x + k * radius * std::sin(winkel),
                            zentrum.y - k * radius * std::cos(winkel)};
    };
    const auto bogen = [&](double radius, double von, double bis) {
        std::vector<Zeichenpunkt> punkte;
        for (int n = 0; n <= bogenschritte; ++n) {
            punkte.push_back(p(radius, von + (bis - von) * n / bogenschritte));
        }
        return punkte;
    };
    std::vector<Zeichenpunkt> band = bogen(aussen, -halb, halb);
    // The second arc runs backwards so that the band closes along its short sides; run the same
    // way as the first, it would cross itself.
    for (const Zeichenpunkt& q : bogen(aussen + hinaus, halb, -halb)) {
        band.push_back(q);
    }
    g.elemente.emplace_back(flaeche(band, tangentialflaeche));
    // the radial face's top edge stands off its foot by sin αr times the face's height
    const auto daneben = [&](double radius, double hoehe) {
        // (cos w, sin w) is the direction at right angles to the radius at angle w, towards
        // growing angles. f is already in pixels, so the offset needs the factor k itself.
        const Zeichenpunkt f = p(radius, -halb);
        const double a = seitlich * hoehe * k;
        return Zeichenpunkt{f.x + a * std::cos(-halb), f.y + a * std::sin(-halb)};
    };
    // The outer end has this ring's height, the inner end that of the ring before it (hM for ring
    // 1), so foot and top edge are parallel only when the two are equal.
    g.elemente.emplace_back(flaeche({p(innen, -halb), p(aussen, -halb), daneben(aussen, s),
                                     daneben(innen, hoeheBei(r, ring - 1))},
                                    radialflaeche));
    std::vector<Zeichenpunkt> umriss = bogen(aussen, -halb, halb);
    for (const Zeichenpunkt& q : bogen(innen, halb, -halb)) {
        umriss.push_back(q);
    }
    // Left without a fill so that it does not cover the two faces added before it.
    g.elemente.emplace_back(Linienzug{umriss, true, Strich{}, std::nullopt});
    const Zeichenpunkt mitteT = p(aussen + hinaus / 2, 0);
    g.elemente.emplace_back(beschriftung(mitteT, "αt"));
    const Zeichenpunkt fussMitte = p((innen + aussen) / 2, -halb);
    // The top edge is straight, so the mean of the two end heights gives its middle.
    const Zeichenpunkt kopfMitte = daneben((innen + aussen) / 2, (s + hoeheBei(r, ring - 1)) / 2);
    g.elemente.emplace_back(
        beschriftung({(fussMitte.x + kopfMitte.x) / 2, (fussMitte.y + kopfMitte.y) / 2}, "αr"));
    g.elemente.emplace_back(beschriftung({obenfeld.links + obenfeld.breite / 2, p(innen, 0).y + 18},
                                         hilfetext::ringMarkiert + std::to_string(ring)));
    g.elemente.emplace_back(beschriftung({obenfeld.links, obenfeld.oben - 24},
                                         hilfetext::vonOben + std::to_string(ring) + ")",
                                         Anker::obenLinks, Schriftrolle::fensterFett));
}

} // namespace

Zeichnung sechsZahlenBild(const Rosette& rosette, int ring) {
    Zeichnung z;
    z.einheit = Einheit::pixel;
    // std::clamp needs its lower bound not above its upper one, so the upper is kept at 1 or more
    // even for a rosette with no rings. With 5 rings, 0 becomes 1 and 9 becomes 5.
    const int r = std::clamp(ring, 1, std::max(1, rosette.teilung.ringe));
    zeichneSeite(ebene(z, "Seite"), rosette, r);
    zeichneOben(ebene(z, "Oben"), rosette, r);
    return z;
}

} // namespace rosette

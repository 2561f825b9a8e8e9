#include "grundriss_nummern.h"

#include "eingabe/kreiszahl.h"
#include "grundriss/grundriss.h"
#include "grundriss/grundriss_masse.h"
#include "ringnamen.h"
#include "segmentnummern.h"
#include "zeichnung/textschaetzung.h"
#include "zeichnung/zeichenflaeche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace rosette {

namespace {

constexpr Farbe nummernfarbe{0, 80, 170}; // apart from the plan's black lines
constexpr double randNummer = 0.25;       // pixels kept free around a number, whose box
                                          // already holds more than its glyphs
constexpr double punktradius = 2.5;       // segment 1's mark where no number fits
constexpr double pfeilabstand = 10;       // of the counting arrow from the outermost circle
constexpr double pfeilVon = -60;          // degrees: up and right of the centre, where the
constexpr double pfeilBis = -30;          // plan's square has room outside the circle
constexpr double textabstand = 24;        // of "Zählrichtung" outside the arrow
constexpr double breitePfeil = 1.5;
constexpr double pfeilspitze = 7;
constexpr Farbe hoffarbe{255, 255, 255};
constexpr double zelleTextplaetze = 16; // pixels, about a number's box

const GrundrissRing& ringwerte(const Rosette& r, int ring) {
    return r.grundriss.ring[static_cast<std::size_t>(ring)];
}

// The window's y grows downwards, so growing angles turn clockwise: -60 degrees at radius 225
// lands at about (562.5, 105.1), above the centre.
Zeichenpunkt imFenster(double grad, double radius) {
    const double w = grad * gradZuBogen();
    return {grundrissMitte.x + std::cos(w) * radius, grundrissMitte.y + std::sin(w) * radius};
}

// Turns a segment's number into its drawn index, both from 1, wrapping at n: with n = 12 and
// number 1 on drawn segment 11, number 3 is (10 + 2) % 12 + 1 = 1.
int gezeichnet(const Rosette& r, const std::vector<int>& erste, int ring, int segment) {
    const int n = ringwerte(r, ring).segmente;
    return (erste[static_cast<std::size_t>(ring)] - 1 + segment - 1) % n + 1;
}

Text nummer(Zeichenpunkt ort, std::string text, bool fett) {
    return {ort,
            std::move(text),
            fett ? Schriftrolle::fensterFett : Schriftrolle::fenster,
            fensterschriftPixel,
            Anker::mitte,
            0,
            nummernfarbe};
}

// The band of a ring in the plan, in pixels.
struct Band {
    double innen = 0;
    double aussen = 0;
    double mitte() const { return (innen + aussen) / 2; }
};

Band band(const Rosette& r, int ring) {
    const double m = r.grundriss.massstab;
    return {m * ringwerte(r, ring - 1).planradius, m * ringwerte(r, ring).planradius};
}

Linienzug punkt(Zeichenpunkt mitte) {
    Linienzug kreis{{}, true, std::nullopt, nummernfarbe};
    for (int k = 0; k < 12; ++k) {
        const double w = k * 30 * gradZuBogen();
        kreis.punkte.push_back(
            {mitte.x + punktradius * std::cos(w), mitte.y + punktradius * std::sin(w)});
    }
    return kreis;
}

Linienzug strich(std::vector<Zeichenpunkt> punkte) {
    return {std::move(punkte), false,
            Strich{breitePfeil, Linienart::durchgezogen, nummernfarbe, Linienende::flach},
            std::nullopt};
}

// A light patch under a number, so that it reads on a dark fabric as on the white plan.
Linienzug hof(const Rechteck& k) {
    return {
        {{k.links, k.oben}, {k.rechts(), k.oben}, {k.rechts(), k.unten()}, {k.links, k.unten()}},
        true,
        std::nullopt,
        hoffarbe};
}

// The places of a number in its segment, shares of the segment's angle and of the band's width
// on a grid of tenths, from the middle outwards: a face between the plan's slanting edges often
// has room only off the middle.
std::vector<std::array<double, 2>> nummernorte() {
    std::vector<std::array<double, 2>> orte;
    for (int w = 1; w <= 9; ++w) {
        for (int b = 1; b <= 9; ++b) {
            orte.push_back({w / 10.0, b / 10.0});
        }
    }
    std::stable_sort(orte.begin(), orte.end(), [](const auto& p, const auto& q) {
        return std::hypot(p[0] - 0.5, p[1] - 0.5) < std::hypot(q[0] - 0.5, q[1] - 0.5);
    });
    return orte;
}

// The number at the first of those places where it meets no line and no text, or none.
std::optional<Text> setzeNummer(Gruppe& g, Textplaetze& plaetze, const Rosette& r,
                                const std::vector<int>& erste, int ring, int k) {
    const GrundrissRing& werte = ringwerte(r, ring);
    const Band b = band(r, ring);
    const double von = segmentbeginn(r, erste, ring, k);
    static const std::vector<std::array<double, 2>> orte = nummernorte();
    for (const auto& [anteilWinkel, anteilBreite] : orte) {
        const Text t = nummer(imFenster(von + anteilWinkel * werte.segmentwinkel,
                                        b.innen + anteilBreite * (b.aussen - b.innen)),
                              std::to_string(k), k == 1);
        const Rechteck kasten = geschaetzterTextkasten(t);
        if (plaetze.frei(vergroessert(kasten, randNummer))) {
            plaetze.belege(vergroessert(kasten, randNummer));
            g.elemente.emplace_back(hof(kasten));
            g.elemente.emplace_back(t);
            return t;
        }
    }
    return std::nullopt;
}

// Segment 1 of the ring, as its number or, where no place is free, as a dot.
void setzeEins(Gruppe& g, Textplaetze& plaetze, const Rosette& r, const std::vector<int>& erste,
               int ring) {
    if (setzeNummer(g, plaetze, r, erste, ring, 1)) {
        return;
    }
    const Zeichenpunkt mitte =
        imFenster(nahtwinkel(r, erste, ring, 1) - ringwerte(r, ring).segmentwinkel / 2.0,
                  band(r, ring).mitte());
    g.elemente.emplace_back(punkt(mitte));
    plaetze.belege(
        {mitte.x - punktradius, mitte.y - punktradius, 2 * punktradius, 2 * punktradius});
}

void setzeName(Gruppe& g, Textplaetze& plaetze, const Rosette& r, int ring) {
    const Band b = band(r, ring);
    const Ringband rb{
        {grundrissMitte.x, grundrissMitte.y}, b.innen, b.aussen, band(r, r.grundriss.ringe).aussen};
    const Rechteck quadrat{grundrissMitte.x - grundrissGroesse / 2,
                           grundrissMitte.y - grundrissGroesse / 2, grundrissGroesse,
                           grundrissGroesse};
    if (auto name = setzeRingname(plaetze, rb, ring, nummer({}, "", true), quadrat)) {
        if (name->fuehrung) {
            g.elemente.emplace_back(*name->fuehrung);
        }
        g.elemente.emplace_back(name->text);
    }
}

// What is already drawn in the group takes its room.
void belegeGruppe(Textplaetze& plaetze, const Gruppe& g) {
    Zeichnung z{Einheit::pixel, g};
    fuerJedenLinienzug(z, [&](const Linienzug& l) {
        for (std::size_t i = 0; i + 1 < l.punkte.size(); ++i) {
            plaetze.belege(l.punkte[i], l.punkte[i + 1]);
        }
    });
    fuerJedenText(z, [&](const Text& t) {
        plaetze.belege(vergroessert(geschaetzterTextkasten(t), randNummer));
    });
}

// An arc outside the plan, up and right of the centre, pointing the way the angles grow.
void zeichneZaehlrichtung(Gruppe& g, const Rosette& r) {
    const double radius =
        r.grundriss.massstab * ringwerte(r, r.grundriss.ringe).planradius + pfeilabstand;
    std::vector<Zeichenpunkt> bogen;
    for (int k = 0; k <= 20; ++k) {
        bogen.push_back(imFenster(pfeilVon + k * (pfeilBis - pfeilVon) / 20, radius));
    }
    g.elemente.emplace_back(strich(bogen));
    const Zeichenpunkt spitze = bogen.back();
    const double w = pfeilBis * gradZuBogen();
    const Zeichenpunkt vor{-std::sin(w), std::cos(w)}; // the direction of growing angles
    const Zeichenpunkt aussen{std::cos(w), std::sin(w)};
    const auto seite = [&](double s) {
        return Zeichenpunkt{spitze.x - pfeilspitze * vor.x + s * pfeilspitze / 2 * aussen.x,
                            spitze.y - pfeilspitze * vor.y + s * pfeilspitze / 2 * aussen.y};
    };
    g.elemente.emplace_back(strich({seite(1), spitze, seite(-1)}));
    // The label outside the arc, moved out until its box clears the arrow.
    const Textplaetze pfeil(Zeichnung{Einheit::pixel, g}, {0, 0, flaecheBreite, flaecheHoehe},
                            zelleTextplaetze);
    Text text = nummer({}, "Zählrichtung", false);
    for (double abstand = textabstand; abstand < 4 * textabstand; abstand += 2) {
        text.ort = imFenster((pfeilVon + pfeilBis) / 2, radius + abstand);
        if (pfeil.frei(vergroessert(geschaetzterTextkasten(text), randNummer))) {
            break;
        }
    }
    g.elemente.emplace_back(text);
}

} // namespace

double nahtwinkel(const Rosette& r, const std::vector<int>& erste, int ring, int segment) {
    return radialwinkel(ringwerte(r, ring), gezeichnet(r, erste, ring, segment));
}

// May be negative: ring 1's drawn segment 1 has its seam at 0 and so begins at -sigma. umlauf
// evens this out in naechstesSegment.
double segmentbeginn(const Rosette& r, const std::vector<int>& erste, int ring, int segment) {
    return nahtwinkel(r, erste, ring, segment) - ringwerte(r, ring).segmentwinkel;
}

Zeichnung grundrissnummern(const Rosette& r) {
    Zeichnung z{Einheit::pixel, {}};
    Gruppe& g = ebene(z, "Nummern");
    const int ringe = r.grundriss.ringe;
    if (ringe <= 0) {
        return z;
    }
    const std::vector<int> erste = ersteSegmente(r.grundriss);
    Textplaetze plaetze(grundrissZeichnung(r.grundriss), {0, 0, flaecheBreite, flaecheHoehe},
                        zelleTextplaetze);
    zeichneZaehlrichtung(g, r);
    belegeGruppe(plaetze, g);
    // What must be shown takes its place first: segment 1, then the names from the rim inwards
    // (the outer ones nearest to the free corners), then every other number that finds room.
    for (int ring = 1; ring <= ringe; ++ring) {
        setzeEins(g, plaetze, r, erste, ring);
    }
    for (int ring = ringe; ring >= 1; --ring) {
        setzeName(g, plaetze, r, ring);
    }
    for (int ring = 1; ring <= ringe; ++ring) {
        for (int k = 2; k <= ringwerte(r, ring).segmente; ++k) {
            setzeNummer(g, plaetze, r, erste, ring, k);
        }
    }
    return z;
}

Zeichnung grundrissMitNummern(const Rosette& r) {
    Zeichnung z = grundrissZeichnung(r.grundriss);
    fuegeHinzu(z, grundrissnummern(r));
    return z;
}

} // namespace rosette

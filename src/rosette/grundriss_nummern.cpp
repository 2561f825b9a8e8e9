#include "grundriss_nummern.h"

#include "model/kreiszahl.h"
#include "output/textschaetzung.h"
#include "output/zeichenflaeche.h"
#include "planview/grundriss.h"
#include "planview/grundriss_masse.h"
#include "segmentnummern.h"

#include <climits>
#include <cmath>
#include <string>

namespace rosette {

namespace {

constexpr Farbe nummernfarbe{0, 80, 170}; // apart from the plan's black lines
constexpr double randNummer = 1;          // pixel kept free around a number in its segment
constexpr double punktradius = 2.5;       // segment 1's mark where no number fits
constexpr double pfeilabstand = 10;       // of the counting arrow from the outermost circle
constexpr double pfeilVon = -60;          // degrees: up and right of the centre, where the
constexpr double pfeilBis = -30;          // plan's square has room outside the circle
constexpr double textabstand = 24;        // of "Zählrichtung" outside the arrow
constexpr double breitePfeil = 1.5;
constexpr double pfeilspitze = 7;
constexpr double ringnamenWinkel[] = {270, 90, 180, 0}; // above the centre first

const GrundrissRing& ringwerte(const Rosette& r, int ring) {
    return r.grundriss.ring[static_cast<std::size_t>(ring)];
}

Zeichenpunkt imFenster(double grad, double radius) {
    const double w = grad * gradZuBogen();
    return {grundrissMitte.x + std::cos(w) * radius, grundrissMitte.y + std::sin(w) * radius};
}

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

bool ueberlappen(const Rechteck& a, const Rechteck& b) {
    return a.links < b.rechts() && b.links < a.rechts() && a.oben < b.unten() && b.oben < a.unten();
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

// Whether the text fits in the segment of `segmentwinkel` degrees of the band.
bool passt(const Rechteck& kasten, const Band& b, double segmentwinkel) {
    const double innenkante = b.mitte() - kasten.hoehe / 2;
    const double sehne = 2 * innenkante * std::sin(segmentwinkel * gradZuBogen() / 2);
    return b.aussen - b.innen >= kasten.hoehe + 2 * randNummer &&
           sehne >= kasten.breite + 2 * randNummer;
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

int verdeckt(const Rechteck& kasten, const std::vector<Text>& nummern) {
    int zahl = 0;
    for (const Text& t : nummern) {
        zahl += ueberlappen(kasten, geschaetzterTextkasten(t)) ? 1 : 0;
    }
    return zahl;
}

// The ring's name on its band where it hides the fewest of the numbers that fit, never
// segment 1's: above the centre, below, left or right.
Text ringname(const Rosette& r, int ring, const std::vector<Text>& nummern, Zeichenpunkt eins) {
    const Rechteck ersteNummer = geschaetzterTextkasten(nummer(eins, "1", true));
    Text beste = nummer({}, "Ring " + std::to_string(ring), true);
    int wenigste = INT_MAX;
    for (const double winkel : ringnamenWinkel) {
        Text name = beste;
        name.ort = imFenster(winkel, band(r, ring).mitte());
        const Rechteck kasten = geschaetzterTextkasten(name);
        const int zahl = ueberlappen(kasten, ersteNummer) ? INT_MAX - 1 : verdeckt(kasten, nummern);
        if (zahl < wenigste) {
            wenigste = zahl;
            beste = name;
        }
    }
    return beste;
}

void nummeriereRing(Gruppe& g, const Rosette& r, const std::vector<int>& erste, int ring) {
    const GrundrissRing& werte = ringwerte(r, ring);
    const Band b = band(r, ring);
    const auto ort = [&](int k) {
        return imFenster(nahtwinkel(r, erste, ring, k) - werte.segmentwinkel / 2.0, b.mitte());
    };
    std::vector<Text> nummern;
    for (int k = 1; k <= werte.segmente; ++k) {
        const Text t = nummer(ort(k), std::to_string(k), k == 1);
        if (passt(geschaetzterTextkasten(t), b, werte.segmentwinkel)) {
            nummern.push_back(t);
        } else if (k == 1) {
            g.elemente.emplace_back(punkt(t.ort));
        }
    }
    const Text name = ringname(r, ring, nummern, ort(1));
    const Rechteck namenskasten = geschaetzterTextkasten(name);
    g.elemente.emplace_back(name);
    for (const Text& t : nummern) {
        if (t.text == "1" || !ueberlappen(geschaetzterTextkasten(t), namenskasten)) {
            g.elemente.emplace_back(t);
        }
    }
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
    g.elemente.emplace_back(
        nummer(imFenster((pfeilVon + pfeilBis) / 2, radius + textabstand), "Zählrichtung", false));
}

} // namespace

double nahtwinkel(const Rosette& r, const std::vector<int>& erste, int ring, int segment) {
    return radialwinkel(ringwerte(r, ring), gezeichnet(r, erste, ring, segment));
}

double segmentbeginn(const Rosette& r, const std::vector<int>& erste, int ring, int segment) {
    return nahtwinkel(r, erste, ring, segment) - ringwerte(r, ring).segmentwinkel;
}

Zeichnung grundrissnummern(const Rosette& r) {
    Zeichnung z{Einheit::pixel, {}};
    Gruppe& g = ebene(z, "Nummern");
    const std::vector<int> erste = ersteSegmente(r.grundriss);
    for (int ring = 1; ring <= r.grundriss.ringe; ++ring) {
        nummeriereRing(g, r, erste, ring);
    }
    if (r.grundriss.ringe > 0) {
        zeichneZaehlrichtung(g, r);
    }
    return z;
}

Zeichnung grundrissMitNummern(const Rosette& r) {
    Zeichnung z = grundrissZeichnung(r.grundriss);
    fuegeHinzu(z, grundrissnummern(r));
    return z;
}

} // namespace rosette

#include "schablonenuebersicht.h"

#include "formatiere_zahl.h"
#include "umriss.h"
#include "zahltext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rosette {

namespace {

// The layout counts in the largest extent M of any template, so that it looks alike for a
// 15 cm and a 500 cm rosette, and keeps room for the labels, which stay the same size in
// pixels:
//
//   Ring 1          Ring 2           <- heading band: 0.35 M, or two lines at the fitted scale
//   12.8 × 13.1 cm  11.2 × 28.0 cm
//   .----.          .-.              <- templates top-aligned; a narrow one takes the width
//   '----'          '-'                 of its heading; 0.2 M or a corner number's room apart
constexpr double kopfAnteil = 0.35;
constexpr double abstandAnteil = 0.2;

constexpr double rand = 16;              // pixels between the fitted layout and the view's edge
constexpr double eckennummerAbstand = 9; // pixels from a corner outwards, along its bisector
constexpr double nummernraum = 24;       // pixels a corner number needs beside its corner
constexpr double kopfAbstand = 18;       // pixels between the heading and its template
constexpr double kopfLuecke = 8;         // pixels between a heading and the next one
// The scale the labels are made room for and the scale that fits differ a little; room is
// made for a little more than the labels need.
constexpr double spielraum = 1.02;
// The scale falls with every round of making room for the labels; these are enough for it to
// settle.
constexpr int einpassRunden = 8;

// A template's corners on the layout, y growing downwards, its box's top-left corner at the
// origin, and its heading: the ring in bold, below it the box's size.
struct Lage {
    Eckenzug ecken;
    double breite = 0;
    double hoehe = 0;
    std::array<Text, 2> kopf;
};

Text text(Zeichenpunkt ort, std::string inhalt, Schriftrolle rolle, Anker anker) {
    Text t;
    t.ort = ort;
    t.text = std::move(inhalt);
    t.rolle = rolle;
    t.anker = anker;
    return t;
}

std::array<Text, 2> kopftexte(const Schablone& s, double breite, double hoehe) {
    const std::string mass = mitKomma(breite, "#0.0") + " × " + mitKomma(hoehe, "#0.0") + " cm";
    return {text({}, "Ring " + std::to_string(s.ring), Schriftrolle::fensterFett, Anker::obenLinks),
            text({}, mass, Schriftrolle::fenster, Anker::obenLinks)};
}

Lage lage(const Schablone& s) {
    double links = s.ecken[0].x, rechts = links, oben = -s.ecken[0].y, unten = oben;
    for (const Punkt& p : s.ecken) {
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        oben = std::min(oben, -p.y);
        unten = std::max(unten, -p.y);
    }
    Lage l{{}, rechts - links, unten - oben, kopftexte(s, rechts - links, unten - oben)};
    for (const Punkt& p : s.ecken) {
        l.ecken.push_back({p.x - links, -p.y - oben});
    }
    return l;
}

std::vector<Lage> lagen(const std::vector<Schablone>& schablonen) {
    std::vector<Lage> l;
    for (const Schablone& s : schablonen) {
        l.push_back(lage(s));
    }
    return l;
}

double zeilenhoehe(const Textmesser& messer, const Text& t) {
    const Textmass m = messer(t);
    return std::ceil(m.oberlaenge + m.unterlaenge) + 1;
}

double kopfhoehe(const Textmesser& messer, const Lage& l) {
    return kopfAbstand + zeilenhoehe(messer, l.kopf[0]) + zeilenhoehe(messer, l.kopf[1]);
}

double kopfbreite(const Textmesser& messer, const Lage& l) {
    return std::max(messer(l.kopf[0]).breite, messer(l.kopf[1]).breite) + kopfLuecke;
}

double groessteAusdehnung(const std::vector<Lage>& lagen) {
    double m = 0;
    for (const Lage& l : lagen) {
        m = std::max({m, l.breite, l.hoehe});
    }
    return m > 0 ? m : 1;
}

// What the layout makes room for, in centimetres at its reference scale (none at scale 0).
struct Raum {
    double kopf = 0;
    double abstand = 0;
    std::vector<double> breiten; // of each template's place in its row
};

double zentimeter(double pixel, double bezug) {
    return bezug > 0 ? spielraum * pixel / bezug : 0;
}

Raum raum(const std::vector<Lage>& lagen, const Textmesser& messer, double bezug) {
    const double m = groessteAusdehnung(lagen);
    Raum r{kopfAnteil * m, std::max(abstandAnteil * m, zentimeter(nummernraum, bezug)), {}};
    for (const Lage& l : lagen) {
        r.kopf = std::max(r.kopf, zentimeter(kopfhoehe(messer, l), bezug));
        r.breiten.push_back(std::max(l.breite, zentimeter(kopfbreite(messer, l), bezug)));
    }
    return r;
}

// Where each template's box begins on the layout, in centimetres, and the layout's size.
struct Anordnung {
    std::vector<Zeichenpunkt> ecken; // top-left corner of every template's box
    double breite = 0;
    double hoehe = 0;
};

Anordnung ordneAn(const std::vector<Lage>& lagen, const Raum& r, int spalten) {
    Anordnung a;
    const auto je = static_cast<std::size_t>(std::max(1, spalten));
    double y = 0;
    for (std::size_t erste = 0; erste < lagen.size(); erste += je) {
        const std::size_t ende = std::min(lagen.size(), erste + je);
        double x = 0, zeilenhoehe = 0;
        for (std::size_t i = erste; i < ende; ++i) {
            a.ecken.push_back({x, y + r.kopf});
            x += r.breiten[i] + r.abstand;
            zeilenhoehe = std::max(zeilenhoehe, lagen[i].hoehe);
        }
        a.breite = std::max(a.breite, x - r.abstand);
        a.hoehe = y + r.kopf + zeilenhoehe;
        y = a.hoehe + r.abstand;
    }
    return a;
}

double einpassmassstab(const Anordnung& a, double breite, double hoehe) {
    const double freiX = std::max(1.0, breite - 2 * rand);
    const double freiY = std::max(1.0, hoehe - 2 * rand);
    return std::min(freiX / std::max(a.breite, 1e-9), freiY / std::max(a.hoehe, 1e-9));
}

// Making room for the labels at the scale found shrinks the scale, which needs more room, and
// so on: a falling scale that settles after a few rounds.
Uebersichtsansicht eingepasst(const std::vector<Lage>& l, const Textmesser& messer, int spalten,
                              double breite, double hoehe) {
    double bezug = einpassmassstab(ordneAn(l, raum(l, messer, 0), spalten), breite, hoehe);
    for (int runde = 0; runde < einpassRunden; ++runde) {
        bezug = einpassmassstab(ordneAn(l, raum(l, messer, bezug), spalten), breite, hoehe);
    }
    const Anordnung a = ordneAn(l, raum(l, messer, bezug), spalten);
    const double massstab = std::min(bezug, einpassmassstab(a, breite, hoehe));
    return {spalten,
            bezug,
            massstab,
            {(breite - massstab * a.breite) / 2, (hoehe - massstab * a.hoehe) / 2},
            massstab};
}

Zeichenpunkt imBild(const Uebersichtsansicht& v, Zeichenpunkt ecke, Zeichenpunkt p) {
    return {v.ursprung.x + v.massstab * (ecke.x + p.x), v.ursprung.y + v.massstab * (ecke.y + p.y)};
}

Linienzug flaeche(const Eckenzug& ecken, std::array<std::size_t, 4> welche, Farbe farbe) {
    Linienzug l{{}, true, std::nullopt, farbe};
    for (const std::size_t i : welche) {
        l.punkte.push_back(ecken[i]);
    }
    return l;
}

void zeichneFlaechenUndLinien(Gruppe& g, const Eckenzug& ecken) {
    g.elemente.emplace_back(flaeche(ecken, {0, 1, 2, 3}, tangentialflaeche));
    g.elemente.emplace_back(flaeche(ecken, {0, 3, 4, 5}, radialflaeche));
    g.elemente.emplace_back(Linienzug{ecken, true, Strich{}, std::nullopt});
    g.elemente.emplace_back(
        Linienzug{{ecken[0], ecken[3]}, false, Strich{1, Linienart::strichpunktiert}, {}});
}

// Outside its corner, where a number stays clear of the lines also at the sharp tip of a
// narrow face.
void zeichneEckennummern(Gruppe& g, const Eckenzug& ecken) {
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const Zeichenpunkt innen = nachInnen(ecken, i);
        const Zeichenpunkt ort{ecken[i].x - eckennummerAbstand * innen.x,
                               ecken[i].y - eckennummerAbstand * innen.y};
        g.elemente.emplace_back(
            text(ort, std::to_string(i + 1), Schriftrolle::fenster, Anker::mitte));
    }
}

void zeichneKopf(Gruppe& g, const Lage& l, Zeichenpunkt obenLinks, const Textmesser& messer) {
    Text ring = l.kopf[0];
    Text mass = l.kopf[1];
    ring.ort = {obenLinks.x, obenLinks.y - kopfhoehe(messer, l)};
    mass.ort = {ring.ort.x, ring.ort.y + zeilenhoehe(messer, ring)};
    g.elemente.emplace_back(std::move(ring));
    g.elemente.emplace_back(std::move(mass));
}

} // namespace

Uebersichtsansicht eingepassteAnsicht(const std::vector<Schablone>& schablonen, double breite,
                                      double hoehe, const Textmesser& messer) {
    const std::vector<Lage> l = lagen(schablonen);
    Uebersichtsansicht beste;
    beste.massstab = 0;
    for (int spalten = 1; spalten <= static_cast<int>(l.size()); ++spalten) {
        const Uebersichtsansicht v = eingepasst(l, messer, spalten, breite, hoehe);
        if (v.massstab > beste.massstab) {
            beste = v;
        }
    }
    return beste.massstab > 0 ? beste : Uebersichtsansicht{};
}

// The view point `um` shows the same layout point before and after.
Uebersichtsansicht gezoomt(const Uebersichtsansicht& ansicht, Zeichenpunkt um, double faktor) {
    const double massstab =
        std::clamp(ansicht.massstab * faktor, kleinsterZoom * ansicht.einpassmassstab,
                   groessterZoom * ansicht.einpassmassstab);
    const double wirklich = massstab / ansicht.massstab;
    Uebersichtsansicht v = ansicht;
    v.massstab = massstab;
    v.ursprung = {um.x - wirklich * (um.x - ansicht.ursprung.x),
                  um.y - wirklich * (um.y - ansicht.ursprung.y)};
    return v;
}

Uebersichtsansicht verschoben(const Uebersichtsansicht& ansicht, double dx, double dy) {
    Uebersichtsansicht v = ansicht;
    v.ursprung = {ansicht.ursprung.x + dx, ansicht.ursprung.y + dy};
    return v;
}

Zeichnung schablonenuebersicht(const std::vector<Schablone>& schablonen,
                               const Uebersichtsansicht& ansicht, const Textmesser& messer) {
    const std::vector<Lage> l = lagen(schablonen);
    const Anordnung a = ordneAn(l, raum(l, messer, ansicht.bezug), ansicht.spalten);
    Zeichnung z;
    for (std::size_t i = 0; i < l.size(); ++i) {
        Eckenzug ecken;
        for (const Zeichenpunkt& p : l[i].ecken) {
            ecken.push_back(imBild(ansicht, a.ecken[i], p));
        }
        Gruppe& g = ebene(z, "Ring " + std::to_string(schablonen[i].ring));
        zeichneFlaechenUndLinien(g, ecken);
        zeichneEckennummern(g, ecken);
        zeichneKopf(g, l[i], imBild(ansicht, a.ecken[i], {0, 0}), messer);
    }
    return z;
}

Zeichnung uebersichtshinweis(std::string hinweis, double breite, double hoehe) {
    Zeichnung z;
    ebene(z, "Hinweis")
        .elemente.emplace_back(
            text({breite / 2, hoehe / 2}, std::move(hinweis), Schriftrolle::fenster, Anker::mitte));
    return z;
}

} // namespace rosette

#include "schablonenuebersicht.h"

#include "output/formatiere_zahl.h"
#include "umriss.h"

#include <algorithm>
#include <array>

namespace rosette {

namespace {

// The layout counts in the largest extent M of any template, so that it looks alike for a
// 15 cm and a 500 cm rosette:
//
//   Ring 1        Ring 2          <- heading band, kopf >= 0.35 M, two lines when fitted
//   .----.        .-----.
//   '----'        '-----'         <- templates top-aligned, abstand = 0.2 M apart
//                                 <- abstand, then the next row
constexpr double kopfAnteil = 0.35;
constexpr double abstandAnteil = 0.2;
// A wider heading band shrinks the scale that needs it; a few rounds come close enough.
constexpr int kopfRunden = 6;

constexpr double rand = 16;              // pixels between the fitted layout and the view's edge
// A corner's number stands outside its corner, on the bisector, where it stays clear of the
// lines also at the sharp tips of a narrow face; the heading stands above the number of a
// template's topmost corner.
constexpr double eckennummerAbstand = 9; // pixels from a corner outwards
constexpr double kopfAbstand = 18;       // pixels between the heading and its template

constexpr Farbe tangentialflaeche{214, 228, 245};
constexpr Farbe radialflaeche{245, 230, 204};

// A template's corners on the layout, y growing downwards, its box's top-left corner at the
// origin.
struct Lage {
    Umriss ecken;
    double breite = 0;
    double hoehe = 0;
};

Lage lage(const Schablone& s) {
    double links = s.ecken[0].x, rechts = links, oben = -s.ecken[0].y, unten = oben;
    for (const Punkt& p : s.ecken) {
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        oben = std::min(oben, -p.y);
        unten = std::max(unten, -p.y);
    }
    Lage l{{}, rechts - links, unten - oben};
    for (const Punkt& p : s.ecken) {
        l.ecken.push_back({p.x - links, -p.y - oben});
    }
    return l;
}

// Where each template's box begins on the layout, in centimetres, and the layout's size.
struct Anordnung {
    std::vector<Zeichenpunkt> ecken; // top-left corner of every template's box
    double breite = 0;
    double hoehe = 0;
};

double groessteAusdehnung(const std::vector<Lage>& lagen) {
    double m = 0;
    for (const Lage& l : lagen) {
        m = std::max({m, l.breite, l.hoehe});
    }
    return m > 0 ? m : 1;
}

Anordnung ordneAn(const std::vector<Lage>& lagen, int spalten, double kopf) {
    const double m = groessteAusdehnung(lagen);
    Anordnung a;
    double y = 0;
    for (std::size_t erste = 0; erste < lagen.size(); erste += static_cast<std::size_t>(spalten)) {
        const std::size_t ende = std::min(lagen.size(), erste + static_cast<std::size_t>(spalten));
        double x = 0, zeilenhoehe = 0;
        for (std::size_t i = erste; i < ende; ++i) {
            a.ecken.push_back({x, y + kopf});
            x += lagen[i].breite + abstandAnteil * m;
            zeilenhoehe = std::max(zeilenhoehe, lagen[i].hoehe);
        }
        a.breite = std::max(a.breite, x - abstandAnteil * m);
        a.hoehe = y + kopf + zeilenhoehe;
        y = a.hoehe + abstandAnteil * m;
    }
    return a;
}

std::vector<Lage> lagen(const std::vector<Schablone>& schablonen) {
    std::vector<Lage> l;
    for (const Schablone& s : schablonen) {
        l.push_back(lage(s));
    }
    return l;
}

double einpassmassstab(const Anordnung& a, double breite, double hoehe) {
    const double frei_x = std::max(1.0, breite - 2 * rand);
    const double frei_y = std::max(1.0, hoehe - 2 * rand);
    return std::min(frei_x / std::max(a.breite, 1e-9), frei_y / std::max(a.hoehe, 1e-9));
}

Zeichenpunkt imBild(const Uebersichtsansicht& v, Zeichenpunkt ecke, Zeichenpunkt p) {
    return {v.ursprung.x + v.massstab * (ecke.x + p.x), v.ursprung.y + v.massstab * (ecke.y + p.y)};
}

Linienzug flaeche(const Umriss& ecken, std::array<std::size_t, 4> welche, Farbe farbe) {
    Linienzug l{{}, true, std::nullopt, farbe};
    for (const std::size_t i : welche) {
        l.punkte.push_back(ecken[i]);
    }
    return l;
}

Text text(Zeichenpunkt ort, std::string inhalt, Schriftrolle rolle, Anker anker) {
    Text t;
    t.ort = ort;
    t.text = std::move(inhalt);
    t.rolle = rolle;
    t.anker = anker;
    return t;
}

void zeichneFlaechenUndLinien(Gruppe& g, const Umriss& ecken) {
    g.elemente.emplace_back(flaeche(ecken, {0, 1, 2, 3}, tangentialflaeche));
    g.elemente.emplace_back(flaeche(ecken, {0, 3, 4, 5}, radialflaeche));
    g.elemente.emplace_back(Linienzug{ecken, true, Strich{}, std::nullopt});
    g.elemente.emplace_back(
        Linienzug{{ecken[0], ecken[3]}, false, Strich{1, Linienart::strichpunktiert}, {}});
}

void zeichneEckennummern(Gruppe& g, const Umriss& ecken) {
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        const Zeichenpunkt innen = nachInnen(ecken, i);
        const Zeichenpunkt ort{ecken[i].x - eckennummerAbstand * innen.x,
                               ecken[i].y - eckennummerAbstand * innen.y};
        g.elemente.emplace_back(
            text(ort, std::to_string(i + 1), Schriftrolle::fenster, Anker::mitte));
    }
}

double kopfhoehe(double zeilenhoehe) {
    return kopfAbstand + 2 * zeilenhoehe;
}

// The layout in `spalten` columns fitted to the view, its heading band two lines high at the
// scale it is shown at.
Uebersichtsansicht eingepasst(const std::vector<Lage>& l, int spalten, double breite,
                              double hoehe, double zeilenhoehe) {
    double kopf = kopfAnteil * groessteAusdehnung(l);
    Anordnung a = ordneAn(l, spalten, kopf);
    double massstab = einpassmassstab(a, breite, hoehe);
    for (int runde = 0; runde < kopfRunden && kopf * massstab < kopfhoehe(zeilenhoehe); ++runde) {
        kopf = kopfhoehe(zeilenhoehe) / massstab;
        a = ordneAn(l, spalten, kopf);
        massstab = einpassmassstab(a, breite, hoehe);
    }
    return {spalten, kopf, massstab,
            {(breite - massstab * a.breite) / 2, (hoehe - massstab * a.hoehe) / 2}, massstab};
}

// Two lines above the template's box: the ring in bold, below it the box's size.
void zeichneKopf(Gruppe& g, const Schablone& s, const Lage& l, Zeichenpunkt oben_links,
                 double zeilenhoehe) {
    const double y = oben_links.y - kopfhoehe(zeilenhoehe);
    g.elemente.emplace_back(text({oben_links.x, y}, "Ring " + std::to_string(s.ring),
                                 Schriftrolle::fensterFett, Anker::obenLinks));
    const std::string mass =
        formatiereZahl(l.breite, "#0.0") + " × " + formatiereZahl(l.hoehe, "#0.0") + " cm";
    g.elemente.emplace_back(
        text({oben_links.x, y + zeilenhoehe}, mass, Schriftrolle::fenster, Anker::obenLinks));
}

} // namespace

Uebersichtsansicht eingepassteAnsicht(const std::vector<Schablone>& schablonen, double breite,
                                      double hoehe, double zeilenhoehe) {
    const std::vector<Lage> l = lagen(schablonen);
    Uebersichtsansicht beste;
    beste.massstab = 0;
    for (int spalten = 1; spalten <= static_cast<int>(l.size()); ++spalten) {
        const Uebersichtsansicht v = eingepasst(l, spalten, breite, hoehe, zeilenhoehe);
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
                               const Uebersichtsansicht& ansicht, double zeilenhoehe) {
    const std::vector<Lage> l = lagen(schablonen);
    const Anordnung a = ordneAn(l, std::max(1, ansicht.spalten), ansicht.kopf);
    Zeichnung z;
    for (std::size_t i = 0; i < l.size(); ++i) {
        Umriss ecken;
        for (const Zeichenpunkt& p : l[i].ecken) {
            ecken.push_back(imBild(ansicht, a.ecken[i], p));
        }
        Gruppe& g = ebene(z, "Ring " + std::to_string(schablonen[i].ring));
        zeichneFlaechenUndLinien(g, ecken);
        zeichneEckennummern(g, ecken);
        zeichneKopf(g, schablonen[i], l[i], imBild(ansicht, a.ecken[i], {0, 0}), zeilenhoehe);
    }
    return z;
}

Zeichnung uebersichtshinweis(std::string hinweis, double breite, double hoehe) {
    Zeichnung z;
    ebene(z, "Hinweis").elemente.emplace_back(text(
        {breite / 2, hoehe / 2}, std::move(hinweis), Schriftrolle::fenster, Anker::mitte));
    return z;
}

} // namespace rosette

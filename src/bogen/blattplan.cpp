#include "blattplan.h"

#include "kachelung.h"
#include "schnittteil/freiflaeche.h"
#include "zeichnung/textplaetze.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rosette {

namespace {

constexpr double breiteSchnitt = 0.012;
constexpr Farbe grauLeer{150, 150, 150};
constexpr double groessterName = 0.35;
constexpr double groesseRing = 0.22;
constexpr double kleinsteTeilgroesse = 0.4; // a smaller template on the map gets no number
constexpr int suchraster = 8;               // places tried across a page or template
constexpr double randText = 0.02;           // kept free around a name
constexpr double textzelle = 0.5;           // the grid the names look for room in

double leinwandbreite(const Leinwandplan& p) {
    // Neighbouring pages share the overlap, so it is added only once, for the last page: 3 columns
    // with a step of 17 and an overlap of 1 make 52.
    return p.spalten * p.kachel.schrittX() + p.kachel.ueberlappung;
}

double leinwandhoehe(const Leinwandplan& p) {
    return p.reihen * p.kachel.schrittY() + p.kachel.ueberlappung;
}

struct Abbildung {
    Blattpunkt ecke;
    double massstab;
    Blattpunkt operator()(Blattpunkt p) const {
        return {ecke.x + p.x * massstab, ecke.y + p.y * massstab};
    }
};

struct Seitenrahmen {
    Blattpunkt lo;
    Blattpunkt ru;
};

Seitenrahmen seitenrahmen(const Leinwandplan& plan, const Abbildung& a, int r, int s) {
    const Kasten k = kachelfeld(plan.kachel, r, s);
    return {a({k.links, k.oben}), a({k.rechts, k.unten})};
}

void zeichneSeite(Zeichnung& z, const Leinwandplan& plan, const Abbildung& a, int r, int s) {
    const auto [lo, ru] = seitenrahmen(plan, a, r, s);
    const bool gedruckt = plan.istBelegt(r, s);
    Linienzug umriss = blattlinie({lo, {ru.x, lo.y}, ru, {lo.x, ru.y}}, Linienart::durchgezogen,
                                  breiteHaarlinie, true);
    if (!gedruckt) {
        umriss.strich->farbe = grauLeer;
        Linienzug kreuz1 = blattlinie({lo, ru}, Linienart::durchgezogen, breiteHaarlinie);
        Linienzug kreuz2 =
            blattlinie({{ru.x, lo.y}, {lo.x, ru.y}}, Linienart::durchgezogen, breiteHaarlinie);
        kreuz1.strich->farbe = grauLeer;
        kreuz2.strich->farbe = grauLeer;
        zeichne(z, Blattebene::karte, kreuz1);
        zeichne(z, Blattebene::karte, kreuz2);
    }
    zeichne(z, Blattebene::karte, umriss);
}

// The places a text is tried at within a box: a grid of eighths, from the middle outwards.
std::vector<Blattpunkt> orteIn(Blattpunkt lo, Blattpunkt ru) {
    std::vector<std::pair<double, Blattpunkt>> orte;
    for (int i = 1; i < suchraster; ++i) {
        for (int j = 1; j < suchraster; ++j) {
            const double u = static_cast<double>(i) / suchraster;
            const double v = static_cast<double>(j) / suchraster;
            orte.push_back({std::hypot(u - 0.5, v - 0.5),
                            {lo.x + u * (ru.x - lo.x), lo.y + v * (ru.y - lo.y)}});
        }
    }
    std::stable_sort(orte.begin(), orte.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Blattpunkt> punkte;
    for (const auto& o : orte) {
        punkte.push_back(o.second);
    }
    return punkte;
}

// The text at the first of the places where it meets no line and no text, a size or a few
// smaller where none is (a map of many pages has small cells); none where nothing is free.
std::optional<Text> setzeFrei(Textplaetze& plaetze, Text text,
                              const std::vector<Blattpunkt>& orte) {
    const double groesse = text.groesse;
    for (const double anteil : {1.0, 0.8, 0.65, 0.5, 0.4}) {
        text.groesse = groesse * anteil;
        for (const Blattpunkt& ort : orte) {
            text.ort = ort;
            const Rechteck k = vergroessert(geschaetzterTextkasten(text), randText);
            if (plaetze.frei(k)) {
                plaetze.belege(k);
                return text;
            }
        }
    }
    return std::nullopt;
}

void benenneSeite(Zeichnung& z, Textplaetze& plaetze, const Leinwandplan& plan, const Abbildung& a,
                  int r, int s) {
    const auto [lo, ru] = seitenrahmen(plan, a, r, s);
    const bool gedruckt = plan.istBelegt(r, s);
    const double groesse = std::min(groessterName, 0.35 * std::min(ru.x - lo.x, ru.y - lo.y));
    Text name = blatttext({}, kachelname(r, s), groesse, gedruckt, Anker::mitte);
    if (!gedruckt) {
        name.farbe = grauLeer;
    }
    // Where the templates leave the page no room, its name stands in the middle all the same:
    // a page must be named.
    const std::vector<Blattpunkt> orte = orteIn(lo, ru);
    if (const auto frei = setzeFrei(plaetze, name, orte)) {
        zeichne(z, Blattebene::karte, *frei);
        return;
    }
    name.ort = orte.front();
    zeichne(z, Blattebene::karte, name);
}

// The ring's number, and a part's letter: "2", "2a", "2b".
std::string kartenname(const Leinwandteil& t) {
    const char* teil = t.art == Stueckart::teilA   ? "a"
                       : t.art == Stueckart::teilB ? "b"
                       : t.art == Stueckart::grund ? "g"
                                                   : "";
    return std::to_string(t.ring) + teil;
}

Polygon kartenumriss(const Leinwandteil& t, const Abbildung& a) {
    Polygon umriss;
    for (const Blattpunkt& p : t.zuschnitt.schnitt.front()) {
        const Blattpunkt g = gedreht(p, t.drehung);
        umriss.push_back(a({g.x + t.verschiebung.x, g.y + t.verschiebung.y}));
    }
    return umriss;
}

void zeichneTeil(Zeichnung& z, const Leinwandteil& t, const Abbildung& a) {
    zeichne(z, Blattebene::karte,
            blattlinie(kartenumriss(t, a), Linienart::durchgezogen, breiteSchnitt, true));
}

// The template's number inside its outline where it finds room; left out where it does not,
// as on a template too small for it.
void nummeriereTeil(Zeichnung& z, Textplaetze& plaetze, const Leinwandteil& t, const Abbildung& a) {
    const Polygon umriss = kartenumriss(t, a);
    const Rechteck r = umgebendesRechteck({umriss});
    if (std::min(r.breite, r.hoehe) < kleinsteTeilgroesse) {
        return;
    }
    std::vector<Blattpunkt> orte = orteIn({r.links, r.oben}, {r.rechts(), r.unten()});
    std::erase_if(orte, [&](Blattpunkt p) { return !enthaelt(umriss, p); });
    if (const auto frei = setzeFrei(
            plaetze, blatttext({}, kartenname(t), groesseRing, true, Anker::mitte), orte)) {
        zeichne(z, Blattebene::karte, *frei);
    }
}

} // namespace

Rechteck blattplanrahmen(const Leinwandplan& plan, Blattpunkt ecke, double breite, double hoehe) {
    // The tighter direction decides: a canvas of 60 by 80 in a space of 12 by 20 allows 0.2 and
    // 0.25, so the frame becomes 12 by 16.
    const double massstab = std::min(breite / leinwandbreite(plan), hoehe / leinwandhoehe(plan));
    return {ecke.x, ecke.y, leinwandbreite(plan) * massstab, leinwandhoehe(plan) * massstab};
}

Zeichnung blattplan(const Leinwandplan& plan, const Rechteck& rahmen) {
    Zeichnung z = blattzeichnung();
    const Abbildung a{{rahmen.links, rahmen.oben}, rahmen.breite / leinwandbreite(plan)};
    for (int r = 0; r < plan.reihen; ++r) {
        for (int s = 0; s < plan.spalten; ++s) {
            zeichneSeite(z, plan, a, r, s);
        }
    }
    for (const Leinwandteil& t : plan.teile) {
        zeichneTeil(z, t, a);
    }
    // The names go where the lines leave them room, the pages' first.
    Textplaetze plaetze(z, vergroessert(rahmen, 1.0), textzelle);
    for (int r = 0; r < plan.reihen; ++r) {
        for (int s = 0; s < plan.spalten; ++s) {
            benenneSeite(z, plaetze, plan, a, r, s);
        }
    }
    for (const Leinwandteil& t : plan.teile) {
        nummeriereTeil(z, plaetze, t, a);
    }
    return z;
}

} // namespace rosette

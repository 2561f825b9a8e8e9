#include "blattplan.h"

#include "kachelung.h"

#include <algorithm>

namespace rosette {

namespace {

constexpr double breiteSeite = 0.01;
constexpr double breiteSchnitt = 0.012;
constexpr Farbe grauLeer{150, 150, 150};
constexpr double groessterName = 0.35;
constexpr double groesseRing = 0.22;
constexpr double kleinsteTeilgroesse = 0.4; // a smaller template on the map gets no number

double leinwandbreite(const Leinwandplan& p) {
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

void zeichneSeite(Zeichnung& z, const Leinwandplan& plan, const Abbildung& a, int r, int s) {
    const Kasten k = kachelfeld(plan.kachel, r, s);
    const Blattpunkt lo = a({k.links, k.oben});
    const Blattpunkt ru = a({k.rechts, k.unten});
    const bool gedruckt = plan.istBelegt(r, s);
    Linienzug umriss = blattlinie({lo, {ru.x, lo.y}, ru, {lo.x, ru.y}}, Linienart::durchgezogen,
                                  breiteSeite, true);
    if (!gedruckt) {
        umriss.strich->farbe = grauLeer;
        Linienzug kreuz1 = blattlinie({lo, ru}, Linienart::durchgezogen, breiteSeite);
        Linienzug kreuz2 =
            blattlinie({{ru.x, lo.y}, {lo.x, ru.y}}, Linienart::durchgezogen, breiteSeite);
        kreuz1.strich->farbe = grauLeer;
        kreuz2.strich->farbe = grauLeer;
        zeichne(z, Blattebene::karte, kreuz1);
        zeichne(z, Blattebene::karte, kreuz2);
    }
    zeichne(z, Blattebene::karte, umriss);
    const double groesse = std::min(groessterName, 0.35 * std::min(ru.x - lo.x, ru.y - lo.y));
    Text name = blatttext({(lo.x + ru.x) / 2, (lo.y + ru.y) / 2}, kachelname(r, s), groesse,
                          gedruckt, Anker::mitte);
    if (!gedruckt) {
        name.farbe = grauLeer;
    }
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

void zeichneTeil(Zeichnung& z, const Leinwandteil& t, const Abbildung& a) {
    Polygon umriss;
    for (const Blattpunkt& p : t.zuschnitt.schnitt.front()) {
        const Blattpunkt g = gedreht(p, t.drehung);
        umriss.push_back(a({g.x + t.verschiebung.x, g.y + t.verschiebung.y}));
    }
    zeichne(z, Blattebene::karte, blattlinie(umriss, Linienart::durchgezogen, breiteSchnitt, true));
    const Rechteck r = umgebendesRechteck({umriss});
    if (std::min(r.breite, r.hoehe) >= kleinsteTeilgroesse) {
        zeichne(z, Blattebene::karte,
                blatttext({r.links + r.breite / 2, r.oben + r.hoehe / 2}, kartenname(t),
                          groesseRing, true, Anker::mitte));
    }
}

} // namespace

Rechteck blattplanrahmen(const Leinwandplan& plan, Blattpunkt ecke, double breite, double hoehe) {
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
    return z;
}

} // namespace rosette

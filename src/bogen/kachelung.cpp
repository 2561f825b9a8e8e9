#include "kachelung.h"

#include "blatt/bogentexte.h"
#include "leinwandplan.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

constexpr double breiteMarke = 0.015;
constexpr double halbeRaute = 0.25;   // half the diagonal of a mark's diamond
constexpr double markenabstand = 8.0; // between the marks of an edge, at most about
constexpr double groesseMarkentext = 0.22;
constexpr double nummernkreis = 0.2; // radius of the ring around a mark's number
constexpr int kreispunkte = 24;
constexpr double groesseNachbar = 0.3;
constexpr double abstandNachbar = 0.45; // of a neighbour's name from the middle of its edge
constexpr double scherengroesse = 0.3;
constexpr Farbe grauAbschnitt{232, 232, 232}; // the part of a strip that is cut away
constexpr double mittelfrei = 1.5;       // the middle of an edge is kept for the names and scissors
constexpr double abstandVonLinie = 0.08; // of a text's box from the cutting line
constexpr double abstandZurLeinwand = 0.05; // of a mark's texts from the canvas's lines
constexpr double suchschritt = 0.1;         // along the strip, for a free place
constexpr double markenlaenge = 1.2;        // along the strip, from the diamond to its ring

constexpr int buchstaben = 26;

// A point of the strip by how far along it and how far across from its middle line.
struct Streifenlage {
    const Ueberlappung& u;
    Blattpunkt punkt(double entlang, double quer) const {
        const Rechteck& s = u.streifen;
        if (u.senkrecht) {
            return {s.links + s.breite / 2 + quer, entlang};
        }
        return {entlang, s.oben + s.hoehe / 2 + quer};
    }
    double anfang() const { return u.senkrecht ? u.streifen.oben : u.streifen.links; }
    double ende() const { return u.senkrecht ? u.streifen.unten() : u.streifen.rechts(); }
    // Along the strip, clear of the corner where it crosses a strip at right angles.
    double erstes() const { return anfang() + ueberlappung; }
    double letztes() const { return ende() - ueberlappung; }
    double mitte() const { return (anfang() + ende()) / 2; }
};

void linie(Zeichnung& z, std::vector<Blattpunkt> punkte, Linienart art, bool geschlossen = false) {
    zeichne(z, Blattebene::marken, blattlinie(std::move(punkte), art, breiteMarke, geschlossen));
}

void text(Zeichnung& z, Blattpunkt ort, std::string inhalt, double groesse, bool fett) {
    zeichne(z, Blattebene::marken, blatttext(ort, std::move(inhalt), groesse, fett, Anker::mitte));
}

void raute(Zeichnung& z, Blattpunkt m) {
    const double h = halbeRaute;
    Linienzug l = blattlinie({{m.x, m.y - h}, {m.x + h, m.y}, {m.x, m.y + h}, {m.x - h, m.y}},
                             Linienart::durchgezogen, breiteMarke, true);
    l.fuellung = Farbe{};
    zeichne(z, Blattebene::marken, l);
}

void nummer(Zeichnung& z, Blattpunkt m, int n) {
    std::vector<Blattpunkt> kreis;
    for (int i = 0; i < kreispunkte; ++i) {
        const double w = 2 * std::acos(-1.0) * i / kreispunkte;
        kreis.push_back({m.x + nummernkreis * std::cos(w), m.y + nummernkreis * std::sin(w)});
    }
    linie(z, kreis, Linienart::durchgezogen, true);
    text(z, m, std::to_string(n), groesseMarkentext, false);
}

std::string paarname(const Ueberlappung& u) {
    return kachelname(u.vornReihe, u.vornSpalte) + "|" + kachelname(u.hintenReihe, u.hintenSpalte);
}

// A text beside the cutting line, never on it: its box starts `abstandVonLinie` off the line
// on the side `seite` (+1 right of or below the line, -1 left of or above it).
Text textDaneben(const Streifenlage& s, double entlang, double seite, std::string inhalt,
                 double groesse, bool fett) {
    Text t = blatttext({}, std::move(inhalt), groesse, fett, Anker::mitte);
    const Rechteck k = geschaetzterTextkasten(t);
    const double halb = (s.u.senkrecht ? k.breite : k.hoehe) / 2;
    t.ort = s.punkt(entlang, seite * (abstandVonLinie + halb));
    return t;
}

// A numbered mark at `entlang` on the side `seite`: the pair's names and the number's centre,
// along a vertical strip below the diamond, along a horizontal one right of it.
struct Markentext {
    Text name;
    Blattpunkt nummer;
};

Markentext markentext(const Streifenlage& s, double entlang, double seite) {
    const bool senkrecht = s.u.senkrecht;
    const double quer = seite * (abstandVonLinie + nummernkreis);
    return {textDaneben(s, entlang + (senkrecht ? 0.55 : 0.95), seite, paarname(s.u),
                        groesseMarkentext, false),
            s.punkt(entlang + (senkrecht ? 0.95 : 1.65), quer)};
}

Rechteck kreiskasten(Blattpunkt m, double radius) {
    return {m.x - radius, m.y - radius, 2 * radius, 2 * radius};
}

// The room a mark takes on either side of the line: its diamond, its names and its ring.
std::vector<Rechteck> markenkaesten(const Streifenlage& s, double entlang) {
    std::vector<Rechteck> k{kreiskasten(s.punkt(entlang, 0), halbeRaute)};
    for (const double seite : {-1.0, 1.0}) {
        const Markentext m = markentext(s, entlang, seite);
        k.push_back(geschaetzterTextkasten(m.name));
        k.push_back(kreiskasten(m.nummer, nummernkreis));
    }
    return k;
}

bool frei(const Textplaetze* leinwand, const std::vector<Rechteck>& kaesten) {
    return leinwand == nullptr ||
           std::all_of(kaesten.begin(), kaesten.end(), [&](const Rechteck& k) {
               return leinwand->frei(vergroessert(k, abstandZurLeinwand));
           });
}

// The place nearest to `wunsch` within von … bis where `kaesten` finds the canvas free, tried
// in steps both ways; the wish itself where none is.
template <typename Kaesten>
double freieStelle(const Textplaetze* leinwand, double wunsch, double von, double bis,
                   Kaesten&& kaesten) {
    for (double d = 0; d <= bis - von; d += suchschritt) {
        for (const double stelle : {wunsch + d, wunsch - d}) {
            if (stelle >= von && stelle <= bis && frei(leinwand, kaesten(stelle))) {
                return stelle;
            }
        }
    }
    return wunsch;
}

// One numbered mark at `entlang`: the diamond on the middle line, the pair's names and the
// number beside it on the side of the page that stays.
void marke(Zeichnung& z, const Streifenlage& s, double entlang, int n, double seite) {
    raute(z, s.punkt(entlang, 0));
    const Markentext m = markentext(s, entlang, seite);
    zeichne(z, Blattebene::marken, m.name);
    nummer(z, m.nummer, n);
}

// The marks' places: as many in each half of the edge as keep them about `markenabstand`
// apart, spread evenly, the middle left free; each moved along, within its share of the half,
// to where the canvas has room beside the line on both sides, so that both pages agree.
std::vector<double> markenstellen(const Streifenlage& s, const Textplaetze* leinwand) {
    std::vector<double> stellen;
    for (const auto& [von, bis] : {std::pair{s.erstes(), s.mitte() - mittelfrei},
                                   std::pair{s.mitte() + mittelfrei, s.letztes() - 1.5}}) {
        if (bis <= von) {
            continue;
        }
        const int n = std::max(1, static_cast<int>(std::floor((bis - von) / markenabstand)));
        const double teil = (bis - von) / n;
        for (int i = 0; i < n; ++i) {
            const double wunsch = von + teil * (i + 0.5);
            stellen.push_back(freieStelle(leinwand, wunsch, von + teil * i,
                                          std::max(wunsch, von + teil * (i + 1) - markenlaenge),
                                          [&](double e) { return markenkaesten(s, e); }));
        }
    }
    return stellen;
}

// Two blades crossing at `mitte` and their rings behind, pointing along `richtung`.
void schere(Zeichnung& z, Blattpunkt mitte, Blattpunkt richtung) {
    const Blattpunkt quer{-richtung.y, richtung.x};
    const auto p = [&](double entlang, double seitlich) {
        return Blattpunkt{mitte.x + scherengroesse * (entlang * richtung.x + seitlich * quer.x),
                          mitte.y + scherengroesse * (entlang * richtung.y + seitlich * quer.y)};
    };
    for (const double seite : {-1.0, 1.0}) {
        linie(z, {p(-0.55, 0.3 * seite), p(1.0, -0.12 * seite)}, Linienart::durchgezogen);
        std::vector<Blattpunkt> ring;
        const Blattpunkt r = p(-0.75, 0.38 * seite);
        for (int i = 0; i < kreispunkte; ++i) {
            const double w = 2 * std::acos(-1.0) * i / kreispunkte;
            ring.push_back({r.x + 0.22 * scherengroesse * std::cos(w),
                            r.y + 0.22 * scherengroesse * std::sin(w)});
        }
        linie(z, ring, Linienart::durchgezogen, true);
    }
}

// The half of the strip the page behind cuts away: towards its own edge.
Rechteck abschnitt(const Ueberlappung& u) {
    const Rechteck& s = u.streifen;
    return u.senkrecht ? Rechteck{s.links, s.oben, s.breite / 2, s.hoehe}
                       : Rechteck{s.links, s.oben, s.breite, s.hoehe / 2};
}

void schattiere(Zeichnung& z, const Rechteck& r) {
    Linienzug l{
        {{r.links, r.oben}, {r.rechts(), r.oben}, {r.rechts(), r.unten()}, {r.links, r.unten()}},
        true,
        std::nullopt,
        grauAbschnitt};
    zeichne(z, Blattebene::marken, l);
}

std::string nachbar(const Ueberlappung& u, bool hinten) {
    using namespace bogentext;
    if (hinten) {
        return std::string(u.senkrecht ? pfeilLinks : pfeilOben) +
               kachelname(u.vornReihe, u.vornSpalte);
    }
    return std::string(u.senkrecht ? pfeilRechts : pfeilUnten) +
           kachelname(u.hintenReihe, u.hintenSpalte);
}

// The neighbour's name beside the line on the page's own side, by the middle of the edge on the
// page's own half of it; where the canvas has no room there, the nearest place along the edge,
// away from its ends, that is free of the canvas and of the marks and scissors (`belegt`).
Text nachbarname(const Streifenlage& s, const Ueberlappung& u, bool hinten, double seite,
                 const Textplaetze* leinwand, const std::vector<Rechteck>& belegt) {
    const auto name = [&](double e) {
        return textDaneben(s, e, seite, nachbar(u, hinten), groesseNachbar, true);
    };
    const double wunsch = s.mitte() + seite * abstandNachbar;
    const auto frei = [&](double e) {
        const Rechteck k = vergroessert(geschaetzterTextkasten(name(e)), abstandZurLeinwand);
        return (leinwand == nullptr || leinwand->frei(k)) &&
               std::none_of(belegt.begin(), belegt.end(), [&](const Rechteck& b) {
                   return k.links < b.rechts() && b.links < k.rechts() && k.oben < b.unten() &&
                          b.oben < k.unten();
               });
    };
    // Kept off the ends, where the strip crosses its neighbours' and their names stand.
    const double von = s.erstes() + mittelfrei;
    const double bis = s.letztes() - mittelfrei;
    for (double d = 0; d <= bis - von; d += suchschritt) {
        for (const double e : {wunsch + seite * d, wunsch - seite * d}) {
            if (e >= von && e <= bis && frei(e)) {
                return name(e);
            }
        }
    }
    return name(wunsch);
}

} // namespace

std::string kachelname(int reihe, int spalte) {
    std::string spaltenname;
    for (int s = spalte + 1; s > 0; s = (s - 1) / buchstaben) {
        spaltenname.insert(spaltenname.begin(), static_cast<char>('A' + (s - 1) % buchstaben));
    }
    return spaltenname + std::to_string(reihe + 1);
}

std::vector<Ueberlappung> ueberlappungen(const Leinwandplan& plan) {
    const Kachelmass& m = plan.kachel;
    std::vector<Ueberlappung> alle;
    for (int r = 0; r < plan.reihen; ++r) {
        for (int s = 0; s < plan.spalten; ++s) {
            if (!plan.istBelegt(r, s)) {
                continue;
            }
            const Kasten f = kachelfeld(m, r, s);
            if (plan.istBelegt(r, s + 1)) {
                alle.push_back({r,
                                s,
                                r,
                                s + 1,
                                true,
                                {f.rechts - m.ueberlappung, f.oben, m.ueberlappung, m.hoehe}});
            }
            if (plan.istBelegt(r + 1, s)) {
                alle.push_back({r,
                                s,
                                r + 1,
                                s,
                                false,
                                {f.links, f.unten - m.ueberlappung, m.breite, m.ueberlappung}});
            }
        }
    }
    return alle;
}

Zeichnung kantenmarken(const Ueberlappung& u, bool hinten, const Textplaetze* leinwand) {
    Zeichnung z = blattzeichnung();
    const Streifenlage s{u};
    if (hinten) {
        schattiere(z, abschnitt(u));
    }
    linie(z, {s.punkt(s.anfang(), 0), s.punkt(s.ende(), 0)}, Linienart::gepunktet);
    // The page behind cuts its half of the strip away, so its texts stand on the other half;
    // the page in front keeps its texts on its own side of the line too.
    const double seite = hinten ? 1 : -1;
    int n = 0;
    std::vector<Rechteck> belegt;
    for (const double stelle : markenstellen(s, leinwand)) {
        marke(z, s, stelle, ++n, seite);
        const std::vector<Rechteck> k = markenkaesten(s, stelle);
        belegt.insert(belegt.end(), k.begin(), k.end());
    }
    const Blattpunkt schnitt = s.punkt(s.mitte() - abstandNachbar, 0);
    if (hinten) {
        const Blattpunkt entlang = u.senkrecht ? Blattpunkt{0, 1} : Blattpunkt{1, 0};
        schere(z, schnitt, entlang);
        belegt.push_back(kreiskasten(schnitt, 1.2 * scherengroesse));
    }
    zeichne(z, Blattebene::marken, nachbarname(s, u, hinten, seite, leinwand, belegt));
    return z;
}

} // namespace rosette

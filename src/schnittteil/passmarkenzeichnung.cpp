#include "passmarkenzeichnung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace rosette {

namespace {

constexpr double groesseBuchstabe = 0.3;
constexpr double abstandBuchstaben = 0.06;                // between two letters of a row
constexpr double tiefeBuchstaben = passmarkeInnen + 0.05; // letters begin below the notch
constexpr double randBuchstabe = 0.02;                    // inside the sewing line
constexpr double eckenfrei[] = {0.05, 0.8}; // room kept at the corners, first small, then clear
                                            // of the corner numbers
constexpr int hoechsteReihen = 3;
// A letter this close to straight inside its notch needs no line to it.
constexpr double versatzOhneFuehrung = 0.05;
// How far a letter steps aside at most to leave a strip set aside.
constexpr double weitesterAusweg = 3.0;

// One edge that carries marks: from the corner its positions count from, in the template's
// frame, with the distance of every mark along it and how far its notch reaches inside the
// sewing line and outside it.
struct Kante {
    Blattpunkt anfang;
    Blattpunkt ende;
    std::vector<double> stellen;
    std::vector<char> buchstaben;
    std::vector<double> innen;
    std::vector<double> aussen;
};

// The same edge as it will lie on the sheet.
struct AufrechteKante {
    Blattpunkt anfang, richtung, innen;
    double laenge = 0;
};

// Where one letter goes, upright, and the end of its notch a line ties it to if it moved.
struct Buchstabenlage {
    Zeile zeile;
    Blattpunkt mitte;
    Rechteck kasten;
    Blattpunkt fuss;      // the end of the letter's notch
    Blattpunkt anschluss; // where a line from there meets the letter's box
    bool gefuehrt = false;
};

Blattpunkt entlang(Blattpunkt a, Blattpunkt r, double t) {
    return {a.x + t * r.x, a.y + t * r.y};
}

AufrechteKante aufrecht(const Beschriftung& b, const Polygon& naht, const Kante& k) {
    return {b.aufrecht(k.anfang), b.aufrecht(einheit(k.anfang, k.ende)),
            b.aufrecht(normaleNachInnen(naht, k.anfang, k.ende)),
            std::hypot(k.ende.x - k.anfang.x, k.ende.y - k.anfang.y)};
}

// How far from o along r the first edge of the polygon lies; none within reach, infinity.
double strahl(const Polygon& p, Blattpunkt o, Blattpunkt r) {
    double naechste = INFINITY;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Blattpunkt a = p[i];
        const Blattpunkt w{p[(i + 1) % p.size()].x - a.x, p[(i + 1) % p.size()].y - a.y};
        const double nenner = r.x * w.y - r.y * w.x;
        if (std::abs(nenner) < 1e-15) {
            continue;
        }
        const Blattpunkt ao{a.x - o.x, a.y - o.y};
        const double t = (ao.x * w.y - ao.y * w.x) / nenner;
        const double u = (ao.x * r.y - ao.y * r.x) / nenner;
        if (t > 1e-9 && u >= 0 && u <= 1) {
            naechste = std::min(naechste, t);
        }
    }
    return naechste;
}

// A notch reaches past the cutting line wherever it runs, also across a mitred corner, and
// inside no further than the piece is wide. Beside a reflex corner the cutting line straight
// out is that of the next edge, far away: there the notch ends where its own edge's would be.
void vermesseKerben(Kante& k, const Zuschnitt& z, double nahtzugabe) {
    const Blattpunkt d = einheit(k.anfang, k.ende);
    const Blattpunkt n = normaleNachInnen(z.naht, k.anfang, k.ende);
    for (const double stelle : k.stellen) {
        const Blattpunkt p = entlang(k.anfang, d, stelle);
        const Blattpunkt innen = entlang(p, n, 1e-6);
        k.innen.push_back(std::min(passmarkeInnen, strahl(z.naht, innen, n) / 2));
        const double bisSchnitt = nahtzugabe == 0 ? 0 : strahl(z.schnitt.at(0), p, {-n.x, -n.y});
        const bool gehrung = bisSchnitt <= gehrungsgrenze * nahtzugabe;
        k.aussen.push_back((gehrung ? bisSchnitt : nahtzugabe) + passmarkeAussen);
    }
}

void zeichneKerben(Zuschnitt& z, const Kante& k) {
    const Blattpunkt d = einheit(k.anfang, k.ende);
    const Blattpunkt n = normaleNachInnen(z.naht, k.anfang, k.ende);
    for (std::size_t i = 0; i < k.stellen.size(); ++i) {
        const Blattpunkt p = entlang(k.anfang, d, k.stellen[i]);
        zeichne(z.zeichnung, Blattebene::passmarken,
                blattlinie({entlang(p, n, k.innen[i]), entlang(p, n, -k.aussen[i])},
                           Linienart::durchgezogen, breitePassmarke));
    }
}

// A letter at `ist` along the edge and `tiefe` inside it (outside for a negative one); a line
// ties it to its notch's end at `fussTiefe` where it stepped aside or away from it.
Buchstabenlage lage(const AufrechteKante& k, char buchstabe, double soll, double ist, double tiefe,
                    double fussTiefe, bool abgerueckt) {
    const Zeile zeile{std::string(1, buchstabe), groesseBuchstabe, false};
    const double rn = reichweiteIn(Beschriftung::kasten(zeile, {}), k.innen);
    const double t = tiefe + (tiefe >= 0 ? rn : -rn);
    const Blattpunkt mitte = entlang(entlang(k.anfang, k.richtung, ist), k.innen, t);
    return {zeile,
            mitte,
            Beschriftung::kasten(zeile, mitte),
            entlang(entlang(k.anfang, k.richtung, soll), k.innen, fussTiefe),
            entlang(mitte, k.innen, tiefe >= 0 ? -rn : rn),
            std::abs(ist - soll) > versatzOhneFuehrung || abgerueckt};
}

// How far apart two letters must stand along the edge, and how deep one row is.
struct Buchstabenmass {
    double schritt;
    double reihe;
    double rand; // from a letter's centre to its box, along the edge
};

Buchstabenmass buchstabenmass(const AufrechteKante& k) {
    const Rechteck kasten = Beschriftung::kasten({"W", groesseBuchstabe, false}, {});
    const double rd = reichweiteIn(kasten, k.richtung);
    const double rn = reichweiteIn(kasten, k.innen);
    return {2 * rd + abstandBuchstaben, 2 * rn + abstandBuchstaben, rd};
}

// The letters of row r of `reihen` (every reihen-th mark from the r-th), spread along the
// edge `frei` clear of the corners.
std::vector<Buchstabenlage> reihe(const AufrechteKante& k, const Kante& kante, int r, int reihen,
                                  double frei) {
    const Buchstabenmass m = buchstabenmass(k);
    std::vector<std::size_t> welche;
    std::vector<double> soll;
    for (std::size_t i = static_cast<std::size_t>(r); i < kante.stellen.size();
         i += static_cast<std::size_t>(reihen)) {
        welche.push_back(i);
        soll.push_back(kante.stellen[i]);
    }
    const std::vector<double> ist =
        verteile(soll, m.schritt, frei + m.rand, k.laenge - frei - m.rand);
    std::vector<Buchstabenlage> lagen;
    for (std::size_t j = 0; j < welche.size(); ++j) {
        lagen.push_back(lage(k, kante.buchstaben[welche[j]], soll[j], ist[j],
                             tiefeBuchstaben + r * m.reihe, kante.innen[welche[j]], r > 0));
    }
    return lagen;
}

// The letters in `reihen` rows inside the piece, kept `frei` from the corners; none if one of
// them finds no room.
std::optional<std::vector<Buchstabenlage>> innen(const Beschriftung& b, const AufrechteKante& k,
                                                 const Kante& kante, int reihen, double frei) {
    std::vector<Buchstabenlage> lagen;
    for (int r = 0; r < reihen; ++r) {
        for (const Buchstabenlage& l : reihe(k, kante, r, reihen, frei)) {
            if (!b.frei().istFrei(l.kasten, randBuchstabe, Sperren::uebergehen)) {
                return std::nullopt;
            }
            lagen.push_back(l);
        }
    }
    return lagen;
}

// Where the letters spread past the end of their edge, the allowance of the next edge may lie
// under them: a letter moves further out until it is clear of the cutting line.
void rueckeHinaus(const Beschriftung& b, const AufrechteKante& k, Buchstabenlage& l) {
    constexpr double schritt = 0.1;
    constexpr int hoechstens = 100;
    const auto beruehrtSchnitt = [&](const Rechteck& kasten) {
        return std::any_of(b.schnittAufrecht().begin(), b.schnittAufrecht().end(),
                           [&](const Polygon& s) { return beruehrt(kasten, s); });
    };
    for (int i = 0; i < hoechstens && beruehrtSchnitt(l.kasten); ++i) {
        l.mitte = entlang(l.mitte, k.innen, -schritt);
        l.anschluss = entlang(l.anschluss, k.innen, -schritt);
        l.kasten = Beschriftung::kasten(l.zeile, l.mitte);
        l.gefuehrt = true;
    }
}

// The letters outside, beyond the outer ends of their notches.
std::vector<Buchstabenlage> aussen(const Beschriftung& b, const AufrechteKante& k,
                                   const Kante& kante) {
    const Buchstabenmass m = buchstabenmass(k);
    constexpr double weit = std::numeric_limits<double>::max() / 4;
    const std::vector<double> ist = verteile(kante.stellen, m.schritt, -weit, weit);
    double kerbenende = 0; // one row beyond the longest notch
    for (const double aussen : kante.aussen) {
        kerbenende = std::max(kerbenende, aussen);
    }
    std::vector<Buchstabenlage> lagen;
    for (std::size_t i = 0; i < ist.size(); ++i) {
        const bool abgerueckt = kerbenende - kante.aussen[i] > versatzOhneFuehrung;
        lagen.push_back(lage(k, kante.buchstaben[i], kante.stellen[i], ist[i],
                             -(kerbenende + abstandBuchstaben), -kante.aussen[i], abgerueckt));
        rueckeHinaus(b, k, lagen.back());
    }
    return lagen;
}

void setze(Beschriftung& b, const Buchstabenlage& l, bool draussen) {
    b.setze(l.zeile, l.mitte);
    if (l.gefuehrt) {
        b.fuehre(l.fuss, l.anschluss);
    }
    if (draussen) {
        b.liegtAussen(l.kasten);
    }
}

// A letter inside that lies in a strip set aside (where the pages of a canvas overlap) steps
// to the nearest free place out of it, tied to its notch by a line; it stays if none is near.
Buchstabenlage ausDemStreifen(const Beschriftung& b, Buchstabenlage l) {
    const auto ausweg = b.frei().sucheMitte(l.mitte, l.kasten.breite, l.kasten.hoehe, randBuchstabe,
                                            weitesterAusweg);
    if (ausweg) {
        l.mitte = *ausweg;
        l.kasten = Beschriftung::kasten(l.zeile, l.mitte);
        l.anschluss = kastenrand(l.kasten, l.fuss);
        l.gefuehrt = true;
    }
    return l;
}

void setze(Beschriftung& b, const std::vector<Buchstabenlage>& lagen, bool draussen) {
    std::vector<Buchstabenlage> imStreifen;
    for (const Buchstabenlage& l : lagen) {
        if (!draussen && b.frei().liegtInSperre(l.kasten)) {
            imStreifen.push_back(l);
        } else {
            setze(b, l, draussen);
        }
    }
    for (const Buchstabenlage& l : imStreifen) {
        setze(b, ausDemStreifen(b, l), false);
    }
}

void setzeBuchstaben(Beschriftung& b, const Polygon& naht, const Kante& kante) {
    const AufrechteKante k = aufrecht(b, naht, kante);
    for (int reihen = 1; reihen <= hoechsteReihen; ++reihen) {
        for (const double frei : eckenfrei) {
            if (const auto lagen = innen(b, k, kante, reihen, frei)) {
                setze(b, *lagen, false);
                return;
            }
        }
    }
    setze(b, aussen(b, k, kante), true);
}

Kante kante(const Zuschnitt& z, double nahtzugabe, const Markenplan& plan, bool oben) {
    const Polygon& naht = z.naht;
    Kante k{oben ? naht[2] : naht[1], oben ? naht[3] : naht[0], {}, {}, {}, {}};
    for (const Passmarke& m : plan.marken) {
        k.stellen.push_back(oben ? m.oben : m.unten);
        k.buchstaben.push_back(m.buchstabe);
    }
    vermesseKerben(k, z, nahtzugabe);
    return k;
}

} // namespace

Blattpunkt markeUnten(const Polygon& naht, const Passmarke& marke) {
    return entlang(naht[1], einheit(naht[1], naht[0]), marke.unten);
}

Blattpunkt markeOben(const Polygon& naht, const Passmarke& marke) {
    return entlang(naht[2], einheit(naht[2], naht[3]), marke.oben);
}

void setzePassmarken(Beschriftung& b, Zuschnitt& z, const Markenplan& plan) {
    for (const bool oben : {false, true}) {
        const Kante k = kante(z, b.nahtzugabe(), plan, oben);
        zeichneKerben(z, k);
        if (!k.stellen.empty()) {
            setzeBuchstaben(b, z.naht, k);
        }
    }
}

} // namespace rosette

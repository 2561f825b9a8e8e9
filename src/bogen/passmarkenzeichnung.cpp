#include "passmarkenzeichnung.h"

#include <cmath>
#include <limits>
#include <optional>

namespace rosette {

namespace {

constexpr double groesseBuchstabe = 0.3;
constexpr double abstandBuchstaben = 0.06; // between two letters of a row
constexpr double tiefeBuchstaben = passmarkeInnen + 0.05; // letters begin below the notch
constexpr double randBuchstabe = 0.02;                    // inside the sewing line
constexpr double eckenfrei[] = {0.05, 0.8}; // room kept at the corners, first small, then clear
                                            // of the corner numbers
constexpr int hoechsteReihen = 3;
// A letter this close to straight inside its notch needs no line to it.
constexpr double versatzOhneFuehrung = 0.05;

// One edge that carries marks: from the corner its positions count from, in the template's
// frame, with the distance of every mark along it.
struct Kante {
    Blattpunkt anfang;
    Blattpunkt ende;
    std::vector<double> stellen;
    std::vector<char> buchstaben;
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
    std::optional<Blattpunkt> fuss;
    Blattpunkt anschluss; // where the line meets the letter's box
};

Blattpunkt entlang(Blattpunkt a, Blattpunkt r, double t) {
    return {a.x + t * r.x, a.y + t * r.y};
}

AufrechteKante aufrecht(const Beschriftung& b, const Polygon& naht, const Kante& k) {
    return {b.aufrecht(k.anfang), b.aufrecht(einheit(k.anfang, k.ende)),
            b.aufrecht(normaleNachInnen(naht, k.anfang, k.ende)),
            std::hypot(k.ende.x - k.anfang.x, k.ende.y - k.anfang.y)};
}

void zeichneKerbe(Zuschnitt& z, double nahtzugabe, Blattpunkt p, Blattpunkt innen) {
    zeichne(z.zeichnung, Blattebene::passmarken,
            blattlinie({entlang(p, innen, passmarkeInnen),
                        entlang(p, innen, -(nahtzugabe + passmarkeAussen))},
                       Linienart::durchgezogen, breitePassmarke));
}

// A letter at `ist` along the edge and `tiefe` inside it (outside for a negative one); a line
// ties it to its notch's end at `fussTiefe` where it stepped aside or down a row.
Buchstabenlage lage(const AufrechteKante& k, char buchstabe, double soll, double ist,
                    double tiefe, double fussTiefe, bool tiefereReihe) {
    const Zeile zeile{std::string(1, buchstabe), groesseBuchstabe, false};
    const double rn = reichweiteIn(Beschriftung::kasten(zeile, {}), k.innen);
    const double t = tiefe + (tiefe >= 0 ? rn : -rn);
    const Blattpunkt mitte = entlang(entlang(k.anfang, k.richtung, ist), k.innen, t);
    Buchstabenlage l{zeile, mitte, Beschriftung::kasten(zeile, mitte), std::nullopt,
                     entlang(mitte, k.innen, tiefe >= 0 ? -rn : rn)};
    if (std::abs(ist - soll) > versatzOhneFuehrung || tiefereReihe) {
        l.fuss = entlang(entlang(k.anfang, k.richtung, soll), k.innen, fussTiefe);
    }
    return l;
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

// The letters in `reihen` rows inside the piece, kept `frei` from the corners; none if one of
// them finds no room.
std::optional<std::vector<Buchstabenlage>> innen(const Beschriftung& b, const AufrechteKante& k,
                                                 const Kante& kante, int reihen, double frei) {
    const Buchstabenmass m = buchstabenmass(k);
    std::vector<Buchstabenlage> lagen;
    for (int r = 0; r < reihen; ++r) {
        std::vector<std::size_t> welche;
        std::vector<double> soll;
        for (std::size_t i = static_cast<std::size_t>(r); i < kante.stellen.size();
             i += static_cast<std::size_t>(reihen)) {
            welche.push_back(i);
            soll.push_back(kante.stellen[i]);
        }
        const std::vector<double> ist =
            verteile(soll, m.schritt, frei + m.rand, k.laenge - frei - m.rand);
        for (std::size_t j = 0; j < welche.size(); ++j) {
            const double tiefe = tiefeBuchstaben + r * m.reihe;
            lagen.push_back(lage(k, kante.buchstaben[welche[j]], soll[j], ist[j], tiefe,
                                 passmarkeInnen, r > 0));
            if (!b.frei().istFrei(lagen.back().kasten, randBuchstabe, Sperren::uebergehen)) {
                return std::nullopt;
            }
        }
    }
    return lagen;
}

// The letters outside, beyond the outer ends of their notches.
std::vector<Buchstabenlage> aussen(const Beschriftung& b, const AufrechteKante& k,
                                   const Kante& kante) {
    const Buchstabenmass m = buchstabenmass(k);
    constexpr double weit = std::numeric_limits<double>::max() / 4;
    const std::vector<double> ist = verteile(kante.stellen, m.schritt, -weit, weit);
    const double kerbenende = b.nahtzugabe() + passmarkeAussen;
    std::vector<Buchstabenlage> lagen;
    for (std::size_t i = 0; i < ist.size(); ++i) {
        lagen.push_back(lage(k, kante.buchstaben[i], kante.stellen[i], ist[i],
                             -(kerbenende + abstandBuchstaben), -kerbenende, false));
    }
    return lagen;
}

void setze(Beschriftung& b, const std::vector<Buchstabenlage>& lagen, bool draussen) {
    for (const Buchstabenlage& l : lagen) {
        b.setze(l.zeile, l.mitte);
        if (l.fuss) {
            b.fuehre(*l.fuss, l.anschluss);
        }
        if (draussen) {
            b.liegtAussen(l.kasten);
        }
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

Kante kante(const Polygon& naht, const Markenplan& plan, bool oben) {
    Kante k{oben ? naht[2] : naht[1], oben ? naht[3] : naht[0], {}, {}};
    for (const Passmarke& m : plan.marken) {
        k.stellen.push_back(oben ? m.oben : m.unten);
        k.buchstaben.push_back(m.buchstabe);
    }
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
        const Kante k = kante(z.naht, plan, oben);
        const Blattpunkt innen = normaleNachInnen(z.naht, k.anfang, k.ende);
        for (const double stelle : k.stellen) {
            zeichneKerbe(z, b.nahtzugabe(), entlang(k.anfang, einheit(k.anfang, k.ende), stelle),
                         innen);
        }
        if (!k.stellen.empty()) {
            setzeBuchstaben(b, z.naht, k);
        }
    }
}

} // namespace rosette

#include "etikett.h"

#include "blatt/bogentexte.h"
#include "schablonen/einhalten.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

constexpr double groesseEtikett = 0.45;
constexpr double groesseHinweis = 0.3;
// The label's smaller lines are broken to the width of its first lines, but no narrower, so
// that a long line does not make the label too wide for the piece.
constexpr double kleinsteEtikettbreite = 5.5;
constexpr double groesseKantentext = 0.3;
constexpr double randKantentext = 0.02; // inside the sewing line
constexpr double randEtikett = 0.2;
constexpr double abstandAussen = 0.8; // of a text outside from the cutting line
// Where along its line an edge text is tried, in fractions of the line from its first corner,
// and how deep inside, in centimetres, nearest first.
constexpr double stellenEntlang[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};
constexpr double ersteTiefe = 0.15;
constexpr double tiefenschritt = 0.15;
constexpr int tiefen = 10;
constexpr double abstandEinhaltung = 0.4; // of the easing note from the sewing line
// A name set right beside a piece: its gap from the cutting line, and how finely its place
// along the edges is tried.
constexpr double abstandDicht = 0.15;
constexpr double schrittDicht = 0.25;
// A place in a strip set aside is taken only if none this much farther away is free.
constexpr double umwegStreifen = 100;

// Whether a box outside the piece keeps clear of its cutting line and of the texts set so far.
bool frei(const Beschriftung& b, const Rechteck& k) {
    const auto& schnitt = b.schnittAufrecht();
    const auto& belegt = b.frei().belegt();
    return std::none_of(schnitt.begin(), schnitt.end(),
                        [&](const Polygon& s) { return beruehrt(k, s); }) &&
           std::none_of(belegt.begin(), belegt.end(),
                        [&](const Rechteck& t) { return zuNah(k, t, abstandDicht); });
}

// Sets the line beside the line from corner a to corner b, on the side `innen` points to,
// clear of the strips set aside or, if `sperren` says so, regardless of them.
bool setzeNebenMit(Beschriftung& b, const Zeile& zeile, Blattpunkt a, Blattpunkt e,
                   Blattpunkt innen, Sperren sperren) {
    const Blattpunkt anfang = b.aufrecht(a);
    const Blattpunkt ende = b.aufrecht(e);
    const Blattpunkt n = b.aufrecht(innen);
    const double rn = reichweiteIn(Beschriftung::kasten(zeile, {}), n);
    for (int k = 0; k < tiefen; ++k) {
        const double tiefe = ersteTiefe + k * tiefenschritt + rn;
        for (const double f : stellenEntlang) {
            const Blattpunkt mitte{anfang.x + f * (ende.x - anfang.x) + tiefe * n.x,
                                   anfang.y + f * (ende.y - anfang.y) + tiefe * n.y};
            if (b.frei().istFrei(Beschriftung::kasten(zeile, mitte), randKantentext, sperren)) {
                b.setze(zeile, mitte);
                return true;
            }
        }
    }
    return false;
}

// Beside the line clear of the strips set aside (where the pages of a canvas overlap) if it
// can; else in one rather than away from its line.
bool setzeNeben(Beschriftung& b, const Zeile& zeile, Blattpunkt a, Blattpunkt e, Blattpunkt innen) {
    return setzeNebenMit(b, zeile, a, e, innen, Sperren::meiden) ||
           setzeNebenMit(b, zeile, a, e, innen, Sperren::uebergehen);
}

// Sets the line right outside the edge from corner a to corner b, beyond the allowance, where
// the pieces lie close on a canvas; true if it found room.
bool setzeAussenNeben(Beschriftung& b, const Zeile& zeile, Blattpunkt a, Blattpunkt e,
                      Blattpunkt innen) {
    const Blattpunkt anfang = b.aufrecht(a);
    const Blattpunkt ende = b.aufrecht(e);
    const Blattpunkt n = b.aufrecht(innen);
    const double weg =
        b.nahtzugabe() + abstandDicht + reichweiteIn(Beschriftung::kasten(zeile, {}), n);
    for (const bool auchImStreifen : {false, true}) {
        for (const double f : stellenEntlang) {
            const Blattpunkt mitte{anfang.x + f * (ende.x - anfang.x) - weg * n.x,
                                   anfang.y + f * (ende.y - anfang.y) - weg * n.y};
            const Rechteck k = Beschriftung::kasten(zeile, mitte);
            if (frei(b, k) && (auchImStreifen || !b.frei().liegtInSperre(k))) {
                b.setze(zeile, mitte);
                b.liegtAussen(k);
                return true;
            }
        }
    }
    return false;
}

std::string kantenname(int von, int bis) {
    return bogentext::kante + std::to_string(von) + "–" + std::to_string(bis) + ": ";
}

std::size_t eckeNummer(const std::vector<int>& nummern, int nummer) {
    return static_cast<std::size_t>(std::find(nummern.begin(), nummern.end(), nummer) -
                                    nummern.begin());
}

// Beyond corner 4 along the fold, past the cutting line's mitre, tied to the corner.
void setzeKnickkanteAussen(Beschriftung& b, const Zeile& zeile, const Polygon& naht) {
    const Blattpunkt u = b.aufrecht(einheit(naht[0], naht[3]));
    const Blattpunkt ecke = b.aufrecht(naht[3]);
    // On a canvas of many pieces a text beside one keeps close to it, so that it takes little
    // room.
    const double weit = b.reichweite() + (b.etikettAbsetzen() ? abstandDicht : abstandAussen);
    const double ru = reichweiteIn(Beschriftung::kasten(zeile, {}), u);
    const Blattpunkt mitte{ecke.x + (weit + ru) * u.x, ecke.y + (weit + ru) * u.y};
    b.setze(zeile, mitte);
    b.liegtAussen(Beschriftung::kasten(zeile, mitte));
    b.fuehre(ecke, {ecke.x + weit * u.x, ecke.y + weit * u.y});
}

// Where `wunsch` lies along one side of the piece, kept so that the block does not reach past
// the piece's ends.
double entlang(double wunsch, double von, double bis, double halbe) {
    return bis - von <= 2 * halbe ? (von + bis) / 2 : std::clamp(wunsch, von + halbe, bis - halbe);
}

// The block beside the piece on one side (0 right, 1 below, 2 left, 3 above), the cutting
// line's reach and a gap away from the sewing line.
Blattpunkt daneben(const Beschriftung& b, const Blockmass& m, Blattpunkt wunsch, int seite) {
    const Rechteck u = umgebendesRechteck({b.nahtAufrecht()});
    const double weg = b.reichweite() + abstandAussen;
    const double x = entlang(wunsch.x, u.links, u.rechts(), m.breite / 2);
    const double y = entlang(wunsch.y, u.oben, u.unten(), m.hoehe / 2);
    switch (seite) {
    case 0:
        return {u.rechts() + weg + m.breite / 2, y};
    case 1:
        return {x, u.unten() + weg + m.hoehe / 2};
    case 2:
        return {u.links - weg - m.breite / 2, y};
    default:
        return {x, u.oben - weg - m.hoehe / 2};
    }
}

Rechteck vereint(const Rechteck& a, const Rechteck& k) {
    return umgebendesRechteck({{{a.links, a.oben}, {a.rechts(), a.unten()}},
                               {{k.links, k.oben}, {k.rechts(), k.unten()}}});
}

// The side where piece and block together fit the field, else where they take least room.
Blattpunkt besteSeite(const Beschriftung& b, const Blockmass& m, Blattpunkt wunsch) {
    Blattpunkt beste{};
    double wenigste = std::numeric_limits<double>::infinity();
    for (int seite = 0; seite < 4; ++seite) {
        const Blattpunkt mitte = daneben(b, m, wunsch, seite);
        const Rechteck alles = vereint(b.umfangAufrecht(), kastenUm(mitte, m.breite, m.hoehe));
        const auto& feld = b.feld();
        if (feld && alles.breite <= feld->breite && alles.hoehe <= feld->hoehe) {
            return mitte;
        }
        if (alles.breite * alles.hoehe < wenigste) {
            wenigste = alles.breite * alles.hoehe;
            beste = mitte;
        }
    }
    return beste;
}

} // namespace

std::vector<Zeile> etikettzeilen(const Etikett& etikett, const Polygon& naht, double nahtzugabe,
                                 Masseinheit einheit, const std::vector<std::string>& nachtraege) {
    std::vector<Zeile> zeilen{
        {etikett.name, groesseEtikett, true},
        {std::to_string(etikett.anzahl) + bogentext::zuschneiden, groesseEtikett},
        {nahtzugabeText(nahtzugabe, einheit), groesseEtikett},
        {bogentext::rechteSeite, groesseHinweis}};
    if (istZuSchmal(naht, nahtzugabe)) {
        zeilen.push_back({bogentext::zuSchmal, groesseHinweis, true});
    }
    for (const std::string& zeile : etikett.zuschnittliste) {
        zeilen.push_back({zeile, groesseHinweis});
    }
    for (const std::string& zeile : nachtraege) {
        zeilen.push_back({zeile, groesseHinweis});
    }
    double breite = kleinsteEtikettbreite;
    for (std::size_t i = 0; i < 3; ++i) {
        breite = std::max(breite, Beschriftung::kasten(zeilen[i], {}).breite);
    }
    return umbrochen(zeilen, breite);
}

void beschrifteKante(Beschriftung& b, const Polygon& naht, const std::vector<int>& nummern, int von,
                     int bis, const std::string& text) {
    const Blattpunkt a = naht.at(eckeNummer(nummern, von));
    const Blattpunkt e = naht.at(eckeNummer(nummern, bis));
    const Zeile zeile{text, groesseKantentext, false};
    const Blattpunkt innen = normaleNachInnen(naht, a, e);
    if (!setzeNeben(b, zeile, a, e, innen) &&
        !(b.etikettAbsetzen() && setzeAussenNeben(b, zeile, a, e, innen))) {
        b.nachtragen(kantenname(von, bis) + text);
    }
}

std::string anRing(int ring) {
    return bogentext::anRing + std::to_string(ring) + bogentext::naehen;
}

void beschrifteKanten(Beschriftung& b, const Zuschnitt& z, int ring, int ringe) {
    const std::vector<int> alleEcken{1, 2, 3, 4, 5, 6};
    if (ring < ringe) {
        beschrifteKante(b, z.naht, alleEcken, 1, 2, anRing(ring + 1));
        beschrifteKante(b, z.naht, alleEcken, 4, 3, anRing(ring + 1));
    }
    if (ring > 1) {
        beschrifteKante(b, z.naht, alleEcken, 6, 5, anRing(ring - 1));
    }
}

void beschrifteEinhaltung(Beschriftung& b, const Polygon& naht, int ring, double einhaltung) {
    if (ring < 2 || !einzuhalten(einhaltung)) {
        return;
    }
    const std::vector<int> alleEcken{1, 2, 3, 4, 5, 6};
    const Blattpunkt a = naht.at(eckeNummer(alleEcken, 6));
    const Blattpunkt e = naht.at(eckeNummer(alleEcken, 5));
    const Zeile zeile{einhaltetext(einhaltung), groesseKantentext, false};
    const Blattpunkt innen = normaleNachInnen(naht, a, e);
    // Beside the edge's middle part, clear of the corners and a little farther from the sewing
    // line than the edge's own text, so that the line stays clean to read off the sheet.
    const Blattpunkt anfang = b.aufrecht(a);
    const Blattpunkt ende = b.aufrecht(e);
    const Blattpunkt n = b.aufrecht(innen);
    const double rn = reichweiteIn(Beschriftung::kasten(zeile, {}), n);
    for (int t = 0; t < 2 * tiefen; ++t) {
        for (const double f : {0.5, 0.4, 0.6, 0.3, 0.7}) {
            const double tiefe = abstandEinhaltung + t * tiefenschritt + rn;
            const Blattpunkt mitte{anfang.x + f * (ende.x - anfang.x) + tiefe * n.x,
                                   anfang.y + f * (ende.y - anfang.y) + tiefe * n.y};
            if (b.frei().istFrei(Beschriftung::kasten(zeile, mitte), abstandEinhaltung)) {
                b.setze(zeile, mitte);
                return;
            }
        }
    }
    // Inside nearest the edge's middle (a line to it would run into the sewing line's own);
    // outside only where the piece has no room left at all, as that may move the pieces on the
    // canvas.
    const Blattpunkt mitteDerKante = b.aufrecht({(a.x + e.x) / 2, (a.y + e.y) / 2});
    const Rechteck k = Beschriftung::kasten(zeile, {});
    if (const auto mitte =
            b.frei().sucheMitte(mitteDerKante, k.breite, k.hoehe, abstandEinhaltung)) {
        b.setze(zeile, *mitte);
        return;
    }
    setzeAussenNeben(b, zeile, a, e, innen);
}

// On the radial face's side first, where the label is not.
void beschrifteKnickkante(Beschriftung& b, const Polygon& naht) {
    const Zeile zeile{bogentext::knickkante, groesseKantentext, false};
    const Blattpunkt d = einheit(naht[0], naht[3]);
    Blattpunkt zurSechs{-d.y, d.x};
    if (zurSechs.x * (naht[5].x - naht[0].x) + zurSechs.y * (naht[5].y - naht[0].y) < 0) {
        zurSechs = {-zurSechs.x, -zurSechs.y};
    }
    const Blattpunkt zurEins{-zurSechs.x, -zurSechs.y};
    const auto neben = [&](Sperren s) {
        return setzeNebenMit(b, zeile, naht[0], naht[3], zurSechs, s) ||
               setzeNebenMit(b, zeile, naht[0], naht[3], zurEins, s);
    };
    if (!neben(Sperren::meiden) && !neben(Sperren::uebergehen)) {
        setzeKnickkanteAussen(b, zeile, naht);
    }
}

namespace {

// Inside where there is room; true if there was.
bool setzeInnen(Beschriftung& b, const std::vector<Zeile>& zeilen, Blattpunkt wunsch,
                Sperren sperren = Sperren::meiden) {
    const Blockmass m = blockmass(zeilen);
    if (const auto mitte = b.frei().sucheMitte(wunsch, m.breite, m.hoehe, randEtikett,
                                               std::numeric_limits<double>::infinity(), sperren)) {
        b.setzeBlock(zeilen, *mitte);
        return true;
    }
    return false;
}

// The line right beside the cutting line, outside, as near `wunsch` as it goes: along every
// edge of the sewing line, a little beyond the allowance, clear of the cutting line and of
// the texts set before. False if nowhere is free.
bool setzeDicht(Beschriftung& b, const Zeile& zeile, Blattpunkt wunsch) {
    const Polygon& naht = b.nahtAufrecht();
    const Rechteck kasten0 = Beschriftung::kasten(zeile, {});
    std::optional<Blattpunkt> beste;
    double naechste = INFINITY;
    for (std::size_t i = 0; i < naht.size(); ++i) {
        const Blattpunkt a = naht[i];
        const Blattpunkt e = naht[(i + 1) % naht.size()];
        const Blattpunkt n = normaleNachInnen(naht, a, e);
        const double weg = b.nahtzugabe() + abstandDicht + reichweiteIn(kasten0, n);
        const double laenge = std::hypot(e.x - a.x, e.y - a.y);
        for (double t = 0; t <= laenge; t += schrittDicht) {
            const Blattpunkt mitte{a.x + (e.x - a.x) * t / laenge - weg * n.x,
                                   a.y + (e.y - a.y) * t / laenge - weg * n.y};
            // Clear of the strips set aside first: one in a strip counts as farther away.
            const Rechteck k = Beschriftung::kasten(zeile, mitte);
            const double d = std::hypot(mitte.x - wunsch.x, mitte.y - wunsch.y) +
                             (b.frei().liegtInSperre(k) ? umwegStreifen : 0);
            if (d < naechste && frei(b, k)) {
                naechste = d;
                beste = mitte;
            }
        }
    }
    if (!beste) {
        return false;
    }
    b.setze(zeile, *beste);
    b.liegtAussen(Beschriftung::kasten(zeile, *beste));
    return true;
}

} // namespace

Kleinteil kleinteil(const Etikett& etikett, int ring, const Polygon& naht, double nahtzugabe,
                    Masseinheit einheit, const std::vector<std::string>& nachtraege) {
    return {ring,
            etikett.name,
            etikett.anzahl,
            nahtzugabeText(nahtzugabe, einheit),
            istZuSchmal(naht, nahtzugabe),
            etikett.zuschnittliste,
            nachtraege};
}

void setzeEtikett(Beschriftung& b, const std::vector<Zeile>& zeilen, Blattpunkt wunsch,
                  const Kleinteil& klein) {
    if (setzeInnen(b, zeilen, wunsch)) {
        return;
    }
    std::vector<Zeile> aussen = zeilen;
    if (b.etikettAbsetzen()) {
        // Apart, and the piece says which it is, inside if it can.
        b.setzeAbgesetzt(zeilen, klein);
        aussen = {zeilen.front()};
        if (setzeInnen(b, aussen, wunsch) || setzeInnen(b, aussen, wunsch, Sperren::uebergehen) ||
            setzeDicht(b, aussen.front(), wunsch)) {
            return;
        }
    }
    const Blockmass m = blockmass(aussen);
    const Blattpunkt mitte = besteSeite(b, m, wunsch);
    b.setzeBlock(aussen, mitte);
    b.liegtAussen(kastenUm(mitte, m.breite, m.hoehe));
    b.fuehre(wunsch, kastenrand(kastenUm(mitte, m.breite, m.hoehe), wunsch));
}

} // namespace rosette

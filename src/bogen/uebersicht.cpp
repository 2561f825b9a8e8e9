#include "uebersicht.h"

#include "blatt/bogentexte.h"
#include "blattplan.h"
#include "grundriss/grundriss.h"
#include "grundriss_kopie.h"
#include "kleinteilliste.h"
#include "rosette/grundriss_nummern.h"
#include "rosette/naehanleitung.h"
#include "schablonen/formatiere_zahl.h"
#include "schablonen/nahttabelle.h"
#include "schablonen/zahltext.h"
#include "schnittteil/beschriftung.h"
#include "schnittteil/zuschnitt.h"
#include "seitenaufteilung.h"
#include "tabellenaufteilung.h"
#include "tabellenauszug.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace rosette {

namespace {

constexpr double groesseTitel = 0.45;
constexpr double groesseAngaben = 0.32;
constexpr double zeilenhoeheAngaben = 0.5;
constexpr double wertspalte = 5.0;
constexpr double ringspalten[] = {0, 4.2, 6.2, 10.4};
constexpr double breiteAngaben = 12.0; // what the input and ring lines need
constexpr double groessterGrundriss = 7.0;
constexpr double kleinsterGrundriss = 4.0;
constexpr double abstand = 0.6;
constexpr double groesseHinweis = 0.28;
constexpr double zeilenhoeheHinweis = 0.42;
constexpr double groessterBlattplan = 7.0; // the map's height at most
constexpr double hinweisbreite = 6.5;      // of the note beside the map
constexpr double kleinsteKartenbreite = 5.0;
constexpr double kleinsterBlattplan = 3.0; // the map's height at least, between inputs and plan

// The seam table keeps the report's columns: one column is a little wider than a digit.
constexpr double spaltenbreite = 0.162;
constexpr double groesseTabelle = 0.252;
constexpr double zeilenhoeheTabelle = 0.36;
// Where the table would leave the next sheet only a few rows, the first sheet sets its rows this
// much closer, so that the whole table stays with the map and plan it belongs to.
constexpr double dichteZeilenhoehe = 0.3;
constexpr int letzteTabellenspalte = 59;
constexpr double tabellenbreite = (letzteTabellenspalte - ersteTabellenspalte) * spaltenbreite;

// The rows' pitch a sheet sets its table in, and the heading's height in it.
struct Tabellenmass {
    double zeile = zeilenhoeheTabelle;
    double kopf() const { return 4 * zeile; }
};
constexpr double breiteTabellenstrich = 0.01;

void schreibe(Zeichnung& z, double x, double y, double groesse, std::string text,
              Blattebene ebene = Blattebene::beschriftung, bool fett = false) {
    zeichne(z, ebene, blatttext({x, y}, std::move(text), groesse, fett));
}

// The header lines of the report, in its order; returns the y below them.
double zeichneEingaben(Zeichnung& z, const Eingabedaten& d, const Uebersichtsangaben& a,
                       Blattpunkt o) {
    using namespace bogentext;
    const std::string cm = zentimeter;
    const std::pair<const char*, std::string> zeilen[] = {
        {durchmesser, mitKomma(d.durchmesser, "000.0") + cm},
        {anzahlRinge, formatiereZahl(d.anzahlRinge, "#0") + stueck},
        {hoeheMitte, mitKomma(d.hoeheMitte, "000.0") + cm},
        {hoeheRand, mitKomma(d.hoeheRand, "000.0") + cm},
        {neigungTang, mitKomma(d.winkelTang, "000.0") + grad},
        {neigungRad, mitKomma(d.winkelRad, "000.0") + grad}};
    double y = o.y;
    for (const auto& [text, wert] : zeilen) {
        schreibe(z, o.x, y, groesseAngaben, text);
        schreibe(z, o.x + wertspalte, y, groesseAngaben, wert);
        y += zeilenhoeheAngaben;
    }
    schreibe(z, o.x, y, groesseAngaben, nahtzugabeText(a.nahtzugabe, a.einheit));
    if (!a.ringe.empty()) {
        y += zeilenhoeheAngaben;
        schreibe(z, o.x, y, groesseAngaben, bogentext::gedruckteRinge + a.ringe);
    }
    return y + zeilenhoeheAngaben;
}

// One line per ring: its segment count beside its width in the sheets' unit; returns the y
// below them.
double zeichneRinge(Zeichnung& z, const Ringteilung& t, Masseinheit einheit, Blattpunkt o) {
    using namespace bogentext;
    double y = o.y;
    for (int i = 1; i <= t.ringe; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string nummer = " " + formatiereZahl(i, "#0");
        const std::string texte[] = {
            segmenteInRing + nummer, formatiereZahl(t.segmente[k], "00") + stueck,
            breiteDesRinges + nummer,
            tabellenlaenge(t.breite[k], "#0.0", einheit) + einheitszeichen(einheit)};
        for (int s = 0; s < 4; ++s) {
            schreibe(z, o.x + ringspalten[s], y, groesseAngaben, texte[s]);
        }
        y += zeilenhoeheAngaben;
    }
    return y;
}

// Where the first sheet's top part ends, and the room it leaves between the inputs and the
// plan view on a wide sheet.
struct Kopfteil {
    double unten = 0;
    Rechteck luecke;
};

// Title, inputs, rings and plan view.
Kopfteil zeichneAngaben(Zeichnung& z, const Rosette& r, const Uebersichtsangaben& a,
                        const Rechteck& p) {
    const Eingabedaten& d = r.daten;
    schreibe(z, p.links, p.oben, groesseTitel, bogentext::titel, Blattebene::beschriftung, true);
    const double oben = p.oben + 2 * groesseTitel;
    double y = zeichneEingaben(z, d, a, {p.links, oben});
    y = zeichneRinge(z, r.teilung, a.einheit, {p.links, y + zeilenhoeheAngaben / 2});
    const Zeichnung grundriss = a.grundriss ? *a.grundriss : grundrissMitNummern(r);
    const double daneben = std::min(groessterGrundriss, p.breite - breiteAngaben);
    if (daneben >= kleinsterGrundriss) {
        fuegeHinzu(z, grundrissKopie(grundriss, {p.rechts() - daneben, oben}, daneben));
        const double unten = std::max(y, oben + daneben);
        const double links = p.links + breiteAngaben + abstand;
        return {unten, {links, p.oben, p.rechts() - daneben - abstand - links, unten - p.oben}};
    }
    const double darunter = std::min(groessterGrundriss, p.breite);
    fuegeHinzu(z, grundrissKopie(grundriss, {p.links, y + abstand}, darunter));
    return {y + abstand + darunter, {}};
}

void schreibeZeile(Zeichnung& z, const Tabellenzeile& zeile, double links, double y,
                   Blattebene ebene = Blattebene::nahttabelle, bool fett = false) {
    for (const Tabellenzelle& zelle : zeile) {
        schreibe(z, links + (zelle.spalte - ersteTabellenspalte) * spaltenbreite, y, groesseTabelle,
                 zelle.text, ebene, fett);
    }
}

// The unit of every length column, under its heading: "(cm)", "(in)".
Tabellenzeile einheitenzeile(Masseinheit einheit) {
    const std::string e = std::string("(") + (einheitszeichen(einheit) + 1) + ")";
    return {{28, e}, {36, e}, {45, e}, {53, e}};
}

// The column headings of the table with the units of its lengths and the rule below them; the
// heading above them only in a sheet's first frame, where there is room for it.
void zeichneTabellenkopf(Zeichnung& z, const Rechteck& r, const std::string& titel,
                         Masseinheit einheit, const Tabellenmass& m) {
    if (!titel.empty()) {
        schreibe(z, r.links, r.oben, groesseTabelle, titel, Blattebene::nahttabelle, true);
    }
    const std::vector<Tabellenzeile> kopf = nahttabellenkopf();
    schreibeZeile(z, kopf[0], r.links, r.oben + m.zeile);
    schreibeZeile(z, kopf[1], r.links, r.oben + 2 * m.zeile);
    schreibeZeile(z, einheitenzeile(einheit), r.links, r.oben + 2.9 * m.zeile);
    const double y = r.oben + 3 * m.zeile + 0.85 * m.zeile;
    zeichne(z, Blattebene::nahttabelle,
            blattlinie({{r.links, y}, {r.links + tabellenbreite, y}}, Linienart::durchgezogen,
                       breiteTabellenstrich));
}

// What runs down the frames: the seam table's rows, then the sewing guide's lines, each a
// row of one cell broken to the table's width.
struct Tabelleninhalt {
    std::vector<Tabellenzeile> zeilen;
    std::size_t tabellenende = 0; // the first row of the guide, a blank one before its heading
    Masseinheit einheit = Masseinheit::zentimeter;
    std::size_t ueberschrift() const { return tabellenende + 1; }
};

Tabelleninhalt tabelleninhalt(std::vector<Tabellenzeile> tabelle, const Rosette& r,
                              Masseinheit einheit, const std::vector<std::string>& danach) {
    Tabelleninhalt inhalt{std::move(tabelle), 0, einheit};
    inhalt.tabellenende = inhalt.zeilen.size();
    std::vector<Zeile> absaetze;
    Massschrift mass;
    if (einheit == Masseinheit::zoll) {
        mass = [](double cm) { return massText(cm, Masseinheit::zoll, "0.00"); };
    }
    for (const std::string& absatz : naehanleitung(r, mass)) {
        absaetze.push_back({absatz, groesseTabelle, false});
    }
    inhalt.zeilen.emplace_back();
    inhalt.zeilen.push_back({{ersteTabellenspalte, bogentext::naehanleitung}});
    for (const Zeile& zeile : umbrochen(absaetze, tabellenbreite)) {
        inhalt.zeilen.push_back({{ersteTabellenspalte, zeile.text}});
    }
    std::vector<Zeile> weitere;
    for (const std::string& absatz : danach) {
        weitere.push_back({absatz, groesseTabelle, false});
    }
    if (!weitere.empty()) {
        inhalt.zeilen.emplace_back();
    }
    for (const Zeile& zeile : umbrochen(weitere, tabellenbreite)) {
        inhalt.zeilen.push_back({{ersteTabellenspalte, zeile.text}});
    }
    return inhalt;
}

// Fills one frame with its share of the rows, opened by the line naming the pair it goes on
// with where a pair's block broke before it (the guide's lines need none).
void fuelleRahmen(Zeichnung& z, const Rechteck& r, const Tabelleninhalt& inhalt,
                  const Rahmenanteil& anteil, const Tabellenmass& m) {
    const std::vector<Tabellenzeile>& zeilen = inhalt.zeilen;
    double y = r.oben + m.kopf();
    if (anteil.fortsetzung && anteil.von < inhalt.tabellenende) {
        schreibeZeile(z, fortsetzungszeile(zeilen, anteil.von), r.links, y);
        y += m.zeile;
    }
    for (std::size_t i = anteil.von; i < anteil.bis; ++i) {
        schreibeZeile(z, zeilen[i], r.links, y,
                      i < inhalt.tabellenende ? Blattebene::nahttabelle : Blattebene::naehanleitung,
                      i == inhalt.ueberschrift());
        y += m.zeile;
    }
}

// Where what is drawn already reaches down, each text's box and each line's (its bottom edge
// across its width, all a frame below it asks).
std::vector<Rechteck> kaesten(const Zeichnung& z) {
    std::vector<Rechteck> k;
    fuerJedenText(z, [&](const Text& t) { k.push_back(geschaetzterTextkasten(t)); });
    fuerJedenLinienzug(z, [&](const Linienzug& l) {
        if (l.punkte.empty() || !endlich(l)) {
            return;
        }
        double links = INFINITY, rechts = -INFINITY, unten = -INFINITY;
        for (const Blattpunkt& p : l.punkte) {
            links = std::min(links, p.x);
            rechts = std::max(rechts, p.x);
            unten = std::max(unten, p.y);
        }
        k.push_back({links, unten, rechts - links, 0});
    });
    return k;
}

// How far down those boxes reach across the columns from `links` to `rechts`; `ohne` where none
// stands there.
double unterkante(const std::vector<Rechteck>& kaesten, double links, double rechts, double ohne) {
    double unten = -INFINITY;
    for (const Rechteck& k : kaesten) {
        if (k.links < rechts && k.rechts() > links) {
            unten = std::max(unten, k.unten());
        }
    }
    return unten == -INFINITY ? ohne : unten;
}

// The frames side by side across the area, as many as fit; a frame above the test square in
// the area's lower left corner ends above it, and on the first sheet each frame starts right
// below what stands above it in its own columns (beside a narrow map, below the note).
//
//   | map |note|       |
//   |     +----+frame 2|
//   +-----+    |       |
//   | frame 1  |       |
//   +----------+       |
//   | square   |       |
std::vector<Rechteck> tabellenrahmen(const Rechteck& bereich, const Rechteck& quadrat,
                                     const std::vector<Rechteck>& darueber, const Tabellenmass& m) {
    const double mindestens = m.kopf() + 2 * m.zeile;
    const int anzahl = std::max(
        1, static_cast<int>(std::floor((bereich.breite + abstand) / (tabellenbreite + abstand))));
    std::vector<Rechteck> rahmen;
    for (int k = 0; k < anzahl; ++k) {
        const double links = bereich.links + k * (tabellenbreite + abstand);
        const bool ueber = links < quadrat.rechts();
        const double unten =
            ueber ? std::min(bereich.unten(), quadrat.oben - abstand) : bereich.unten();
        // Nothing above (a further sheet): the area's top.
        const double oben = std::min(
            bereich.oben,
            unterkante(darueber, links, links + tabellenbreite, bereich.oben - abstand) + abstand);
        const Rechteck r{links, oben, tabellenbreite, unten - oben};
        if (r.hoehe >= mindestens) {
            rahmen.push_back(r);
        }
    }
    return rahmen;
}

// The table and the guide from row `ab` on in the frames of the area, balanced where they end
// in them, the heading in the first frame. Returns the next row.
std::size_t fuelleBereich(Zeichnung& z, const Rechteck& bereich, const Tabelleninhalt& inhalt,
                          std::size_t ab, const Rechteck& quadrat,
                          const std::vector<Rechteck>& darueber = {}, const Tabellenmass& m = {}) {
    const std::vector<Rechteck> rahmen = tabellenrahmen(bereich, quadrat, darueber, m);
    std::vector<std::size_t> platz;
    for (const Rechteck& r : rahmen) {
        // The rounding's last ten-thousandth is not a row short.
        platz.push_back(static_cast<std::size_t>(
            std::max(0.0, std::floor((r.hoehe - m.kopf()) / m.zeile + 1e-4))));
    }
    const bool anleitung = ab > inhalt.ueberschrift();
    const std::string titel = anleitung
                                  ? std::string(bogentext::naehanleitung) + bogentext::fortsetzung
                              : ab > 0 ? std::string(bogentext::naehte) + bogentext::fortsetzung
                                       : std::string(bogentext::naehte);
    const std::vector<Rahmenanteil> anteile = teileTabelleAuf(inhalt.zeilen, ab, platz);
    for (std::size_t k = 0; k < anteile.size(); ++k) {
        if (anteile[k].von < inhalt.tabellenende) {
            zeichneTabellenkopf(z, rahmen[k], k == 0 ? titel : std::string(), inhalt.einheit, m);
        } else if (k == 0 && anleitung) {
            schreibe(z, rahmen[k].links, rahmen[k].oben, groesseTabelle, titel,
                     Blattebene::naehanleitung, true);
        }
        fuelleRahmen(z, rahmen[k], inhalt, anteile[k], m);
    }
    return anteile.empty() ? ab : anteile.back().bis;
}

// The note beside the map, broken to its width; returns the y below it.
double zeichneZusammensetzen(Zeichnung& z, const Rechteck& r) {
    std::vector<Zeile> zeilen{{bogentext::zusammensetzen, groesseAngaben, true}};
    for (const char* schritt :
         {bogentext::zusammensetzen1, bogentext::zusammensetzen2, bogentext::zusammensetzen3}) {
        zeilen.push_back({schritt, groesseHinweis, false});
    }
    double y = r.oben;
    for (const Zeile& zeile : umbrochen(zeilen, r.breite)) {
        schreibe(z, r.links, y, zeile.groesse, zeile.text, Blattebene::karte, zeile.fett);
        y += zeilenhoeheHinweis;
    }
    return y;
}

double hoeheZusammensetzen(double breite) {
    std::vector<Zeile> zeilen{{bogentext::zusammensetzen, groesseAngaben, true}};
    for (const char* schritt :
         {bogentext::zusammensetzen1, bogentext::zusammensetzen2, bogentext::zusammensetzen3}) {
        zeilen.push_back({schritt, groesseHinweis, false});
    }
    return static_cast<double>(umbrochen(zeilen, breite).size()) * zeilenhoeheHinweis;
}

// The map of the canvas with its heading, within `r` (its height the most it may take), and
// beside it where there is room, else below it, how the pages go together; returns the y
// below both.
double zeichneBlattplan(Zeichnung& z, const Leinwandplan& plan, const Rechteck& r) {
    schreibe(z, r.links, r.oben, groesseAngaben, bogentext::blattplan, Blattebene::karte, true);
    const double y = r.oben + zeilenhoeheAngaben;
    const bool daneben = r.breite - hinweisbreite - abstand >= kleinsterGrundriss;
    const double breite = daneben ? r.breite - hinweisbreite - abstand : r.breite;
    const double darunter = daneben ? 0 : hoeheZusammensetzen(breite) + abstand;
    const double hoehe = std::min(groessterBlattplan, r.unten() - y - darunter);
    const Rechteck rahmen = blattplanrahmen(plan, {r.links, y}, breite, hoehe);
    fuegeHinzu(z, blattplan(plan, rahmen));
    if (daneben) {
        const double x = rahmen.rechts() + abstand;
        return std::max(rahmen.unten(),
                        zeichneZusammensetzen(z, {x, y, r.rechts() - x, rahmen.hoehe}));
    }
    return zeichneZusammensetzen(z, {r.links, rahmen.unten() + abstand, r.breite, 0});
}

// Where the map goes: between the inputs and the plan view where a sheet is wide enough to
// hold it there, with how the pages go together below all across; else below them, the note
// beside it. Returns the y below everything.
double setzeBlattplan(Zeichnung& z, const Leinwandplan& plan, const Kopfteil& kopf,
                      const Rechteck& feld) {
    const Rechteck& l = kopf.luecke;
    if (l.breite >= kleinsteKartenbreite && l.hoehe - zeilenhoeheAngaben >= kleinsterBlattplan) {
        schreibe(z, l.links, l.oben, groesseAngaben, bogentext::blattplan, Blattebene::karte, true);
        const double y = l.oben + zeilenhoeheAngaben;
        fuegeHinzu(z,
                   blattplan(plan, blattplanrahmen(plan, {l.links, y}, l.breite,
                                                   std::min(groessterBlattplan, l.unten() - y))));
        return zeichneZusammensetzen(z, {feld.links, kopf.unten + abstand, feld.breite, 0});
    }
    return zeichneBlattplan(
        z, plan, {feld.links, kopf.unten, feld.breite, groessterBlattplan + zeilenhoeheAngaben});
}

// The table from row 0 on, on the first sheet below `unten` (set in `erstesMass`) and on as many
// more as it needs.
std::vector<Blatt> tabellenblaetter(Blatt erstes, double unten, const Rechteck& feld,
                                    const Rechteck& quadrat, const Tabelleninhalt& inhalt,
                                    const Tabellenmass& erstesMass = {}) {
    const std::vector<Tabellenzeile>& zeilen = inhalt.zeilen;
    const std::vector<Rechteck> darueber = kaesten(erstes.zeichnung);
    std::size_t ab =
        fuelleBereich(erstes.zeichnung, {feld.links, unten, feld.breite, feld.unten() - unten},
                      inhalt, 0, quadrat, darueber, erstesMass);
    std::vector<Blatt> blaetter{std::move(erstes)};
    while (ab < zeilen.size()) {
        Blatt weiteres{blaetter.front().seite, blattzeichnung(), {}};
        const std::size_t weiter = fuelleBereich(weiteres.zeichnung, feld, inhalt, ab, quadrat);
        if (weiter == ab) {
            break; // a field too low for a single row: the report has the rest
        }
        ab = weiter;
        blaetter.push_back(std::move(weiteres));
    }
    return blaetter;
}

void setzeTabelle(Zeichnung& z, const Blatttabelle& t, Blattpunkt ort) {
    Zeichnung tabelle = t.zeichnung;
    verschiebe(tabelle, ort.x - t.kasten.links, ort.y - t.kasten.oben);
    fuegeHinzu(z, tabelle);
}

// The cut list of the small pieces from `unten` down on the sheet `blatt`, its rows above the
// test square (within `bereich`); rows that find no room there run on to a new sheet below the
// head again, the full sheets going to `vorher`. Returns the y below the list on the sheet
// `blatt` is then.
double setzeKleinteilliste(const std::vector<Blatttabelle>& liste, Blatt& blatt,
                           std::vector<Blatt>& vorher, double unten, const Rechteck& bereich) {
    if (liste.empty()) {
        return unten;
    }
    const Blatttabelle& kopf = liste.front();
    const auto passt = [&](double y, std::size_t i) {
        return y + kopf.kasten.hoehe + liste[i].kasten.hoehe <= bereich.unten();
    };
    if (!passt(unten, 1) && unten > bereich.oben) {
        vorher.push_back(std::exchange(blatt, Blatt{blatt.seite, blattzeichnung(), {}}));
        unten = bereich.oben;
    }
    double y = unten;
    bool mitKopf = true;
    for (std::size_t i = 1; i < liste.size(); ++i) {
        if (!mitKopf && y + liste[i].kasten.hoehe > bereich.unten() && y > bereich.oben) {
            vorher.push_back(std::exchange(blatt, Blatt{blatt.seite, blattzeichnung(), {}}));
            y = bereich.oben;
            mitKopf = true;
        }
        if (mitKopf) {
            setzeTabelle(blatt.zeichnung, kopf, {bereich.links, y});
            y += kopf.kasten.hoehe;
            mitKopf = false;
        }
        setzeTabelle(blatt.zeichnung, liste[i], {bereich.links, y});
        y += liste[i].kasten.hoehe;
    }
    return y + abstand;
}

// The sheets of the table as few as they can be: the full table, else the one shortened where
// rows repeat, at the usual pitch; only where neither saves the sheet, closer on the first.
std::vector<Blatt> wenigsteTabellenblaetter(const Blatt& erstes, double unten, const Rechteck& feld,
                                            const Rechteck& quadrat,
                                            const std::vector<Tabelleninhalt>& inhalte) {
    std::vector<Blatt> beste;
    for (const double zeile : {zeilenhoeheTabelle, dichteZeilenhoehe}) {
        for (const Tabelleninhalt& inhalt : inhalte) {
            std::vector<Blatt> b =
                tabellenblaetter(erstes, unten, feld, quadrat, inhalt, Tabellenmass{zeile});
            if (beste.empty() || b.size() < beste.size()) {
                beste = std::move(b);
            }
        }
    }
    return beste;
}

} // namespace

std::vector<Blatt> uebersichtsblaetter(const Rosette& rosette, const Uebersichtsangaben& angaben,
                                       const Seite& seite) {
    const Rechteck feld = teileAuf(seite, angaben.einheit).feld;
    const double h = pruefblockHoehe(angaben.einheit);
    const Rechteck quadrat{feld.links, feld.unten() - h, pruefblockBreite(angaben.einheit), h};
    Blatt erstes{seite, blattzeichnung(), {}};
    const Kopfteil kopf = zeichneAngaben(erstes.zeichnung, rosette, angaben, feld);
    double unten = kopf.unten + abstand;
    if (angaben.leinwand != nullptr) {
        unten = setzeBlattplan(erstes.zeichnung, *angaben.leinwand, kopf, feld) + abstand;
    }
    if (const Blatttabelle* t = angaben.stofftabelle) {
        setzeTabelle(erstes.zeichnung, *t, {feld.links, unten});
        unten += t->kasten.hoehe + abstand;
    }
    const Laengenschrift laenge = [e = angaben.einheit](double cm, std::string_view maske) {
        return tabellenlaenge(cm, maske, e);
    };
    // The seam table is shortened where that saves a sheet; the guide, and what comes after
    // it, follows the table.
    const auto tabellen = [&](const Blatt& von, double ab, const std::vector<std::string>& danach) {
        return wenigsteTabellenblaetter(
            von, ab, feld, quadrat,
            {tabelleninhalt(nahttabellenzeilen(rosette.nahtzeilen, laenge), rosette,
                            angaben.einheit, danach),
             tabelleninhalt(verkuerzteNahttabelle(rosette.nahtzeilen, laenge), rosette,
                            angaben.einheit, danach)});
    };
    // The cut list of the small pieces stands on the first sheet, or runs on after the guide
    // where that takes fewer sheets.
    const std::vector<Blatttabelle> liste = angaben.leinwand
                                                ? kleinteilliste(*angaben.leinwand, feld.breite)
                                                : std::vector<Blatttabelle>{};
    std::vector<Blatt> blaetter;
    if (liste.empty()) {
        blaetter = tabellen(erstes, unten, {});
    } else {
        std::vector<Blatt> vorher;
        Blatt mitListe = erstes;
        const double darunter = setzeKleinteilliste(
            liste, mitListe, vorher, unten,
            {feld.links, feld.oben, feld.breite, quadrat.oben - abstand - feld.oben});
        blaetter = std::move(vorher);
        for (Blatt& b : tabellen(mitListe, darunter, {})) {
            blaetter.push_back(std::move(b));
        }
        std::vector<Blatt> danach = tabellen(erstes, unten, kleinteilabsaetze(*angaben.leinwand));
        if (danach.size() < blaetter.size()) {
            blaetter = std::move(danach);
        }
    }
    for (Blatt& b : blaetter) {
        fuegeHinzu(b.zeichnung, pruefblock({quadrat.links, quadrat.oben}, angaben.einheit));
    }
    return blaetter;
}

} // namespace rosette

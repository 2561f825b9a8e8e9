#include "uebersicht.h"

#include "bogentexte.h"
#include "grundriss_kopie.h"
#include "output/formatiere_zahl.h"
#include "rosette/grundriss_nummern.h"
#include "seitenaufteilung.h"
#include "templates/nahttabelle.h"
#include "zuschnitt.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// The seam table keeps the report's columns: one column is a little wider than a digit.
constexpr double spaltenbreite = 0.18;
constexpr double groesseTabelle = 0.28;
constexpr double zeilenhoeheTabelle = 0.4;
constexpr int letzteTabellenspalte = 59;
constexpr double tabellenbreite = (letzteTabellenspalte - ersteTabellenspalte) * spaltenbreite;
constexpr double tabellenkopfhoehe = 4 * zeilenhoeheTabelle;
constexpr double breiteTabellenstrich = 0.01;

void schreibe(Zeichnung& z, double x, double y, double groesse, std::string text,
              Blattebene ebene = Blattebene::beschriftung, bool fett = false) {
    zeichne(z, ebene, blatttext({x, y}, std::move(text), groesse, fett));
}

// The header lines of the report, in its order; returns the y below them.
double zeichneEingaben(Zeichnung& z, const Eingabedaten& d, double nahtzugabe, Blattpunkt o) {
    using namespace bogentext;
    const std::string cm = zentimeter;
    const std::pair<const char*, std::string> zeilen[] = {
        {durchmesser, formatiereZahl(d.durchmesser, "000.0") + cm},
        {anzahlRinge, formatiereZahl(d.anzahlRinge, "#0") + stueck},
        {hoeheMitte, formatiereZahl(d.hoeheMitte, "000.0") + cm},
        {hoeheRand, formatiereZahl(d.hoeheRand, "000.0") + cm},
        {neigungTang, formatiereZahl(d.winkelTang, "000.0") + grad},
        {neigungRad, formatiereZahl(d.winkelRad, "000.0") + grad}};
    double y = o.y;
    for (const auto& [text, wert] : zeilen) {
        schreibe(z, o.x, y, groesseAngaben, text);
        schreibe(z, o.x + wertspalte, y, groesseAngaben, wert);
        y += zeilenhoeheAngaben;
    }
    schreibe(z, o.x, y, groesseAngaben, nahtzugabeText(nahtzugabe));
    return y + zeilenhoeheAngaben;
}

// One line per ring: its segment count beside its width; returns the y below them.
double zeichneRinge(Zeichnung& z, const Ringteilung& t, Blattpunkt o) {
    using namespace bogentext;
    double y = o.y;
    for (int i = 1; i <= t.ringe; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string nummer = " " + formatiereZahl(i, "#0");
        const std::string texte[] = {
            segmenteInRing + nummer, formatiereZahl(t.segmente[k], "00") + stueck,
            breiteDesRinges + nummer, formatiereZahl(t.breite[k], "#0.0") + zentimeter};
        for (int s = 0; s < 4; ++s) {
            schreibe(z, o.x + ringspalten[s], y, groesseAngaben, texte[s]);
        }
        y += zeilenhoeheAngaben;
    }
    return y;
}

// Title, inputs, rings and plan view; returns the y below all of them.
double zeichneAngaben(Zeichnung& z, const Rosette& r, double nahtzugabe, const Rechteck& p,
                      const Zeichnung& plan) {
    const Eingabedaten& d = r.daten;
    schreibe(z, p.links, p.oben, groesseTitel, bogentext::titel, Blattebene::beschriftung, true);
    const double oben = p.oben + 2 * groesseTitel;
    double y = zeichneEingaben(z, d, nahtzugabe, {p.links, oben});
    y = zeichneRinge(z, r.teilung, {p.links, y + zeilenhoeheAngaben / 2});
    Zeichnung grundriss = plan;
    fuegeHinzu(grundriss, grundrissnummern(r));
    const double daneben = std::min(groessterGrundriss, p.breite - breiteAngaben);
    if (daneben >= kleinsterGrundriss) {
        fuegeHinzu(z, grundrissKopie(grundriss, {p.rechts() - daneben, oben}, daneben));
        return std::max(y, oben + daneben);
    }
    const double darunter = std::min(groessterGrundriss, p.breite);
    fuegeHinzu(z, grundrissKopie(grundriss, {p.links, y + abstand}, darunter));
    return y + abstand + darunter;
}

void schreibeZeile(Zeichnung& z, const Tabellenzeile& zeile, double links, double y) {
    for (const Tabellenzelle& zelle : zeile) {
        schreibe(z, links + (zelle.spalte - ersteTabellenspalte) * spaltenbreite, y, groesseTabelle,
                 zelle.text, Blattebene::nahttabelle);
    }
}

// The column headings of the table and the rule below them; the heading above them only in a
// sheet's first frame, where there is room for it.
void zeichneTabellenkopf(Zeichnung& z, const Rechteck& r, const std::string& titel) {
    if (!titel.empty()) {
        schreibe(z, r.links, r.oben, groesseTabelle, titel, Blattebene::nahttabelle, true);
    }
    const std::vector<Tabellenzeile> kopf = nahttabellenkopf();
    schreibeZeile(z, kopf[0], r.links, r.oben + zeilenhoeheTabelle);
    schreibeZeile(z, kopf[1], r.links, r.oben + 2 * zeilenhoeheTabelle);
    const double y = r.oben + 3 * zeilenhoeheTabelle + zeilenhoeheTabelle / 4;
    zeichne(z, Blattebene::nahttabelle,
            blattlinie({{r.links, y}, {r.links + tabellenbreite, y}}, Linienart::durchgezogen,
                       breiteTabellenstrich));
}

// Fills one frame from row `ab` on, a blank row at its top left out; returns the next row.
std::size_t fuelleRahmen(Zeichnung& z, const Rechteck& r, const std::vector<Tabellenzeile>& zeilen,
                         std::size_t ab) {
    if (ab < zeilen.size() && zeilen[ab].empty()) {
        ++ab;
    }
    const auto platz =
        static_cast<std::size_t>(std::floor((r.hoehe - tabellenkopfhoehe) / zeilenhoeheTabelle));
    const std::size_t ende = std::min(zeilen.size(), ab + platz);
    for (std::size_t i = ab; i < ende; ++i) {
        const double y =
            r.oben + tabellenkopfhoehe + static_cast<double>(i - ab) * zeilenhoeheTabelle;
        schreibeZeile(z, zeilen[i], r.links, y);
    }
    return ende;
}

// The table runs down side-by-side frames, as many as fit across the area; returns the next
// row.
std::size_t fuelleBereich(Zeichnung& z, const Rechteck& bereich,
                          const std::vector<Tabellenzeile>& zeilen, std::size_t ab) {
    if (bereich.hoehe < tabellenkopfhoehe + 2 * zeilenhoeheTabelle) {
        return ab;
    }
    const int rahmen = std::max(
        1, static_cast<int>(std::floor((bereich.breite + abstand) / (tabellenbreite + abstand))));
    std::string titel = bogentext::naehte;
    if (ab > 0) {
        titel += bogentext::fortsetzung;
    }
    for (int k = 0; k < rahmen && ab < zeilen.size(); ++k) {
        const Rechteck r{bereich.links + k * (tabellenbreite + abstand), bereich.oben,
                         tabellenbreite, bereich.hoehe};
        zeichneTabellenkopf(z, r, k == 0 ? titel : std::string());
        ab = fuelleRahmen(z, r, zeilen, ab);
    }
    return ab;
}

} // namespace

std::vector<Blatt> uebersichtsblaetter(const Rosette& rosette, double nahtzugabe,
                                       const Seite& seite, const Zeichnung& grundriss) {
    const Seitenaufteilung aufteilung = teileAuf(seite);
    const Rechteck& p = seite.druckbereich;
    const double tabellenende = aufteilung.fuss.oben;
    const std::vector<Tabellenzeile> zeilen = nahttabellenzeilen(rosette.nahtzeilen);
    Blatt erstes{seite, blattzeichnung(), {}};
    const double unten =
        zeichneAngaben(erstes.zeichnung, rosette, nahtzugabe, p, grundriss) + abstand;
    std::size_t ab = fuelleBereich(erstes.zeichnung,
                                   {p.links, unten, p.breite, tabellenende - unten}, zeilen, 0);
    std::vector<Blatt> blaetter{std::move(erstes)};
    while (ab < zeilen.size()) {
        Blatt weiteres{seite, blattzeichnung(), {}};
        ab = fuelleBereich(weiteres.zeichnung, {p.links, p.oben, p.breite, tabellenende - p.oben},
                           zeilen, ab);
        blaetter.push_back(std::move(weiteres));
    }
    for (Blatt& b : blaetter) {
        zeichneFuss(b.zeichnung, aufteilung);
    }
    return blaetter;
}

} // namespace rosette

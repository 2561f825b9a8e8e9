/*
 * Gathers the canvas pieces that carry small-piece data and have no label placed on the canvas,
 * and sets them out either as drawn table parts or as plain paragraphs. For the table, the column
 * starts are worked out once over all the pieces and handed to the head and to every row, so that
 * parts drawn separately line up when stacked. Both forms take their cells and cut list text from
 * the same helpers, so a change there reaches both. Since a placed label takes a piece off the
 * list, the plan's labels must be settled first.
 */
#include "kleinteilliste.h"

#include "blatt/bogentexte.h"
#include "schnittteil/beschriftung.h"

#include <algorithm>
#include <array>
#include <string>

namespace rosette {

namespace {

constexpr double groesseUeberschrift = 0.32;
constexpr double groesse = 0.252;
constexpr double zeilenhoehe = 0.36;
constexpr double spaltenabstand = 0.3;
// The last column keeps at least this width, even if the table then grows wider than asked.
constexpr double kleinsteListenbreite = 4.0;
constexpr double breiteStrich = 0.01;
// The rule lies this far above a part's lower end, inside its box, so stacked parts need no extra
// room for it.
constexpr double strichUeberZeile = 0.06;
constexpr int spaltenzahl = 4;

void schreibe(Zeichnung& z, double x, double y, const std::string& text, bool fett = false,
              double g = groesse) {
    zeichne(z, Blattebene::beschriftung, blatttext({x, y}, text, g, fett));
}

// Measures at the size of the table's text, so the result does not hold for the larger heading.
double breiteVon(const std::string& text, bool fett) {
    return Beschriftung::kasten({text, groesse, fett}, {}).breite;
}

// The short cells of a row: name, count, allowance.
using Zellen = std::array<std::string, spaltenzahl - 1>;

Zellen zellen(const Kleinteil& k) {
    return {k.name, std::to_string(k.anzahl) + bogentext::zuschneiden, k.nahtzugabe};
}

// Where each column starts: every short column as wide as its widest cell.
std::array<double, spaltenzahl> spalten(const std::vector<const Kleinteil*>& teile) {
    std::array<double, spaltenzahl> breiten{};
    for (int s = 0; s < spaltenzahl; ++s) {
        breiten[s] = breiteVon(bogentext::kleineTeileSpalten[s], true);
    }
    for (const Kleinteil* k : teile) {
        const Zellen z = zellen(*k);
        // The cut list is not measured: it is broken to the width that remains, so its length must
        // not push the columns.
        for (int s = 0; s + 1 < spaltenzahl; ++s) {
            // Bold for the name alone, as `zeile` writes it; if the two differed, a name could run
            // into the next column.
            breiten[s] = std::max(breiten[s], breiteVon(z[s], s == 0));
        }
    }
    std::array<double, spaltenzahl> links{};
    // Widths of 2.0, 1.5 and 1.8 give the starts 0, 2.3, 4.1 and 6.2; the last column's own width
    // plays no part.
    for (int s = 1; s < spaltenzahl; ++s) {
        links[s] = links[s - 1] + breiten[s - 1] + spaltenabstand;
    }
    return links;
}

void strich(Zeichnung& z, double breite, double y) {
    zeichne(z, Blattebene::beschriftung,
            blattlinie({{0, y}, {breite, y}}, Linienart::durchgezogen, breiteStrich));
}

// The pointers reach into `plan.teile`, so they hold only while the plan lives and its pieces stay
// where they are.
std::vector<const Kleinteil*> kleinteile(const Leinwandplan& plan) {
    std::vector<const Kleinteil*> teile;
    for (const Leinwandteil& t : plan.teile) {
        if (t.zuschnitt.kleinteil && !t.etikett) {
            teile.push_back(&*t.zuschnitt.kleinteil);
        }
    }
    return teile;
}

// The rings of the pieces too narrow for the allowance, each once.
std::vector<int> zuSchmaleRinge(const std::vector<const Kleinteil*>& teile) {
    std::vector<int> schmal;
    for (const Kleinteil* k : teile) {
        // Compares with the last entry only, which relies on a ring's pieces following one
        // another: 3, 3, 5 gives 3, 5.
        if (k->zuSchmal && (schmal.empty() || schmal.back() != k->ring)) {
            schmal.push_back(k->ring);
        }
    }
    return schmal;
}

// The types, the order and the edge texts run on.
std::string zuschnittabsatz(const Kleinteil& k) {
    std::string absatz;
    for (const std::vector<std::string>* teil : {&k.zuschnittliste, &k.nachtraege}) {
        for (const std::string& z : *teil) {
            // The separator depends on the text so far, so an empty first list leaves no "; " in
            // front.
            absatz += (absatz.empty() ? "" : "; ") + z;
        }
    }
    return absatz;
}

// The cut list's column: the types, the order and the edge texts, run on and broken to `breite`.
std::vector<Zeile> zuschnittzeilen(const Kleinteil& k, double breite) {
    return umbrochen({{zuschnittabsatz(k), groesse, false}}, breite);
}

Blatttabelle zeile(const Kleinteil& k, const std::array<double, spaltenzahl>& links,
                   double rechts) {
    Blatttabelle t{blattzeichnung(), {}};
    const Zellen z = zellen(k);
    for (int s = 0; s + 1 < spaltenzahl; ++s) {
        schreibe(t.zeichnung, links[s], 0, z[s], s == 0);
    }
    double y = 0;
    for (const Zeile& l : zuschnittzeilen(k, rechts - links[spaltenzahl - 1])) {
        schreibe(t.zeichnung, links[spaltenzahl - 1], y, l.text);
        y += zeilenhoehe;
    }
    // Three lines of cut list give a height of 1.08 with the rule at 1.02; a row without any still
    // keeps 0.36 for its short cells.
    const double hoehe = std::max(y, zeilenhoehe);
    strich(t.zeichnung, rechts, hoehe - strichUeberZeile);
    t.kasten = {0, 0, rechts, hoehe};
    return t;
}

Blatttabelle kopf(const std::vector<const Kleinteil*>& teile,
                  const std::array<double, spaltenzahl>& links, double rechts) {
    Blatttabelle t{blattzeichnung(), {}};
    Zeichnung& z = t.zeichnung;
    schreibe(z, 0, 0, bogentext::kleineTeile, true, groesseUeberschrift);
    // The note stands at 0.448 and the column headings at 0.808, in a box 1.168 high; the line on
    // narrow rings moves the headings down and the box's end with them by 0.36.
    double y = 1.4 * groesseUeberschrift;
    schreibe(z, 0, y, bogentext::rechteSeite);
    y += zeilenhoehe;
    const std::vector<int> schmal = zuSchmaleRinge(teile);
    if (!schmal.empty()) {
        schreibe(z, 0, y, schmalhinweis(schmal), true);
        y += zeilenhoehe;
    }
    for (int s = 0; s < spaltenzahl; ++s) {
        schreibe(z, links[s], y, bogentext::kleineTeileSpalten[s], true);
    }
    y += zeilenhoehe;
    strich(z, rechts, y - strichUeberZeile);
    t.kasten = {0, 0, rechts, y};
    return t;
}

} // namespace

std::vector<Blatttabelle> kleinteilliste(const Leinwandplan& plan, double breite) {
    const std::vector<const Kleinteil*> teile = kleinteile(plan);
    if (teile.empty()) {
        return {};
    }
    const std::array<double, spaltenzahl> links = spalten(teile);
    // With the last column starting at 6.2 and a `breite` of 9, the parts become 10.2 wide; their
    // boxes tell the real width.
    const double rechts = std::max(breite, links[spaltenzahl - 1] + kleinsteListenbreite);
    std::vector<Blatttabelle> teileDerListe{kopf(teile, links, rechts)};
    for (const Kleinteil* k : teile) {
        teileDerListe.push_back(zeile(*k, links, rechts));
    }
    return teileDerListe;
}

std::vector<std::string> kleinteilabsaetze(const Leinwandplan& plan) {
    const std::vector<const Kleinteil*> teile = kleinteile(plan);
    if (teile.empty()) {
        return {};
    }
    std::vector<std::string> absaetze{bogentext::kleineTeile, bogentext::rechteSeite};
    const std::vector<int> schmal = zuSchmaleRinge(teile);
    if (!schmal.empty()) {
        absaetze.push_back(schmalhinweis(schmal));
    }
    for (const Kleinteil* k : teile) {
        const Zellen z = zellen(*k);
        absaetze.push_back(z[0] + ": " + z[1] + ", " + z[2] + "; " + zuschnittabsatz(*k));
    }
    return absaetze;
}

} // namespace rosette

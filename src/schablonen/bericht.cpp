/*
 * Sets the report as lines of text at fixed columns. The helpers all write to the one Druckstrom
 * that erstelleBericht creates, so the order of its calls is the order of the report. Each helper
 * leaves the stream at the start of a new line, which the next one's Tab positions rely on.
 */
#include "bericht.h"

#include "druckzeile.h"
#include "formatiere_zahl.h"
#include "nahttabelle.h"

#include <array>

namespace rosette {

namespace {

// The report's texts by their index; index 0 holds nothing.
const std::array<std::string_view, 22> text{
    "",
    "Berechnung  der  S c h a b l o n e n  einer  Rosette",
    "Durchmesser",
    " cm",
    " Grad",
    "Neigung der tang. Stege",
    "Neigung der radi. Stege",
    "Anzahl der Ringe",
    "Höhe im Mittelpunkt",
    "Höhe am Aussenrand",
    "Segmente in Ring NR.",
    "Breite des Ringes NR.",
    "Koordinaten der Eckpunkte der Schablonen ohne Nahtzugabe",
    "Schablone Nr.",
    "X-Werte",
    "Y-Werte",
    "Lage  der  Nähte  beim  Zusammennähen der  Ringe",
    "================================================",
    "", // 18 and 19, the column headings, are laid out with the table's rows (nahttabelle.h)
    "",
    "------------------------------------------------",
    " Stück",
};

// A line's items only view this string. Called inside the schreibe expression, the temporary lives
// until the stream has copied it; a Druckzeile kept for later would be left with a dangling view.
std::string zahl(double wert, std::string_view maske) {
    return formatiereZahl(wert, maske);
}

void leerzeilen(Druckstrom& s, int anzahl) {
    // A statement without items still ends its line, which gives the empty line.
    for (int i = 0; i < anzahl; ++i) {
        s.schreibe({});
    }
}

// The header lines follow the order of the fields, not of the text indices.
void kopf(Druckstrom& s, const Eingabedaten& d) {
    leerzeilen(s, 4);
    s.schreibe({Tab{10}, text[1]});
    leerzeilen(s, 1);
    // The unit texts bring their own leading blank, so none is written between number and unit.
    s.schreibe({Tab{10}, text[2], Tab{40}, zahl(d.durchmesser, "000.0"), text[3]});
    s.schreibe({Tab{10}, text[7], Tab{40}, zahl(d.anzahlRinge, "#0"), Spc{4}, text[21]});
    s.schreibe({Tab{10}, text[8], Tab{40}, zahl(d.hoeheMitte, "000.0"), text[3]});
    s.schreibe({Tab{10}, text[9], Tab{40}, zahl(d.hoeheRand, "000.0"), text[3]});
    s.schreibe({Tab{10}, text[5], Tab{40}, zahl(d.winkelTang, "000.0"), text[4]});
    s.schreibe({Tab{10}, text[6], Tab{40}, zahl(d.winkelRad, "000.0"), text[4]});
    leerzeilen(s, 1);
}

void ringe(Druckstrom& s, const Ringteilung& t) {
    for (int i = 1; i <= t.ringe; ++i) {
        s.schreibe({Tab{10}, text[10], Tab{32}, zahl(i, "#0"), Tab{40}, zahl(t.segmente[i], "00"),
                    text[21]});
    }
    leerzeilen(s, 1);
    for (int i = 1; i <= t.ringe; ++i) {
        // The label has 21 characters and starts at column 10, which leaves the stream at column
        // 31, one short of the Tab. A label of 23 would reach column 33, and the Tab would then
        // break the line.
        s.schreibe({Tab{10}, text[11], Tab{32}, zahl(i, "#0"), Tab{40}, zahl(t.breite[i], "#0.0"),
                    text[3]});
    }
    leerzeilen(s, 2);
}

void schablone(Druckstrom& s, const Schablone& t) {
    s.schreibe(
        {Tab{10}, text[13], Tab{25}, zahl(t.ring, "#0"), Tab{30}, text[14], Tab{42}, text[15]});
    // The rows carry no corner numbers, so the order of `ecken` alone tells which corner is which.
    // The columns 30 and 42 match those of the headings above.
    for (const Punkt& p : t.ecken) {
        s.schreibe({Tab{30}, zahl(p.x, "###0.00"), Tab{42}, zahl(p.y, "##0.00")});
    }
    leerzeilen(s, 1);
}

// One row of the table, cell by cell at its column; an empty row is an empty line.
void tabellenzeile(Druckstrom& s, const Tabellenzeile& zeile) {
    Druckzeile druck;
    // Cells have to come from left to right: one whose column is already passed would start a new
    // line.
    for (const Tabellenzelle& zelle : zeile) {
        druck.elemente.emplace_back(Tab{zelle.spalte});
        druck.elemente.emplace_back(std::string_view(zelle.text));
    }
    s.schreibe(druck);
}

void naehte(Druckstrom& s, const std::vector<Nahtzeile>& zeilen) {
    s.schreibe({Tab{10}, text[16]});
    s.schreibe({Tab{10}, text[17]});
    for (const Tabellenzeile& kopf : nahttabellenkopf()) {
        tabellenzeile(s, kopf);
    }
    s.schreibe({Tab{10}, text[20]});
    for (const Tabellenzeile& zeile : nahttabellenzeilen(zeilen)) {
        tabellenzeile(s, zeile);
    }
}

} // namespace

std::string erstelleBericht(const Eingabedaten& daten, const Ringteilung& teilung,
                            const std::vector<Schablone>& schablonen,
                            const std::vector<Nahtzeile>& nahtzeilen) {
    Druckstrom s;
    kopf(s, daten);
    ringe(s, teilung);
    s.schreibe({Tab{10}, text[12]});
    leerzeilen(s, 1);
    for (const Schablone& t : schablonen) {
        schablone(s, t);
    }
    naehte(s, nahtzeilen);
    // Moves the text out of the stream, so nothing may be written to it or read from it after
    // this.
    return s.uebernimmText();
}

} // namespace rosette

/*
 * Composes the printed report of a rosette as one string, laid out in fixed columns. Header, ring
 * lists, template corners and seam table are written in turn to one print stream, whose text is
 * taken over at the end, so the order of the calls is the order in the report. Labels come from
 * one table by index, and numbers are rendered through masks.
 */
#include "bericht.h"

#include "output/druckzeile.h"
#include "output/formatiere_zahl.h"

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
    "S e g m e n t e   Breite  Naht     Breite  Naht ",
    "Anzahl  Nr1 Nr2   oben    oben     unten   unten",
    "------------------------------------------------",
    " Stück",
};

std::string zahl(double wert, std::string_view maske) {
    return formatiereZahl(wert, maske);
}

void leerzeilen(Druckstrom& s, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        s.schreibe({});
    }
}

// The header lines follow the order of the fields, not of the text indices.
void kopf(Druckstrom& s, const Eingabedaten& d) {
    leerzeilen(s, 4);
    s.schreibe({Tab{10}, text[1]});
    leerzeilen(s, 1);
    s.schreibe({Tab{10}, text[2], Tab{40}, zahl(d.durchmesser, "000.0"), text[3]});
    s.schreibe({Tab{10}, text[7], Tab{40}, zahl(d.anzahlRinge, "#0"), Spc{4}, text[21]});
    s.schreibe({Tab{10}, text[8], Tab{40}, zahl(d.hoeheMitte, "000.0"), text[3]});
    s.schreibe({Tab{10}, text[9], Tab{40}, zahl(d.hoeheRand, "000.0"), text[3]});
    s.schreibe({Tab{10}, text[5], Tab{40}, zahl(d.winkelTang, "000.0"), text[4]});
    s.schreibe({Tab{10}, text[6], Tab{40}, zahl(d.winkelRad, "000.0"), text[4]});
    leerzeilen(s, 1);
}

// Ring numbers start at 1 and index the division's lists directly, so each list needs ringe + 1
// places. The widths have a loop of their own because they form a second list below the segment
// counts.
void ringe(Druckstrom& s, const Ringteilung& t) {
    for (int i = 1; i <= t.ringe; ++i) {
        s.schreibe({Tab{10}, text[10], Tab{32}, zahl(i, "#0"), Tab{40}, zahl(t.segmente[i], "00"),
                    text[21]});
    }
    leerzeilen(s, 1);
    for (int i = 1; i <= t.ringe; ++i) {
        s.schreibe({Tab{10}, text[11], Tab{32}, zahl(i, "#0"), Tab{40}, zahl(t.breite[i], "#0.0"),
                    text[3]});
    }
    leerzeilen(s, 2);
}

void schablone(Druckstrom& s, const Schablone& t) {
    s.schreibe(
        {Tab{10}, text[13], Tab{25}, zahl(t.ring, "#0"), Tab{30}, text[14], Tab{42}, text[15]});
    for (const Punkt& p : t.ecken) {
        s.schreibe({Tab{30}, zahl(p.x, "###0.00"), Tab{42}, zahl(p.y, "##0.00")});
    }
    leerzeilen(s, 1);
}

// The first row of a block carries the counts and the two widths, and its lower position
// shows with "###0.#"; the later rows only the numbers and positions.
void nahtzeile(Druckstrom& s, const Nahtzeile& z) {
    // Outer segment 1 marks the start of a block; a block beginning with another number would
    // print without blank line, counts and widths.
    if (z.segmentAussen == 1) {
        leerzeilen(s, 1);
        // The line stays open, so the next call continues it at column 18.
        s.schreibe({Tab{10}, zahl(z.anzahlInnen, "00"), Tab{14}, zahl(z.anzahlAussen, "00")},
                   Zeilenende::nein);
        s.schreibe({Tab{18}, zahl(z.segmentInnen, "#0"), Tab{22}, zahl(z.segmentAussen, "#0"),
                    Tab{28}, zahl(z.breiteOben, "####0.0"), Tab{36}, zahl(z.nahtOben, "###0.0"),
                    Tab{45}, zahl(z.breiteUnten, "####0.0"), Tab{53}, zahl(z.nahtUnten, "###0.#")});
        return;
    }
    // Columns 28 and 45, where the widths stand, are skipped, so the positions stay under their
    // headings.
    s.schreibe({Tab{18}, zahl(z.segmentInnen, "#0"), Tab{22}, zahl(z.segmentAussen, "#0"), Tab{36},
                zahl(z.nahtOben, "###0.0"), Tab{53}, zahl(z.nahtUnten, "###0.0")});
}

void naehte(Druckstrom& s, const std::vector<Nahtzeile>& zeilen) {
    // The heading words fix the columns nahtzeile uses: "Nr1" stands 8 characters into its line,
    // which begins at column 10, hence Tab{18} there. Change both together.
    for (int i = 16; i <= 20; ++i) {
        s.schreibe({Tab{10}, text[static_cast<std::size_t>(i)]});
    }
    for (const Nahtzeile& z : zeilen) {
        nahtzeile(s, z);
    }
}

} // namespace

// Division, templates and seam rows must come from the same data, as nothing here compares them.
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
    return s.uebernimmText();
}

std::string erstelleBericht(const Eingabedaten& daten) {
    // Computed once and handed to both calculations and the report, so that all sections rest on
    // one division.
    const Ringteilung teilung = ringteilung(daten);
    return erstelleBericht(daten, teilung, berechneSchablonen(daten, teilung),
                           berechneNahtzeilen(daten, teilung));
}

} // namespace rosette

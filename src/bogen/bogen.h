#pragma once

#include "anordnung/auftrag.h"
#include "anordnung/ergebnis.h"
#include "blatt/blatt.h"
#include "bogenwahl/bogenwahl.h"
#include "bogenwahl/masseinheit.h"
#include "bogenwahl/ringauswahl.h"
#include "bogenwahl/seite.h"
#include "leinwandplan.h"
#include "rosette/rosette.h"
#include "schnittteil/zuschnitt.h"
#include "uebersicht.h"

#include <optional>
#include <variant>
#include <vector>

namespace rosette {

// What the maker chooses in the print or save dialog.
struct Bogenoptionen {
    Seite seite = rosette::seite(Papierformat::a4);
    double nahtzugabe = nahtzugabeStandard; // centimetres, 0 … 2
    Fadenlauf fadenlauf = Fadenlauf::knickkante;
    Ringauswahl ringe = {};
    Masseinheit einheit = Masseinheit::zentimeter;
};

// What the sheets show that only the caller has, handed in as plain values: the plan view of
// the first sheet as a design colours and turns it, with its numbers, in the window's pixels
// (none: the rosette's plain plan, numbered); the pieces a colouring cuts, where a ring's segments
// are cut in two parts from two fabrics (a chosen ring none of them names is printed as its whole
// template); and a table for the first sheet, the fabric requirement.
struct Bogenbeigaben {
    std::optional<Zeichnung> grundriss = {};
    std::vector<Schablonenstueck> stuecke = {};
    std::optional<Blatttabelle> stofftabelle = {};
};

// The sheets of a maker's choice on that page.
Bogenoptionen bogenoptionen(const Bogenwahl& wahl, const Seite& seite);

// What of the options every template is cut with.
Zuschnittoptionen zuschnittoptionen(const Bogenoptionen& optionen);

using Bogenergebnis = std::variant<std::vector<Blatt>, Bogenfehler>;
using Bogenlauf = std::variant<std::vector<Blatt>, Bogenfehler, Abgebrochen>;
using Blattzahl = std::variant<int, Bogenfehler, Abgebrochen>;
using Leinwandergebnis = std::variant<Blatt, Bogenfehler>;

// Everything to print, in order: the overview sheets, then the pages of one canvas all chosen
// templates lie on at 1:1, each page named, numbered, marked where it meets its neighbours
// and carrying the test square and a ruler; or the German refusal of an allowance outside
// 0 … 2 cm, a printable area below 10 cm × 10 cm or a ring list naming a ring the rosette does
// not have.
Bogenergebnis erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen,
                            const Bogenbeigaben& beigaben = {});

// The same, stopped when the caller's Steuerung asks to.
Bogenlauf erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen,
                        const Bogenbeigaben& beigaben, const Steuerung& steuerung);

// The pages and the canvas they were cut from, for those who follow a template across them.
struct Bogen {
    std::vector<Blatt> blaetter;
    Leinwandplan leinwand;
};
std::variant<Bogen, Bogenfehler, Abgebrochen> entwerfeBogen(const Rosette& rosette,
                                                            const Bogenoptionen& optionen,
                                                            const Bogenbeigaben& beigaben = {},
                                                            const Steuerung& steuerung = {});

// How many pages erstelleBogen prints with these options, or why it would refuse them.
Blattzahl zaehleBlaetter(const Rosette& rosette, const Bogenoptionen& optionen,
                         const Bogenbeigaben& beigaben = {}, const Steuerung& steuerung = {});

// The chosen templates side by side on one canvas at 1:1, top-aligned and 2 cm apart, with the
// test square and the legend below them: the page an SVG is written from, in centimetres; or
// the refusal of the allowance or the ring list. A ring `stuecke` names is given as those
// pieces, as on the sheets.
Leinwandergebnis erstelleLeinwand(const Rosette& rosette, const Zuschnittoptionen& optionen = {},
                                  const Ringauswahl& ringe = {},
                                  const std::vector<Schablonenstueck>& stuecke = {});

} // namespace rosette

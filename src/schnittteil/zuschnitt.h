#pragma once

#include "blatt/blatt.h"
#include "bogen/polygone.h"
#include "bogenwahl/masseinheit.h"
#include "bogenwahl/zuschnittwahl.h"
#include "rosette/rosette.h"

#include <optional>
#include <string>
#include <vector>

namespace rosette {

inline constexpr double breiteSchnittlinie = 0.03;
inline constexpr double breiteNahtlinie = 0.02;

// What every template is cut with.
struct Zuschnittoptionen {
    double nahtzugabe = nahtzugabeStandard; // centimetres, 0 … 2
    Fadenlauf fadenlauf = Fadenlauf::knickkante;
    Masseinheit einheit = Masseinheit::zentimeter; // the allowance on the label
    friend bool operator==(const Zuschnittoptionen&, const Zuschnittoptionen&) = default;
};

// What the first sheet's cut list says of a piece too small for its label: the name the piece
// carries ("Ring 3", "Ring 2 Teil a"), how many to cut, the allowance, whether it is too narrow for
// it, its cut list by type and the edge texts that found no room on it.
struct Kleinteil {
    int ring = 0;
    std::string name;
    int anzahl = 0;
    std::string nahtzugabe;
    bool zuSchmal = false;
    std::vector<std::string> zuschnittliste;
    std::vector<std::string> nachtraege;
};

// One ring's template drawn at 1:1 with corner 1 at the origin, y growing downwards: sewing
// line, fold line, cutting line, match marks, grainline, corner numbers, edge labels and the
// label with its cut list. Its texts stand upright for the template turned by `drehung`.
struct Zuschnitt {
    int ring = 0;
    Zeichnung zeichnung = blattzeichnung();
    Polygon naht;                 // corners 1 to 6
    std::vector<Polygon> schnitt; // the cutting line, usually one polygon
    std::vector<Polygon> aussen;  // the boxes of texts set outside the cutting line
    double drehung = 0;
    // The label's lines where it found no room inside and was to be set apart (see
    // Zuschnittlage): upright, centred on the origin, and the box they fill; the template
    // itself then shows only its ring's name. Empty otherwise.
    std::vector<Text> etikett;
    Rechteck etikettkasten;
    std::optional<Kleinteil> kleinteil; // where the label was set apart
};

// Everything of the template that must come on paper: the area inside the cutting line and
// the texts outside it. Tiles and canvas are laid out by these.
std::vector<Polygon> belegteFlaechen(const Zuschnitt& zuschnitt);

// The allowance as the label shows it: "Nahtzugabe 0.75 cm" ("Nahtzugabe 1/4 in"), or "ohne
// Nahtzugabe" for 0.
std::string nahtzugabeText(double nahtzugabe, Masseinheit einheit = Masseinheit::zentimeter);

// The narrowest width of a piece: the least distance between two of its edges that do not
// meet at a corner.
double schmalsteBreite(const Polygon& naht);

// A piece narrower than four allowances is hard to sew: the allowances of its two sides meet.
bool istZuSchmal(const Polygon& naht, double nahtzugabe);

// The rings whose templates are too narrow for that allowance, in ring order.
std::vector<int> zuSchmaleRinge(const Rosette& rosette, double nahtzugabe);

// What the maker is told about those rings before printing: "Teil schmaler als 4 × Nahtzugabe –
// Nahtzugabe verringern? (Ringe 9, 10)"; empty when no ring is too narrow.
std::string schmalhinweis(const std::vector<int>& ringe);

// How a template will lie on the sheet: turned by `drehung` degrees (as `drehe` turns), and,
// where known, in a field of that size (its corner does not count), which a label set outside
// a small piece should keep it inside, and with strips no text may cover (where tiles overlap),
// in the turned template's frame.
// A label that finds no room inside the piece goes beside it, or, if `etikettAbsetzen`, is
// handed back apart for the caller to put where there is room (on a canvas of many pieces).
struct Zuschnittlage {
    double drehung = 0;
    std::optional<Rechteck> feld;
    std::vector<Rechteck> sperren;
    bool etikettAbsetzen = false;
};

// The template of ring `ring` (1 … rosette.teilung.ringe) with an allowance that
// pruefeNahtzugabe accepted; its texts are set upright for the template as it will lie.
Zuschnitt zuschnitt(const Rosette& rosette, int ring, const Zuschnittoptionen& optionen,
                    const Zuschnittlage& lage = {});

// The same template cut for only some of the ring's segments (numbers from 1), where the others
// are cut in two parts: its label counts these, and its cut list names their types only.
Zuschnitt zuschnitt(const Rosette& rosette, int ring, const std::vector<int>& segmente,
                    const Zuschnittoptionen& optionen, const Zuschnittlage& lage = {});

} // namespace rosette

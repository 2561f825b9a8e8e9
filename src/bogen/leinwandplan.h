#pragma once

#include "anordnung/kachelplan.h"
#include "schnittteil/schablonenteil.h"
#include "schnittteil/zuschnitt.h"

#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace rosette {

// One template on the canvas: turned about its corner 1 by `drehung` degrees (clockwise), then
// moved by `verschiebung`, its texts set upright for that turn and clear of the overlaps.
// A label too large for its template stands apart where the canvas has room, framed, centred
// on `etikett`, unless the sheets take it off into the first sheet's cut list.
struct Leinwandteil {
    int ring = 0;
    Stueckart art = Stueckart::ganz;
    double drehung = 0;
    Blattpunkt verschiebung;
    Zuschnitt zuschnitt; // in the template's own frame, corner 1 at the origin
    std::optional<Blattpunkt> etikett;
};

// How far the frame of a label set apart lies around its lines.
inline constexpr double etikettrahmen = 0.2;

// The label's frame on the canvas, if the template's label stands apart.
std::optional<Rechteck> etikettrahmenAufDerLeinwand(const Leinwandteil& teil);

// Every chosen template laid on one canvas that is printed page by page: page (reihe, spalte),
// both from 0, shows the canvas part kachelfeld(kachel, reihe, spalte), and only the pages that
// something reaches into are printed.
struct Leinwandplan {
    std::vector<Leinwandteil> teile; // in ring order
    Kachelmass kachel;
    int spalten = 0;
    int reihen = 0;
    std::vector<bool> belegt; // row by row

    // Whether the page is printed; false beyond the grid.
    bool istBelegt(int reihe, int spalte) const;
    int anzahlBelegt() const;
};

// The least distance between two cutting lines on the canvas, and of a cutting line from the
// canvas's edge, in centimetres.
inline constexpr double abstandAufDerLeinwand = 0.5;
inline constexpr double randDerLeinwand = 0.25;

// The strips where two printed pages overlap, in canvas coordinates: the right edge of a page
// with a printed page right of it, the lower edge of one with a printed page below it.
std::vector<Rechteck> ueberlappungsstreifen(const Leinwandplan& plan);

// Every template as it lies on the canvas, in canvas coordinates.
Zeichnung leinwandzeichnung(const Leinwandplan& plan);

// The outline of each template on the canvas, cutting line and texts set beside it, and the
// frame of its label where that stands apart: what makes a page be printed.
std::vector<std::vector<Polygon>> belegteFlaechenAufDerLeinwand(const Leinwandplan& plan);

using Planergebnis = std::variant<Leinwandplan, Abgebrochen>;

// Where the templates go: on pages whose printed field is `breite` × `hoehe` centimetres,
// keeping the boxes given free (each of a page, counted from its top-left corner).
struct Leinwandfeld {
    double breite = 0;
    double hoehe = 0;
    std::vector<Seitenfreiraum> frei;
};

// Takes every label set apart off the canvas (for the first sheets' cut list), and with them
// the pages only they were printed for.
void nimmEtikettenVonDerLeinwand(Leinwandplan& plan);

// One template to lay on the canvas: a ring's whole template, or one of its parts, cut for these
// segments (numbers from 1; none: every segment of the ring).
struct Schablonenstueck {
    int ring = 0;
    Stueckart art = Stueckart::ganz;
    std::vector<int> segmente = {};
    friend bool operator==(const Schablonenstueck&, const Schablonenstueck&) = default;
};

// The whole template of each of the rings.
std::vector<Schablonenstueck> ganzeSchablonen(const std::vector<int>& ringe);

// The piece drawn at 1:1 as the sheets draw it (see zuschnitt and stueckzuschnitt).
Zuschnitt zuschnittDes(const Rosette& rosette, const Schablonenstueck& stueck,
                       const Zuschnittoptionen& optionen, const Zuschnittlage& lage = {});

// A template measured for the canvas: the room it takes at every measured turn, used only if
// one of them needs room beside the cutting line, and the template as cut in each turn a
// layout asked for, which every later layout of the same templates finds again.
struct Vorlage {
    Schablonenstueck stueck;
    Teil teil;
    std::vector<Teillage> gemessen;
    std::shared_ptr<std::map<double, Zuschnitt>> gesetzt;
};

// The pieces measured for pages whose printed field is feld.breite × feld.hoehe (the room kept
// free does not matter); none if the caller stopped it.
std::optional<std::vector<Vorlage>> vermesseVorlagen(const Rosette& rosette,
                                                     const std::vector<Schablonenstueck>& stuecke,
                                                     const Zuschnittoptionen& optionen,
                                                     const Leinwandfeld& feld,
                                                     const Steuerung& steuerung = {});

// Lays the pieces (of rings from 1 … rosette.teilung.ringe, in ring order) on a canvas of
// pages, as few pages as the layout finds, a small piece sharing a page with others; the
// allowance one that pruefeNahtzugabe accepted. The caller's Steuerung may stop it.
Planergebnis planeLeinwand(const Rosette& rosette, const std::vector<Schablonenstueck>& stuecke,
                           const Zuschnittoptionen& optionen, const Leinwandfeld& feld,
                           const Steuerung& steuerung = {});

// The same from pieces measured before for pages of this size; `gedaechtnis`, if given, is what
// the layouts of the same pieces kept and keep (see Kachelgedaechtnis).
Planergebnis planeLeinwand(const Rosette& rosette, std::vector<Vorlage> vorlagen,
                           const Zuschnittoptionen& optionen, const Leinwandfeld& feld,
                           const Steuerung& steuerung = {},
                           Kachelgedaechtnis* gedaechtnis = nullptr);

} // namespace rosette

#pragma once

#include "auftrag.h"
#include "drehungen.h"
#include "ergebnis.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace rosette {

// The part of a page that is printed, and how far neighbouring pages overlap, in centimetres.
struct Kachelmass {
    double breite = 19.0;
    double hoehe = 27.7;
    double ueberlappung = 1.0;

    double schrittX() const { return breite - ueberlappung; }
    double schrittY() const { return hoehe - ueberlappung; }
};

// A box of page (reihe, spalte), counted from the page's top-left corner on the canvas.
struct Seitenfreiraum {
    int reihe = 0;
    int spalte = 0;
    Kasten kasten;
    friend bool operator==(const Seitenfreiraum&, const Seitenfreiraum&) = default;
};

// Pieces to lay out on one canvas that is printed page by page.
struct Leinwandauftrag {
    std::vector<Teil> teile;
    Kachelmass kachel;
    double abstand = 0.5; // least distance between two cutting lines, centimetres
    double rand = 0.25;   // least distance of a cutting line from the canvas's edge
    std::vector<double> drehungen = drehungenInSchritten(5);
    // Boxes of pages no piece may cover: room kept for what a page must carry. The layout is
    // then made on the page grid only, never moved against it.
    std::vector<Seitenfreiraum> freiraeume;
};

// A layout on a canvas of pages. Page (reihe, spalte), both counted from 0, shows the canvas
// from x = spalte · schrittX and y = reihe · schrittY, one page's size across and down:
//
//   0        schrittX  breite
//   +--------+--+------+--+
//   | (0, 0) |  | (0, 1)  |   the strip between schrittX and breite is on both pages
//   +--------+--+------+--+
//
// A page is printed only if some cutting line or the area inside one reaches into it.
struct Kachelplan {
    Anordnung anordnung; // canvas coordinates; the canvas is spalten pages wide
    Kachelmass kachel;
    int spalten = 0;
    int reihen = 0;
    std::vector<bool> belegt; // row by row, reihen · spalten entries

    bool istBelegt(int reihe, int spalte) const;
    int anzahlBelegt() const;
};

// The part of the canvas page (reihe, spalte) shows.
Kasten kachelfeld(const Kachelmass& mass, int reihe, int spalte);

// Which pages of a grid the outlines reach into, row by row; the grid has as many rows as the
// outlines need.
std::vector<bool> belegteKacheln(const std::vector<Umriss>& umrisse, const Kachelmass& mass,
                                 int spalten, int& reihen);

using Kachelergebnis = std::variant<Kachelplan, Abgebrochen>;

namespace ganzzahlig {
class NfpSpeicher;
}

// What one layout of a canvas keeps for the next layouts of the same pieces, the no-fit
// polygons it computed: the pieces must be the same, in the same places of the request, with
// the same gap; each may take its own turns in one layout and not in another, and the room
// kept free may differ.
class Kachelgedaechtnis {
public:
    Kachelgedaechtnis();
    ~Kachelgedaechtnis();
    Kachelgedaechtnis(const Kachelgedaechtnis&) = delete;
    Kachelgedaechtnis& operator=(const Kachelgedaechtnis&) = delete;

    ganzzahlig::NfpSpeicher& nfps() { return *nfps_; }
    // The form number of the piece at `teil`, with or without turns of its own.
    int form(std::size_t teil, bool eigeneLagen);

private:
    std::unique_ptr<ganzzahlig::NfpSpeicher> nfps_;
    std::map<std::pair<std::size_t, bool>, int> formen_;
};

// Lays the pieces on a canvas so that as few pages as possible are printed: tries canvases of
// several widths in whole pages and several offsets of the layout against the page grid, and
// counts the pages each needs. The same request always gives the same plan, with or without
// what an earlier layout of the same pieces kept in `gedaechtnis`.
Kachelergebnis ordneAufKachelnAn(const Leinwandauftrag& auftrag, const Steuerung& steuerung = {},
                                 Kachelgedaechtnis* gedaechtnis = nullptr);

} // namespace rosette

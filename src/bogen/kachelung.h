#pragma once

#include "blatt/blatt.h"
#include "zeichnung/textplaetze.h"

#include <string>
#include <vector>

namespace rosette {

struct Leinwandplan;

// Neighbouring pages share this strip of the canvas, in centimetres, so they can be laid over
// each other.
inline constexpr double ueberlappung = 1.0;

// A page's name on its heading and on the sheet map: its column as a letter (A … Z, then AA,
// AB, …) and its row counted from 1, "B3".
std::string kachelname(int reihe, int spalte);

// The strip two printed pages share: the page left of it or above it (`vorn`) keeps the strip,
// the other (`hinten`) has its part of the strip up to the middle line cut away and is laid
// over the first up to that line:
//
//   vorn  ...|  :  |          the strip, on both pages; hinten is cut along the middle
//            |  :  |...hinten line (:) and laid on vorn, its edge on vorn's middle line
struct Ueberlappung {
    int vornReihe = 0;
    int vornSpalte = 0;
    int hintenReihe = 0;
    int hintenSpalte = 0;
    bool senkrecht = false; // between a page and its right neighbour
    Rechteck streifen;      // canvas coordinates
};

// Every strip where two printed pages of the plan meet, row by row.
std::vector<Ueberlappung> ueberlappungen(const Leinwandplan& plan);

// What a page shows of a strip it shares, in canvas coordinates: on both pages the same middle
// line and numbered marks ("A1|B1" with ① ② … below a diamond on the line), so that the halves
// left after cutting fit together; on the page in front the name of the one behind ("→ B1"),
// on the one behind the name of the one in front ("← A1"), scissors on the middle line and its
// part of the strip to cut away shaded. The texts stand beside the line on the page's own side;
// given the canvas's room, each mark and name moves along the strip to where no template's
// line or text runs through them.
Zeichnung kantenmarken(const Ueberlappung& ueberlappung, bool hinten,
                       const Textplaetze* leinwand = nullptr);

} // namespace rosette

#pragma once

#include "zeichnung.h"

#include <utility>
#include <vector>

namespace rosette {

// The room left for texts laid over a drawing: its stroked lines, the lines added over it and
// the boxes of the texts placed so far, kept in a grid of square cells so that a box asks only
// the lines near it. Fills take no room, so a text may stand on a coloured face.
class Textplaetze {
public:
    // Texts may stand anywhere inside `bereich`; `zelle` is the grid's cell, about a text's size.
    Textplaetze(const Zeichnung& unterlage, const Rechteck& bereich, double zelle);

    // Whether the box lies inside the area and meets neither a line nor a placed box.
    bool frei(const Rechteck& kasten) const;
    // Whether the segment from a to b keeps clear of every placed box.
    bool frei(Zeichenpunkt a, Zeichenpunkt b) const;

    void belege(const Rechteck& kasten);
    void belege(Zeichenpunkt a, Zeichenpunkt b);

private:
    struct Strecke {
        Zeichenpunkt a;
        Zeichenpunkt b;
    };
    std::vector<std::size_t>& zellenliste(int spalte, int reihe);
    void fuerJedeZelle(const Rechteck& kasten, auto&& f) const;

    Rechteck bereich_;
    double zelle_;
    int spalten_ = 0;
    int reihen_ = 0;
    std::vector<Strecke> strecken_;
    std::vector<std::vector<std::size_t>> zellen_; // the segments that pass through each cell
    std::vector<Rechteck> kaesten_;
};

// The rectangle grown by `um` on every side.
Rechteck vergroessert(const Rechteck& r, double um);

// Whether any part of the segment from a to b lies inside the rectangle.
bool trifft(const Rechteck& r, Zeichenpunkt a, Zeichenpunkt b);

// The pieces of the segment from a to b outside every rectangle, in order from a: a line that
// gives way to the texts on it.
std::vector<std::pair<Zeichenpunkt, Zeichenpunkt>>
unterbrochen(Zeichenpunkt a, Zeichenpunkt b, const std::vector<Rechteck>& kaesten);

} // namespace rosette

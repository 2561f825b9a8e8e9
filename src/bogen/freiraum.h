#pragma once

#include "polygone.h"

#include <optional>
#include <vector>

namespace rosette {

// The blank paper of one page, for the test square and the legend to stand on without covering
// anything: the field is cut into small square cells, and every cell near a line, under a text
// or in a strip set aside is taken. Cells inside a template are only second choice: a square
// there is cut out with the paper pattern, but may be taken for part of it.
class Freiraum {
public:
    Freiraum(const Rechteck& feld, double zelle);

    // Takes every cell the rectangle grown by `rand` touches.
    void sperre(const Rechteck& r, double rand = 0);
    // Takes every cell within `rand` of the line.
    void sperreLinie(const Linienzug& linie, double rand);
    // Marks the cells whose centre lies inside the closed polygon as second choice, or takes
    // them.
    void meide(const Polygon& flaeche);
    void meide(const Rechteck& r);
    void sperreInnen(const Polygon& flaeche);

    // The top-left corner of a free place for a box of that size nearest to `wunsch` (where
    // the box's top-left corner would like to be), first outside every template, then anywhere
    // free; none if no place is free.
    std::optional<Blattpunkt> suche(double breite, double hoehe, Blattpunkt wunsch) const;
    // Only where nothing is taken and nothing is second choice, or anywhere not taken.
    std::optional<Blattpunkt> sucheErsteWahl(double breite, double hoehe, Blattpunkt wunsch) const;
    std::optional<Blattpunkt> sucheZweiteWahl(double breite, double hoehe, Blattpunkt wunsch) const;
    // The top-left corner of the box of that size over the fewest taken cells; none if the
    // field is smaller than the box.
    std::optional<Blattpunkt> wenigstBelegt(double breite, double hoehe) const;

    // The cells across and down, and whether cell (x, y), from the field's top-left corner,
    // is taken.
    int zellenQuer() const { return nx_; }
    int zellenHoch() const { return ny_; }
    bool istGenommen(int x, int y) const { return hart_[stelle(x, y)]; }

private:
    std::size_t stelle(int x, int y) const;
    void markiereInnen(const Polygon& flaeche, bool hart);
    void nimm(int x0, int y0, int x1, int y1, std::vector<bool>& ziel);
    std::optional<Blattpunkt> suche(double breite, double hoehe, Blattpunkt wunsch,
                                    const std::vector<bool>& genommen) const;

    Rechteck feld_;
    double zelle_;
    int nx_ = 0;
    int ny_ = 0;
    std::vector<bool> hart_;  // nothing may stand here
    std::vector<bool> weich_; // inside a template, or taken
};

} // namespace rosette

/*
 * Estimates on how many printed pages the test square would find no blank paper. The constructor
 * rasters the drawing once into taken cells, counts them in a summed table, and from that builds a
 * second table of the cells where a whole block can start. Each page then becomes a window on the
 * second table, answered with four lookups, so that many moves of the drawing can be tried
 * cheaply. Both tables use the same cell size and origin.
 */
#include "pruefplatz.h"

#include "freiraum.h"
#include "seitenaufteilung.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// Sums of a grid's values above and left of every cell corner, so that a block is counted
// at once.
std::vector<int> summen(int nx, int ny, const auto& wert) {
    // One more corner than cells each way; the first row and column stay zero, so the recurrence
    // needs no special case at the edge.
    std::vector<int> s(static_cast<std::size_t>((nx + 1) * (ny + 1)), 0);
    const auto bei = [&](int x, int y) -> int& {
        return s[static_cast<std::size_t>(y * (nx + 1) + x)];
    };
    for (int y = 0; y < ny; ++y) {
        for (int x = 0; x < nx; ++x) {
            bei(x + 1, y + 1) = bei(x, y + 1) + bei(x + 1, y) - bei(x, y) + (wert(x, y) ? 1 : 0);
        }
    }
    return s;
}

// Counts the cells from x0, y0 up to but not including x1, y1; the corner above and left was
// subtracted twice and is added back.
int block(const std::vector<int>& s, int nx, int x0, int y0, int x1, int y1) {
    const auto bei = [&](int x, int y) { return s[static_cast<std::size_t>(y * (nx + 1) + x)]; };
    return bei(x1, y1) - bei(x0, y1) - bei(x1, y0) + bei(x0, y0);
}

} // namespace

// The cells reach a page's size beyond the drawing every way: every page that the drawing
// reaches into, however it is moved, lies within them.
Pruefplaetze::Pruefplaetze(const Zeichnung& leinwand, const Kachelmass& kachel, Masseinheit einheit)
    : kachel_(kachel) {
    const Rechteck u = umfang(leinwand, geschaetztesTextmass).value_or(Rechteck{});
    const Rechteck feld{u.links - kachel.breite, u.oben - kachel.hoehe,
                        u.breite + 2 * kachel.breite, u.hoehe + 2 * kachel.hoehe};
    ursprung_ = {feld.links, feld.oben};
    Freiraum f(feld, pruefplatzschaetzzelle);
    fuerJedenLinienzug(leinwand, [&](const Linienzug& l) {
        if (l.strich) {
            f.sperreLinie(l, pruefplatzrand);
        }
    });
    fuerJedenText(leinwand,
                  [&](const Text& t) { f.sperre(geschaetzterTextkasten(t), pruefplatzrand); });
    nx_ = f.zellenQuer();
    ny_ = f.zellenHoch();
    // Rounded up to whole cells, so the block in cells is never smaller than the real one.
    bx_ = static_cast<int>(std::ceil(pruefblockBreite(einheit) / pruefplatzschaetzzelle));
    by_ = static_cast<int>(std::ceil(pruefblockHoehe(einheit) / pruefplatzschaetzzelle));
    const std::vector<int> genommen =
        summen(nx_, ny_, [&](int x, int y) { return f.istGenommen(x, y); });
    // A start cell counts only if its block ends within the grid and holds no taken cell: with 10
    // cells across and a block 3 wide, x = 7 is the last.
    eckensummen_ = summen(nx_, ny_, [&](int x, int y) {
        return x + bx_ <= nx_ && y + by_ <= ny_ &&
               block(genommen, nx_, x, y, x + bx_, y + by_) == 0;
    });
}

int Pruefplaetze::ecken(int x0, int y0, int x1, int y1) const {
    // Each lower bound is clamped first because it is the floor for its upper one; cells beyond
    // the grid count as no start.
    x0 = std::clamp(x0, 0, nx_);
    x1 = std::clamp(x1, x0, nx_);
    y0 = std::clamp(y0, 0, ny_);
    y1 = std::clamp(y1, y0, ny_);
    return block(eckensummen_, nx_, x0, y0, x1, y1);
}

// Whether a square fits wholly inside the window, in the drawing's coordinates.
bool Pruefplaetze::hatPlatz(const Rechteck& fenster) const {
    // Near edges round up and far edges down, so only cells wholly in the window are used. A
    // window from 1.0 to 5.0 past the origin, with 0.4 cells and a block 5 wide, allows starts 3
    // to 7; the last ends at 4.8.
    const int x0 =
        static_cast<int>(std::ceil((fenster.links - ursprung_.x) / pruefplatzschaetzzelle));
    const int y0 =
        static_cast<int>(std::ceil((fenster.oben - ursprung_.y) / pruefplatzschaetzzelle));
    const int x1 =
        static_cast<int>(std::floor((fenster.rechts() - ursprung_.x) / pruefplatzschaetzzelle)) -
        bx_;
    const int y1 =
        static_cast<int>(std::floor((fenster.unten() - ursprung_.y) / pruefplatzschaetzzelle)) -
        by_;
    return x1 >= x0 && y1 >= y0 && ecken(x0, y0, x1 + 1, y1 + 1) > 0;
}

int Pruefplaetze::seitenOhnePlatz(const std::vector<bool>& belegt, int spalten,
                                  Blattpunkt um) const {
    const auto gedruckt = [&](int r, int s) {
        const std::size_t i = static_cast<std::size_t>(r * spalten + s);
        // The column check keeps a neighbour from wrapping into the next row.
        return r >= 0 && s >= 0 && s < spalten && i < belegt.size() && belegt[i];
    };
    const double streifen = kachel_.ueberlappung + pruefplatzrand;
    int ohne = 0;
    for (std::size_t i = 0; i < belegt.size(); ++i) {
        const int r = static_cast<int>(i) / spalten;
        const int s = static_cast<int>(i) % spalten;
        if (!belegt[i]) {
            continue;
        }
        const Kasten k = kachelfeld(kachel_, r, s);
        // Moving the drawing by `um` is the same as moving the page by -`um`, which lets the
        // tables stay as they are.
        const double links = k.links - um.x + (gedruckt(r, s - 1) ? streifen : 0);
        const double oben = k.oben - um.y + (gedruckt(r - 1, s) ? streifen : 0);
        const double rechts = k.rechts - um.x - (gedruckt(r, s + 1) ? streifen : 0);
        const double unten = k.unten - um.y - (gedruckt(r + 1, s) ? streifen : 0);
        ohne += !hatPlatz({links, oben, rechts - links, unten - oben});
    }
    return ohne;
}

} // namespace rosette

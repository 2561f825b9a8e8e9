/*
 * Keeps two grids of cells over a field, one for what is taken and one that also holds
 * second-choice places, and looks for boxes on them. Whatever is entered in hart_ is entered in
 * weich_ too, so a place free in weich_ is free in hart_ as well. Callers first enter obstacles
 * and then search; a search changes nothing, but sees only what was entered before it. Each search
 * builds its own Summen, so that testing a box costs four look-ups however large it is.
 */
#include "freiraum.h"

#include "schnittteil/freiflaeche.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

// Only whole cells count: a field 19.1 wide with cells of 0.2 has 95 columns, and the strip left
// over at the right or bottom is never offered. `zelle` must be greater than zero. The grids are
// sized from nx_ and ny_, which therefore have to be declared before them.
Freiraum::Freiraum(const Rechteck& feld, double zelle)
    : feld_(feld), zelle_(zelle), nx_(std::max(0, static_cast<int>(feld.breite / zelle))),
      ny_(std::max(0, static_cast<int>(feld.hoehe / zelle))),
      hart_(static_cast<std::size_t>(nx_ * ny_), false),
      weich_(static_cast<std::size_t>(nx_ * ny_), false) {}

// Cells lie row after row. There is no range check here; callers keep x and y within the grid.
std::size_t Freiraum::stelle(int x, int y) const {
    return static_cast<std::size_t>(y * nx_ + x);
}

// Both ends are included and cut to the grid, so obstacles may reach beyond the field or lie
// wholly outside it.
void Freiraum::nimm(int x0, int y0, int x1, int y1, std::vector<bool>& ziel) {
    for (int y = std::max(0, y0); y <= std::min(ny_ - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(nx_ - 1, x1); ++x) {
            ziel[stelle(x, y)] = true;
        }
    }
}

void Freiraum::sperre(const Rechteck& r, double rand) {
    const auto zu = [&](double v, double a) {
        // Rounds down and not towards zero: -0.1 / 0.2 must give cell -1, which nimm drops, while
        // a plain cast would give 0 and take the first column. A rectangle from 1.0 to 1.5 with
        // rand 0.15 takes columns 4 (0.85 / 0.2) to 8 (1.65 / 0.2).
        return static_cast<int>(std::floor((v - a) / zelle_));
    };
    const int x0 = zu(r.links - rand, feld_.links);
    const int x1 = zu(r.rechts() + rand, feld_.links);
    const int y0 = zu(r.oben - rand, feld_.oben);
    const int y1 = zu(r.unten() + rand, feld_.oben);
    nimm(x0, y0, x1, y1, hart_);
    nimm(x0, y0, x1, y1, weich_);
}

void Freiraum::sperreLinie(const Linienzug& linie, double rand) {
    const std::vector<Blattpunkt>& p = linie.punkte;
    const std::size_t n = p.size();
    // A closed line has one more edge, back to its start. The test for n > 0 keeps the unsigned n
    // - 1 from wrapping round on an empty line.
    const std::size_t kanten = linie.geschlossen ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < kanten; ++i) {
        const Blattpunkt a = p[i];
        const Blattpunkt b = p[(i + 1) % n];
        // Sampled at half a cell: every cell the line runs through is reached.
        const int schritte = std::max(
            1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / (zelle_ / 2))));
        // Both ends are sampled: an edge of 1 cm with cells of 0.2 has 10 steps and 11 samples. At
        // least one step keeps t defined when a and b coincide.
        for (int k = 0; k <= schritte; ++k) {
            const double t = static_cast<double>(k) / schritte;
            const Blattpunkt q{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            // A point grown by rand is a square, so diagonally the line keeps somewhat more than
            // rand clear.
            sperre({q.x, q.y, 0, 0}, rand);
        }
    }
}

void Freiraum::meide(const Polygon& flaeche) {
    markiereInnen(flaeche, false);
}

// Unlike the polygon version, this marks each cell the rectangle touches, not just those whose
// centre it holds.
void Freiraum::meide(const Rechteck& r) {
    const auto zu = [&](double v, double a) {
        return static_cast<int>(std::floor((v - a) / zelle_));
    };
    nimm(zu(r.links, feld_.links), zu(r.oben, feld_.oben), zu(r.rechts(), feld_.links),
         zu(r.unten(), feld_.oben), weich_);
}

void Freiraum::sperreInnen(const Polygon& flaeche) {
    markiereInnen(flaeche, true);
}

void Freiraum::markiereInnen(const Polygon& flaeche, bool hart) {
    const Rechteck u = umgebendesRechteck({flaeche});
    for (int y = 0; y < ny_; ++y) {
        const double my = feld_.oben + (y + 0.5) * zelle_;
        // The bounding box rules out rows, and cells below, before the costlier enthaelt is asked.
        if (my < u.oben || my > u.unten()) {
            continue;
        }
        for (int x = 0; x < nx_; ++x) {
            const double mx = feld_.links + (x + 0.5) * zelle_;
            if (mx >= u.links && mx <= u.rechts() && enthaelt(flaeche, {mx, my})) {
                weich_[stelle(x, y)] = true;
                if (hart) {
                    hart_[stelle(x, y)] = true;
                }
            }
        }
    }
}

std::optional<Blattpunkt> Freiraum::suche(double breite, double hoehe, Blattpunkt wunsch) const {
    // A first-choice place wins even if a second-choice one lies nearer to `wunsch`.
    if (auto ort = suche(breite, hoehe, wunsch, weich_)) {
        return ort;
    }
    return suche(breite, hoehe, wunsch, hart_);
}

std::optional<Blattpunkt> Freiraum::sucheErsteWahl(double breite, double hoehe,
                                                   Blattpunkt wunsch) const {
    return suche(breite, hoehe, wunsch, weich_);
}

std::optional<Blattpunkt> Freiraum::sucheZweiteWahl(double breite, double hoehe,
                                                    Blattpunkt wunsch) const {
    return suche(breite, hoehe, wunsch, hart_);
}

// Counts of taken cells above and left of every cell corner, so that a block is counted at
// once.
class Summen {
public:
    Summen(const std::vector<bool>& genommen, int nx, int ny)
        : nx_(nx), summe_(static_cast<std::size_t>((nx + 1) * (ny + 1)), 0) {
        for (int y = 0; y < ny; ++y) {
            for (int x = 0; x < nx; ++x) {
                // The row above and the column to the left must already be summed, hence the order
                // of the loops. The extra row and column 0 stay zero and spare the edges a special
                // case.
                s(x + 1, y + 1) = s(x, y + 1) + s(x + 1, y) - s(x, y) +
                                  (genommen[static_cast<std::size_t>(y * nx + x)] ? 1 : 0);
            }
        }
    }
    int block(int x, int y, int bx, int by) {
        // Takes off the part left of the block and the part above it, and adds back the corner
        // taken off twice. With only cell (1, 1) taken in a 2 by 2 grid, block(1, 1, 1, 1) is 1 -
        // 0 - 0 + 0 = 1. The block must lie within the grid.
        return s(x + bx, y + by) - s(x, y + by) - s(x + bx, y) + s(x, y);
    }

private:
    int& s(int x, int y) { return summe_[static_cast<std::size_t>(y * (nx_ + 1) + x)]; }
    int nx_;
    std::vector<int> summe_;
};

std::optional<Blattpunkt> Freiraum::suche(double breite, double hoehe, Blattpunkt wunsch,
                                          const std::vector<bool>& genommen) const {
    // Rounded up so that the box fits wholly in its cells: 5.1 wide with cells of 0.2 needs 26.
    const int bx = static_cast<int>(std::ceil(breite / zelle_));
    const int by = static_cast<int>(std::ceil(hoehe / zelle_));
    if (bx > nx_ || by > ny_) {
        return std::nullopt;
    }
    Summen summen(genommen, nx_, ny_);
    std::optional<Blattpunkt> beste;
    double naechste = std::numeric_limits<double>::infinity();
    for (int y = 0; y + by <= ny_; ++y) {
        for (int x = 0; x + bx <= nx_; ++x) {
            if (summen.block(x, y, bx, by) != 0) {
                continue;
            }
            const Blattpunkt ecke{feld_.links + x * zelle_, feld_.oben + y * zelle_};
            const double d = std::hypot(ecke.x - wunsch.x, ecke.y - wunsch.y);
            // Among equally near places the topmost wins, then the leftmost, as the rows are
            // searched downwards.
            if (d < naechste) {
                naechste = d;
                beste = ecke;
            }
        }
    }
    return beste;
}

std::optional<Blattpunkt> Freiraum::wenigstBelegt(double breite, double hoehe) const {
    const int bx = static_cast<int>(std::ceil(breite / zelle_));
    const int by = static_cast<int>(std::ceil(hoehe / zelle_));
    if (bx > nx_ || by > ny_) {
        return std::nullopt;
    }
    // Counts hart_ alone, so second-choice cells weigh nothing. A box that fits the grid always
    // gets a place, even where every cell is taken; the caller must not take the result for free
    // room.
    Summen summen(hart_, nx_, ny_);
    std::optional<Blattpunkt> beste;
    int wenigste = std::numeric_limits<int>::max();
    for (int y = 0; y + by <= ny_; ++y) {
        for (int x = 0; x + bx <= nx_; ++x) {
            const int n = summen.block(x, y, bx, by);
            if (n < wenigste) {
                wenigste = n;
                beste = Blattpunkt{feld_.links + x * zelle_, feld_.oben + y * zelle_};
            }
        }
    }
    return beste;
}

} // namespace rosette

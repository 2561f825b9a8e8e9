#pragma once

#include "bogen/polygone.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace rosette {

// Whether the rectangle lies wholly inside the closed polygon, which need not be convex.
bool rechteckImPolygon(const Rechteck& rechteck, const Polygon& polygon);

// Whether the rectangle and the closed polygon's area share any point.
bool beruehrt(const Rechteck& rechteck, const Polygon& polygon);

// Whether the two rectangles come closer than `abstand` to each other.
bool zuNah(const Rechteck& a, const Rechteck& b, double abstand);

// The rectangle of that size around the centre.
Rechteck kastenUm(Blattpunkt mitte, double breite, double hoehe);

// Whether a text keeps out of the strips set aside (the overlaps of tiles): labels do; corner
// numbers and mark letters, which must stay by their corner or notch, need not.
enum class Sperren { meiden, uebergehen };

// The room a piece leaves for its texts: its outline in the frame the texts stand upright in,
// the boxes the texts set so far take, and strips set aside.
class Freiflaeche {
public:
    explicit Freiflaeche(Polygon umriss);

    // Whether the box lies at least `rand` inside the outline and clear of every box taken.
    bool istFrei(const Rechteck& kasten, double rand, Sperren sperren = Sperren::meiden) const;
    void belege(const Rechteck& kasten);
    void sperre(const Rechteck& streifen);
    // The centre nearest to `wunsch`, and at most `weitestens` from it, where a box of that
    // size is free; none without room.
    std::optional<Blattpunkt>
    sucheMitte(Blattpunkt wunsch, double breite, double hoehe, double rand,
               double weitestens = std::numeric_limits<double>::infinity(),
               Sperren sperren = Sperren::meiden) const;
    // Whether the box reaches into a strip set aside.
    bool liegtInSperre(const Rechteck& kasten) const;

    const Polygon& umriss() const { return umriss_; }
    const std::vector<Rechteck>& belegt() const { return belegt_; }

private:
    const std::vector<Polygon>& innen(double rand) const;

    Polygon umriss_;
    std::vector<Rechteck> belegt_;
    std::vector<Rechteck> gesperrt_;
    mutable std::vector<std::pair<double, std::vector<Polygon>>> innen_; // by margin
};

// Places marks that want to stand at `soll` (ascending) along a line, at least `abstand`
// apart and inside `von` … `bis` where they fit; where they do not, they spread evenly around
// the middle of the range, beyond its ends. Every mark keeps its place in the order.
std::vector<double> verteile(const std::vector<double>& soll, double abstand, double von,
                             double bis);

} // namespace rosette

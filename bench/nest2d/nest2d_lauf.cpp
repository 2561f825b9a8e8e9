/*
 * Converts centimetre polygons to the library's integer outlines, lets it nest them in one bin and
 * converts the placed outlines back. On the way in, each outline is replaced by its hull if asked
 * for, turned to the expected direction and closed; on the way out the closing point is dropped
 * again.
 */
#include "nest2d_lauf.h"

#include <libnest2d/libnest2d.hpp>

#include <algorithm>
#include <cmath>

namespace nest2d {

namespace {

constexpr double einheiten = 1e4; // per centimetre

// Positive if the path a, b, c turns left, zero if the points lie on one line: (0,0), (1,0), (1,1)
// gives 1.
ClipperLib::cInt kreuz(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b,
                       const ClipperLib::IntPoint& c) {
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

// Andrew's monotone chain; the library's own hull assumes an orientation and shrinks outlines
// that run the other way.
ClipperLib::Path huelle(ClipperLib::Path p) {
    std::sort(p.begin(), p.end(),
              [](const auto& a, const auto& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
    ClipperLib::Path h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Dropping points at zero as well removes those in the middle of a straight edge.
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0) {
            --k;
        }
        h[k++] = p[i];
    }
    // The way back starts at the last point but one, since the last already ends the first chain;
    // t keeps that chain from being popped.
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && kreuz(h[k - 2], h[k - 1], p[i]) <= 0) {
            --k;
        }
        h[k++] = p[i];
    }
    // The way back ends on the starting point, which would otherwise be there twice.
    h.resize(k - 1);
    return h;
}

ClipperLib::Path pfad(const Polygon& p, Form form) {
    ClipperLib::Path q;
    for (const Punkt& r : p) {
        q.emplace_back(std::llround(r.x * einheiten), std::llround(r.y * einheiten));
    }
    if (form == Form::konvexeHuelle) {
        q = huelle(q);
    }
    if (ClipperLib::Orientation(q)) {
        ClipperLib::ReversePath(q); // the library wants its outlines clockwise and closed
    }
    q.push_back(q.front());
    return q;
}

} // namespace

std::vector<Polygon> lege(const std::vector<Polygon>& teile, Form form, double breite, double hoehe,
                          double abstand, int schritt) {
    using namespace libnest2d;
    std::vector<Item> items;
    for (const Polygon& p : teile) {
        items.emplace_back(PolygonImpl(pfad(p, form)));
    }
    NestConfig<NfpPlacer, FirstFitSelection> cfg;
    cfg.placer_config.parallel = false;
    cfg.placer_config.rotations.clear();
    // A step of 5 gives 72 angles; a step of 0 falls back to 180, which also keeps the loop from
    // running forever.
    for (int a = 0; a<360; a += schritt> 0 ? schritt : 180) {
        cfg.placer_config.rotations.push_back(a * Pi / 180);
    }
    const Box bin(Point(0, 0),
                  Point(std::llround(breite * einheiten), std::llround(hoehe * einheiten)));
    nest(items, bin, std::llround(abstand * einheiten), cfg);
    std::vector<Polygon> gelegt;
    for (const Item& it : items) {
        // Bin 0 is the only one that counts: a piece left out or put into a further bin voids the
        // whole layout.
        if (it.binId() != 0) {
            return {};
        }
        Polygon p;
        for (const auto& q : it.transformedShape().Contour) {
            p.push_back({q.X / einheiten, q.Y / einheiten});
        }
        p.pop_back();
        gelegt.push_back(p);
    }
    return gelegt;
}

} // namespace nest2d

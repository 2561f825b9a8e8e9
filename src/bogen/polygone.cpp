/*
 * Offsets, intersects, clips and simplifies outlines by turning centimetres into points on
 * Clipper's integer grid, running the Clipper operation there and turning the result back. The
 * bounding rectangle, the convex hull and the distance to a segment are worked out directly in
 * doubles and never touch the grid. Nothing is kept between calls. Results that passed through
 * Clipper are rounded to its grid, so several functions return the input itself where there is
 * nothing to do.
 */
#include "polygone.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rosette {

namespace {

using ClipperLib::cInt;

// Rounds to the nearest unit instead of cutting off, so equal coordinates in different polygons
// land on the same grid point and negative ones are not pulled towards zero.
cInt zuEinheiten(double zentimeter) {
    return static_cast<cInt>(std::llround(zentimeter * clipperEinheitenProZentimeter));
}

ClipperLib::Path zuPfad(const Polygon& punkte) {
    ClipperLib::Path pfad;
    pfad.reserve(punkte.size());
    for (const Blattpunkt& p : punkte) {
        pfad.emplace_back(zuEinheiten(p.x), zuEinheiten(p.y));
    }
    return pfad;
}

Polygon vonPfad(const ClipperLib::Path& pfad) {
    Polygon punkte;
    punkte.reserve(pfad.size());
    for (const ClipperLib::IntPoint& p : pfad) {
        punkte.push_back({static_cast<double>(p.X) / clipperEinheitenProZentimeter,
                          static_cast<double>(p.Y) / clipperEinheitenProZentimeter});
    }
    return punkte;
}

ClipperLib::Path rechteckpfad(const Rechteck& r) {
    return zuPfad(
        {{r.links, r.oben}, {r.rechts(), r.oben}, {r.rechts(), r.unten()}, {r.links, r.unten()}});
}

// Points on the border count as inside.
bool liegtInnen(const Polygon& punkte, const Rechteck& r) {
    return std::all_of(punkte.begin(), punkte.end(), [&](const Blattpunkt& p) {
        return p.x >= r.links && p.x <= r.rechts() && p.y >= r.oben && p.y <= r.unten();
    });
}

// A positive distance grows the outline and a negative one shrinks it. Clipper turns a lone closed
// path the right way round itself, so the direction of `umriss` does not matter here. Shrinking
// can split the area or leave an empty result.
std::vector<Polygon> versetzt(const Polygon& umriss, double abstand) {
    ClipperLib::ClipperOffset versatz(gehrungsgrenze);
    versatz.AddPath(zuPfad(umriss), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths ergebnis;
    versatz.Execute(ergebnis, abstand * clipperEinheitenProZentimeter);
    std::vector<Polygon> polygone;
    for (const ClipperLib::Path& pfad : ergebnis) {
        polygone.push_back(vonPfad(pfad));
    }
    return polygone;
}

} // namespace

std::vector<Polygon> versetzeNachAussen(const Polygon& umriss, double abstand) {
    if (abstand == 0) {
        return {umriss}; // exactly the outline, not its image on Clipper's grid
    }
    return versetzt(umriss, abstand);
}

std::vector<Polygon> versetzeNachInnen(const Polygon& umriss, double abstand) {
    if (abstand == 0) {
        return {umriss};
    }
    return versetzt(umriss, -abstand);
}

// Only `a` is grown, by the full distance, which stands for growing both by half. Polygons that
// merely touch after that share no area and do not count as near.
bool kommenNaeher(const Polygon& a, const Polygon& b, double abstand) {
    ClipperLib::Clipper clipper;
    for (const Polygon& f : versetzeNachAussen(a, abstand)) {
        clipper.AddPath(zuPfad(f), ClipperLib::ptSubject, true);
    }
    clipper.AddPath(zuPfad(b), ClipperLib::ptClip, true);
    ClipperLib::Paths schnitt;
    clipper.Execute(ClipperLib::ctIntersection, schnitt, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    // Clipper's area is signed by the direction of the path, hence the test against zero and not
    // for a positive value.
    return std::any_of(schnitt.begin(), schnitt.end(),
                       [](const ClipperLib::Path& p) { return ClipperLib::Area(p) != 0; });
}

bool ueberlappt(const std::vector<Polygon>& flaechen, const Rechteck& rechteck) {
    ClipperLib::Clipper clipper;
    for (const Polygon& f : flaechen) {
        clipper.AddPath(zuPfad(f), ClipperLib::ptSubject, true);
    }
    clipper.AddPath(rechteckpfad(rechteck), ClipperLib::ptClip, true);
    ClipperLib::Paths schnitt;
    // Nonzero filling is asked for because Clipper's default, even-odd, would treat a spot covered
    // by two of the polygons as empty.
    clipper.Execute(ClipperLib::ctIntersection, schnitt, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    return std::any_of(schnitt.begin(), schnitt.end(),
                       [](const ClipperLib::Path& p) { return ClipperLib::Area(p) != 0; });
}

std::vector<Linienzug> beschneide(const Linienzug& linie, const Rechteck& rechteck) {
    // This shortcut keeps the exact coordinates and the closed flag, both of which clipping would
    // lose. A line without points also counts as inside and comes back as one piece.
    if (liegtInnen(linie.punkte, rechteck)) {
        return {linie};
    }
    ClipperLib::Path pfad = zuPfad(linie.punkte);
    if (linie.geschlossen && !pfad.empty()) {
        // Clipper gets the outline as an open path, so the first point is repeated at the end;
        // otherwise the closing edge would be missing from the pieces.
        pfad.push_back(pfad.front());
    }
    ClipperLib::Clipper clipper;
    clipper.AddPath(pfad, ClipperLib::ptSubject, false);
    clipper.AddPath(rechteckpfad(rechteck), ClipperLib::ptClip, true);
    ClipperLib::PolyTree baum;
    // Clipper delivers open paths only through a PolyTree; with a plain list of paths as the
    // target it refuses them.
    clipper.Execute(ClipperLib::ctIntersection, baum);
    ClipperLib::Paths offen;
    ClipperLib::OpenPathsFromPolyTree(baum, offen);
    std::vector<Linienzug> stuecke;
    for (const ClipperLib::Path& p : offen) {
        // Copying the line carries its other properties over to each piece; just the points and
        // the closed flag are replaced.
        Linienzug stueck = linie;
        stueck.geschlossen = false;
        stueck.punkte = vonPfad(p);
        stuecke.push_back(std::move(stueck));
    }
    return stuecke;
}

Rechteck umgebendesRechteck(const std::vector<Polygon>& polygone) {
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    // Starting from reversed infinities lets the first point set all four sides. At least one
    // point is needed for a usable rectangle.
    double links = unendlich, oben = unendlich, rechts = -unendlich, unten = -unendlich;
    for (const Polygon& polygon : polygone) {
        for (const Blattpunkt& p : polygon) {
            links = std::min(links, p.x);
            rechts = std::max(rechts, p.x);
            oben = std::min(oben, p.y);
            unten = std::max(unten, p.y);
        }
    }
    return {links, oben, rechts - links, unten - oben};
}

std::vector<Polygon> geschlossen(const std::vector<Polygon>& flaechen, double abstand) {
    ClipperLib::ClipperOffset wachsen(gehrungsgrenze);
    for (const Polygon& f : flaechen) {
        ClipperLib::Path pfad = zuPfad(f);
        // With several paths Clipper takes direction as meaning: one running against the others
        // would be treated as a hole and shrink while they grow. So each is turned to positive
        // orientation first.
        if (!ClipperLib::Orientation(pfad)) {
            ClipperLib::ReversePath(pfad);
        }
        wachsen.AddPath(pfad, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    }
    ClipperLib::Paths gross;
    // With an `abstand` of 0.3, two squares 0.4 apart each grow by 0.3 and merge; shrinking by 0.3
    // brings the outer edges back but does not reopen the gap.
    wachsen.Execute(gross, abstand * clipperEinheitenProZentimeter);
    ClipperLib::ClipperOffset schrumpfen(gehrungsgrenze);
    schrumpfen.AddPaths(gross, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths ergebnis;
    schrumpfen.Execute(ergebnis, -abstand * clipperEinheitenProZentimeter);
    std::vector<Polygon> polygone;
    for (const ClipperLib::Path& pfad : ergebnis) {
        if (ClipperLib::Orientation(pfad)) { // a hole inside is filled too
            polygone.push_back(vonPfad(pfad));
        }
    }
    return polygone;
}

Polygon vereinfacht(const Polygon& polygon, double abstand) {
    ClipperLib::Path pfad = zuPfad(polygon);
    ClipperLib::CleanPolygon(pfad, abstand * clipperEinheitenProZentimeter);
    // Cleaning can collapse a small or thin polygon to fewer than three points; the given polygon
    // is then returned unchanged.
    return pfad.size() >= 3 ? vonPfad(pfad) : polygon;
}

Polygon konvexeHuelle(std::vector<Blattpunkt> punkte) {
    std::sort(punkte.begin(), punkte.end(), [](const Blattpunkt& a, const Blattpunkt& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    const auto kreuz = [](Blattpunkt o, Blattpunkt a, Blattpunkt b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // The lower chain takes up to n points and the upper one up to n - 1 more, so twice the number
    // is enough room before the final cut.
    Polygon huelle(2 * punkte.size());
    std::size_t k = 0;
    // The lower chain left to right, then the upper one back (Andrew's monotone chain).
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        // A cross product of zero or less means a right turn, a collinear point or a duplicate;
        // the middle point is dropped in each case.
        while (k >= 2 && kreuz(huelle[k - 2], huelle[k - 1], punkte[i]) <= 0) {
            --k;
        }
        huelle[k++] = punkte[i];
    }
    // The limit t protects the finished lower chain: the upper chain may drop its own points but
    // not the rightmost point it starts from.
    for (std::size_t i = punkte.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && kreuz(huelle[k - 2], huelle[k - 1], punkte[i]) <= 0) {
            --k;
        }
        huelle[k++] = punkte[i];
    }
    // The upper chain ends on the starting point again, so the last entry is cut off. The corners
    // of a unit square fill five entries and leave four.
    huelle.resize(k > 1 ? k - 1 : k);
    return huelle;
}

double abstandZurStrecke(Blattpunkt p, Blattpunkt a, Blattpunkt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    // Clamping t keeps the nearest point on the segment: for p = (5, 4) and the segment (0, 0) to
    // (2, 0), t is 2.5, becomes 1, and the distance is 5. Equal ends would divide by zero, so t is
    // 0 there.
    const double t = l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace rosette

/*
 * Converts centimetre polygons to integer paths, has ClipperLib offset, intersect or clean them,
 * and converts the results back. No state outlives a call, as each operation builds the Clipper
 * objects it needs. The two plain offsets share versetzt, and both overlap tests load their paths
 * and leave the verdict to schneidenSich. Distances are scaled like the coordinates, since
 * ClipperLib measures them in grid units.
 */
#include "clipperanbindung.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

using ClipperLib::cInt;

cInt zuEinheiten(double zentimeter) {
    return static_cast<cInt>(std::llround(zentimeter * clipperEinheitenProZentimeter));
}

ClipperLib::Path zuPfad(const Polygon& punkte) {
    ClipperLib::Path pfad;
    pfad.reserve(punkte.size());
    for (const Punkt& p : punkte) {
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

ClipperLib::Path kastenpfad(const Kasten& k) {
    return zuPfad({{k.links, k.oben}, {k.rechts, k.oben}, {k.rechts, k.unten}, {k.links, k.unten}});
}

// The sign of `abstand` decides between growing and shrinking. The outline may run either way
// round, as ClipperOffset turns a lone closed path the way it needs.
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

// Expects the subject and clip paths to be loaded already. Paths of zero area do not count, so
// mere contact is no overlap.
bool schneidenSich(ClipperLib::Clipper& clipper) {
    ClipperLib::Paths schnitt;
    clipper.Execute(ClipperLib::ctIntersection, schnitt, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    return std::any_of(schnitt.begin(), schnitt.end(),
                       [](const ClipperLib::Path& p) { return ClipperLib::Area(p) != 0; });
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

// Only a grows, and its mitred corners move further than `abstand`: with 1 cm, a square's corner
// moves 1.41 cm out, so a polygon 1.2 cm away on the diagonal already counts as nearer.
bool kommenNaeher(const Polygon& a, const Polygon& b, double abstand) {
    ClipperLib::Clipper clipper;
    for (const Polygon& f : versetzeNachAussen(a, abstand)) {
        clipper.AddPath(zuPfad(f), ClipperLib::ptSubject, true);
    }
    clipper.AddPath(zuPfad(b), ClipperLib::ptClip, true);
    return schneidenSich(clipper);
}

bool ueberlappt(const std::vector<Polygon>& flaechen, const Kasten& kasten) {
    ClipperLib::Clipper clipper;
    for (const Polygon& f : flaechen) {
        clipper.AddPath(zuPfad(f), ClipperLib::ptSubject, true);
    }
    clipper.AddPath(kastenpfad(kasten), ClipperLib::ptClip, true);
    return schneidenSich(clipper);
}

std::vector<Polygon> beschnittenerZug(const Polygon& zug, bool geschlossen, const Kasten& kasten) {
    ClipperLib::Path pfad = zuPfad(zug);
    // The path is clipped as an open line, so the closing edge must be spelled out: three corners
    // become four points.
    if (geschlossen && !pfad.empty()) {
        pfad.push_back(pfad.front());
    }
    ClipperLib::Clipper clipper;
    clipper.AddPath(pfad, ClipperLib::ptSubject, false);
    clipper.AddPath(kastenpfad(kasten), ClipperLib::ptClip, true);
    // ClipperLib returns clipped open paths only through a PolyTree; Execute with a plain Paths
    // result throws for them.
    ClipperLib::PolyTree baum;
    clipper.Execute(ClipperLib::ctIntersection, baum);
    ClipperLib::Paths offen;
    ClipperLib::OpenPathsFromPolyTree(baum, offen);
    std::vector<Polygon> stuecke;
    stuecke.reserve(offen.size());
    for (const ClipperLib::Path& p : offen) {
        stuecke.push_back(vonPfad(p));
    }
    return stuecke;
}

std::vector<Polygon> geschlossen(const std::vector<Polygon>& flaechen, double abstand) {
    ClipperLib::ClipperOffset wachsen(gehrungsgrenze);
    for (const Polygon& f : flaechen) {
        ClipperLib::Path pfad = zuPfad(f);
        // ClipperOffset settles the direction for all its paths together, so a polygon running
        // against the others would be treated as a hole and shrink while they grow.
        if (!ClipperLib::Orientation(pfad)) {
            ClipperLib::ReversePath(pfad);
        }
        wachsen.AddPath(pfad, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    }
    ClipperLib::Paths gross;
    wachsen.Execute(gross, abstand * clipperEinheitenProZentimeter);
    // With an `abstand` of 1, a gap of 1.5 cm has closed by now and leaves no edge to move back; a
    // gap of 3 cm still has 1 cm open and returns to 3.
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
    // Cleaning can collapse a thin polygon to fewer than three corners; the input then comes back
    // as it was, not even rounded to the grid.
    return pfad.size() >= 3 ? vonPfad(pfad) : polygon;
}

} // namespace rosette

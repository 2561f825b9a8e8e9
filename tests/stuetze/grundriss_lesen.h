#pragma once

#include "grundriss/grundriss_ringwerte.h"
#include "zeichnung/aufzeichnung.h"

#include <cmath>
#include <optional>
#include <vector>

namespace rosette {

// The lines of a recorded plan view split into circles and segments, in the drawing order:
// per ring its 90 circle chords, then per segment 2 radial lines, in case D the line P3-P4 and
// the arc chords, and 2 upper-edge lines.
struct Grundrisslesung {
    std::vector<LinienOperation> linien;
    std::vector<int> sehnenJeBogen; // one entry per case-D segment
    bool vollstaendig = false;      // every line accounted for, none missing
};

inline std::vector<LinienOperation> linienAus(const Aufzeichnung& a) {
    std::vector<LinienOperation> linien;
    for (const Zeichenoperation& op : a.operationen()) {
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            linien.push_back(*l);
        }
    }
    return linien;
}

inline double abstandVonMitte(float x, float y) {
    return std::hypot(x - 450.0, y - 300.0);
}

// Both ends of the line on the circle of the given radius around the picture centre.
inline bool aufKreis(const LinienOperation& l, double radius) {
    // Coordinates are floats near 450: a few 1e-5 pixels of rounding. The nearest other line
    // ends at least 0.19 pixels off the arc (the smallest face lean at the smallest scale).
    constexpr double toleranz = 0.01;
    return std::abs(abstandVonMitte(l.x1, l.y1) - radius) < toleranz &&
           std::abs(abstandVonMitte(l.x2, l.y2) - radius) < toleranz;
}

inline Grundrisslesung liesGrundriss(const Aufzeichnung& a, const GrundrissWerte& werte) {
    Grundrisslesung lesung;
    lesung.linien = linienAus(a);
    const std::size_t anzahl = lesung.linien.size();
    std::size_t i = 0;
    for (int ring = 1; ring <= werte.ringe; ++ring) {
        const GrundrissRing& r = werte.ring[ring];
        i += 90;
        for (int segment = 1; segment <= r.segmente; ++segment) {
            i += 2;
            if (r.fall == Fall::D) {
                i += 1;
                int sehnen = 0;
                while (i < anzahl && aufKreis(lesung.linien[i], werte.massstab * r.radius)) {
                    ++sehnen;
                    ++i;
                }
                lesung.sehnenJeBogen.push_back(sehnen);
            }
            i += 2;
        }
    }
    lesung.vollstaendig = i == anzahl;
    return lesung;
}

inline bool alleEndlich(const std::vector<LinienOperation>& linien) {
    for (const LinienOperation& l : linien) {
        if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) ||
            !std::isfinite(l.y2)) {
            return false;
        }
    }
    return true;
}

} // namespace rosette

#include "flaechen_eingaben.h"
#include "grundriss/nachbarflaechen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace rosette {
namespace {

constexpr double toleranz = 1e-6;

Flaeche quadrat(double x, double y, double seite = 1) {
    Flaeche f;
    f.teile = {{{x, y}, {x + seite, y}, {x + seite, y + seite}, {x, y + seite}}};
    return f;
}

// Squares laid out as in a sketch: the pairs that share a stretch of edge, and only those.
//
//   4 . . .         4: apart from everything
//   . . 2 3         2 sits half a side up on 1; 3 joins 2 along a whole side
//   0 1 . .         0 and 1 share a side; 5 (not drawn) touches 1's corner only
TEST(Nachbarflaechen, NurWasEineStreckeTeiltIstBenachbart) {
    Flaeche zweiteilig = quadrat(0, 0);
    zweiteilig.teile.push_back(quadrat(6, 6).teile.front()); // a far second part of face 0
    const std::vector<Flaeche> flaechen = {
        zweiteilig,
        quadrat(1, 0),
        quadrat(1.5, 1),
        quadrat(2.5, 1),
        quadrat(0, 3),
        quadrat(2, -1), // corner to corner with 1
        quadrat(6, 7),  // on face 0's second part
        quadrat(1.5, 2 + 1e-3),
    };
    const std::vector<Nachbarpaar> erwartet = {{0, 1}, {0, 6}, {1, 2}, {2, 3}};
    EXPECT_EQ(nachbarflaechen(flaechen, toleranz), erwartet);
}

// Checked against the outlines themselves: just across the middle of every edge of every face
// lies either no face, or one that the list names as the face's neighbour.
TEST(Nachbarflaechen, JenseitsJederKanteLiegtEinNachbar) {
    for (const Eingabefall& fall : regelfaelle()) {
        SCOPED_TRACE(fall.name);
        const std::vector<Flaeche> flaechen = grundrissFlaechen(fall.werte);
        const double tol = flaechentoleranz(fall.werte);
        const auto paare = nachbarflaechen(flaechen, tol);
        const std::set<Nachbarpaar> liste(paare.begin(), paare.end());
        EXPECT_EQ(liste.size(), paare.size());
        std::size_t gefunden = 0;
        for (std::size_t a = 0; a < flaechen.size(); ++a) {
            for (const Vieleck& teil : flaechen[a].teile) {
                const double richtung = vorzeichenflaeche(teil) > 0 ? 1 : -1;
                for (std::size_t k = 0; k < teil.size(); ++k) {
                    const Planpunkt p = teil[k];
                    const Planpunkt q = teil[(k + 1) % teil.size()];
                    const double l = std::hypot(q.x - p.x, q.y - p.y);
                    if (l < 1000 * tol) {
                        continue;
                    }
                    // Outwards: to the right of a counter-clockwise outline.
                    const double schritt = 30 * tol / l * richtung;
                    const Planpunkt jenseits{(p.x + q.x) / 2 + schritt * (q.y - p.y),
                                             (p.y + q.y) / 2 - schritt * (q.x - p.x)};
                    for (std::size_t b = 0; b < flaechen.size(); ++b) {
                        const bool drin =
                            std::any_of(flaechen[b].teile.begin(), flaechen[b].teile.end(),
                                        [&](const Vieleck& v) { return enthaelt(v, jenseits); });
                        if (b != a && drin) {
                            ++gefunden;
                            EXPECT_EQ(liste.count({std::min(a, b), std::max(a, b)}), 1u)
                                << flaechen[a].ring << "/" << flaechen[a].segment << " "
                                << flaechen[b].ring << "/" << flaechen[b].segment;
                        }
                    }
                }
            }
        }
        EXPECT_GT(gefunden, flaechen.size()); // the check has looked across many edges
    }
}

} // namespace
} // namespace rosette

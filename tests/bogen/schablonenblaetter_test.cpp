#include "bogen/schablonenblaetter.h"

#include "bogen/seite.h"
#include "bogen/seitenaufteilung.h"
#include "stuetze/testgeometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace rosette {
namespace {

using namespace testgeometrie;

// Turning a template about its corner and back costs a few units in the last place.
constexpr double rundung = 1e-9;
// Clipper's grid is 10^-6 cm; a clipped end point is rounded to it.
constexpr double clipperRaster = 5e-6;
constexpr double ueberlappungSoll = 1.0;

Zuschnitt zuschnittVon(const Eingabedaten& d, int ring, double nahtzugabe = 0.75) {
    return zuschnitt(berechneRosette(d), ring, {nahtzugabe});
}

std::vector<Blatt> blaetterVon(const Eingabedaten& d, int ring, const Seite& s) {
    return schablonenblaetter(berechneRosette(d), ring, {}, s);
}

const Linienzug& nahtlinie(const Blatt& b) {
    for (const Linienzug* l : linien(b, Blattebene::nahtlinie)) {
        if (l->strich->art == Linienart::gestrichelt) {
            return *l;
        }
    }
    throw std::logic_error("no sewing line");
}

// The template's corners, y down, as the sheet must show them when turned back.
Polygon eckenAufDemBlatt(const Eingabedaten& d, int ring) {
    Polygon p;
    const std::vector<Schablone> alle = berechneSchablonen(d, ringteilung(d));
    for (const Punkt& e : alle.at(static_cast<std::size_t>(ring - 1)).ecken) {
        p.push_back({e.x, -e.y});
    }
    return p;
}

TEST(Schablonenblaetter, DefaultRingsOneAndTwoFitOneA4SheetAtTrueSize) {
    const Eingabedaten d;
    for (int ring : {1, 2}) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const std::vector<Blatt> blaetter = blaetterVon(d, ring, seite(Papierformat::a4));
        ASSERT_EQ(blaetter.size(), 1u);
        const Blatt& b = blaetter[0];
        ASSERT_TRUE(b.kachel.has_value());
        const Linienzug& naht = nahtlinie(b);
        ASSERT_EQ(naht.punkte.size(), 6u);
        // Corner 1 to corner 6 is the ring width: a 10 cm edge is 10 cm on the sheet.
        EXPECT_NEAR(abstand(naht.punkte[0], naht.punkte[5]), 10.0, rundung);
        const Polygon soll = eckenAufDemBlatt(d, ring);
        for (std::size_t k = 0; k < 6; ++k) {
            const Blattpunkt zurueck = aufDieSchablone(naht.punkte[k], *b.kachel);
            EXPECT_NEAR(zurueck.x, soll[k].x, rundung);
            EXPECT_NEAR(zurueck.y, soll[k].y, rundung);
        }
        EXPECT_TRUE(
            hatText(b, "Ring " + std::to_string(ring) + ", Reihe 1, Spalte 1 – Blatt 1 von 1"));
        EXPECT_TRUE(linien(b, Blattebene::marken).empty()) << "a single sheet needs no marks";
    }
}

TEST(Schablonenblaetter, StaysUprightWhereItFits) {
    // Ring 1 of a 15 cm rosette is small enough for any sheet.
    const std::vector<Blatt> blaetter =
        blaetterVon(Eingabedaten{15, 3, 1, 3, 35, 35}, 1, seite(Papierformat::a4));
    ASSERT_EQ(blaetter.size(), 1u);
    EXPECT_EQ(blaetter[0].kachel->drehung, 0);
    EXPECT_EQ(nahtlinie(blaetter[0]).punkte[3].x, nahtlinie(blaetter[0]).punkte[0].x)
        << "the fold line from corner 1 to 4 stands vertical";
}

TEST(Schablonenblaetter, EverythingLiesInsideTheField) {
    for (const Eingabedaten& d : {Eingabedaten{}, Eingabedaten{500, 3, 5, 75, 35, 35}}) {
        for (int ring = 1; ring <= 3; ++ring) {
            for (const Blatt& b : blaetterVon(d, ring, seite(Papierformat::a4))) {
                for (const Gruppe& g : b.zeichnung.inhalt.gruppen) {
                    if (g.name == ebenenname(Blattebene::pruefquadrat) ||
                        g.name == ebenenname(Blattebene::legende)) {
                        continue; // the foot below the field
                    }
                    for (const Linienzug& l : alleLinien({Einheit::zentimeter, g})) {
                        for (const Blattpunkt& p : l.punkte) {
                            ASSERT_TRUE(liegtIm(p, b.kachel->feld, clipperRaster)) << g.name;
                        }
                    }
                }
            }
        }
    }
}

// On a turned template the label's lines still stand one below the other, upright and centred
// on one vertical, at least an em apart, so they never run into each other.
TEST(Schablonenblaetter, LabelLinesStayStackedOnATurnedTemplate) {
    const Eingabedaten d;
    for (int ring : {1, 2}) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Blatt b = blaetterVon(d, ring, seite(Papierformat::a4)).at(0);
        ASSERT_NE(b.kachel->drehung % 180, 0) << "the case needs a turned template";
        const std::string zeilen[] = {"Ring " + std::to_string(ring),
                                      std::to_string(6 * ring) + "× zuschneiden",
                                      "Nahtzugabe 0.75 cm"};
        std::vector<const Text*> etikett;
        const std::vector<Text> alle = alleTexte(b.zeichnung);
        for (const std::string& zeile : zeilen) {
            for (const Text& t : alle) {
                if (t.text == zeile) {
                    etikett.push_back(&t);
                }
            }
        }
        ASSERT_EQ(etikett.size(), 3u);
        for (std::size_t i = 1; i < 3; ++i) {
            const Text& oben = *etikett[i - 1];
            const Text& unten = *etikett[i];
            EXPECT_NEAR(unten.ort.x, oben.ort.x, rundung);
            EXPECT_GE((unten.ort.y + unten.zeilenversatz) - (oben.ort.y + oben.zeilenversatz),
                      std::max(oben.groesse, unten.groesse));
        }
    }
}

class Kachelung : public testing::TestWithParam<int> {
protected:
    const Eingabedaten daten{500, 3, 5, 75, 35, 35};
    const Zuschnitt z = zuschnittVon(daten, GetParam());
    const std::vector<Blatt> blaetter = blaetterVon(daten, GetParam(), seite(Papierformat::a4));
};

TEST_P(Kachelung, SplitsALargeTemplateAcrossSeveralLabelledSheets) {
    ASSERT_GT(blaetter.size(), 1u);
    const int m = static_cast<int>(blaetter.size());
    for (int k = 1; k <= m; ++k) {
        const Blatt& b = blaetter[static_cast<std::size_t>(k - 1)];
        ASSERT_TRUE(b.kachel.has_value());
        const Kachel& kachel = *b.kachel;
        EXPECT_EQ(kachel.ring, GetParam());
        EXPECT_EQ(kachel.nummer, k);
        EXPECT_EQ(kachel.anzahl, m);
        EXPECT_TRUE(hatText(b, "Ring " + std::to_string(GetParam()) + ", Reihe " +
                                   std::to_string(kachel.reihe) + ", Spalte " +
                                   std::to_string(kachel.spalte) + " – Blatt " + std::to_string(k) +
                                   " von " + std::to_string(m)));
    }
}

// The tiles' fields, turned back onto the template, cover all of its cutting area.
TEST_P(Kachelung, TilesTogetherCoverTheWholeTemplate) {
    const Polygon& schnitt = z.schnitt.at(0);
    std::vector<Blattpunkt> proben = randpunkte(schnitt, 0.1);
    const Rechteck u = umgebendesRechteck(z.schnitt);
    for (double x = u.links; x < u.rechts(); x += 0.5) {
        for (double y = u.oben; y < u.unten(); y += 0.5) {
            if (liegtImPolygon({x, y}, schnitt)) {
                proben.push_back({x, y});
            }
        }
    }
    for (const Blattpunkt& p : proben) {
        const bool bedeckt = std::any_of(blaetter.begin(), blaetter.end(), [&](const Blatt& b) {
            const Kachel& k = *b.kachel;
            const double w = k.drehung * (std::acos(-1.0) / 180);
            const Blattpunkt auf{k.ursprung.x + std::cos(w) * p.x - std::sin(w) * p.y,
                                 k.ursprung.y + std::sin(w) * p.x + std::cos(w) * p.y};
            return liegtIm(auf, k.feld);
        });
        ASSERT_TRUE(bedeckt) << "(" << p.x << ", " << p.y << ") lies on no tile";
    }
}

// The pieces of cutting line on all tiles, turned back, give the whole outline and nothing else.
TEST_P(Kachelung, CuttingLinePiecesGiveTheWholeOutline) {
    std::vector<Polygon> stuecke;
    for (const Blatt& b : blaetter) {
        for (const Linienzug* l : linien(b, Blattebene::schnittlinie)) {
            Polygon zurueck;
            for (const Blattpunkt& p : l->punkte) {
                zurueck.push_back(aufDieSchablone(p, *b.kachel));
            }
            if (l->geschlossen) {
                zurueck.push_back(zurueck.front());
            }
            for (const Blattpunkt& p : zurueck) {
                ASSERT_LT(abstandZumRand(p, z.schnitt.at(0)), clipperRaster);
            }
            stuecke.push_back(std::move(zurueck));
        }
    }
    for (const Blattpunkt& p : randpunkte(z.schnitt.at(0), 0.1)) {
        const bool gefunden = std::any_of(stuecke.begin(), stuecke.end(), [&](const Polygon& s) {
            return abstandZumZug(p, s) < clipperRaster;
        });
        ASSERT_TRUE(gefunden) << "(" << p.x << ", " << p.y << ") of the outline is on no tile";
    }
}

// A tile is printed only if its field shares some area with the cut-out template.
TEST_P(Kachelung, NoBlankTile) {
    for (const Blatt& b : blaetter) {
        const Kachel& k = *b.kachel;
        SCOPED_TRACE("Blatt " + std::to_string(k.nummer));
        bool belegt = !linien(b, Blattebene::schnittlinie).empty();
        for (double x = k.feld.links; x <= k.feld.rechts() && !belegt; x += 0.25) {
            for (double y = k.feld.oben; y <= k.feld.unten() && !belegt; y += 0.25) {
                belegt = liegtImPolygon(aufDieSchablone({x, y}, k), z.schnitt.at(0));
            }
        }
        EXPECT_TRUE(belegt);
    }
}

// Neighbouring tiles show the template shifted by the field less the 1 cm overlap, and every
// alignment mark lies in an overlap strip and turns up at the same place on a neighbour.
TEST_P(Kachelung, NeighboursOverlapByOneCentimetreWithMarks) {
    std::map<std::pair<int, int>, const Blatt*> raster;
    for (const Blatt& b : blaetter) {
        raster[{b.kachel->reihe, b.kachel->spalte}] = &b;
    }
    int nachbarn = 0;
    for (const auto& [stelle, b] : raster) {
        const Kachel& k = *b->kachel;
        const auto rechts = raster.find({stelle.first, stelle.second + 1});
        if (rechts != raster.end()) {
            const Blattpunkt a = aufDieSchablone({k.feld.rechts(), k.feld.oben}, k);
            const Blattpunkt n =
                aufDieSchablone({k.feld.links, k.feld.oben}, *rechts->second->kachel);
            EXPECT_NEAR(abstand(a, n), ueberlappungSoll, rundung);
            ++nachbarn;
        }
        const auto unten = raster.find({stelle.first + 1, stelle.second});
        if (unten != raster.end()) {
            const Blattpunkt a = aufDieSchablone({k.feld.links, k.feld.unten()}, k);
            const Blattpunkt n =
                aufDieSchablone({k.feld.links, k.feld.oben}, *unten->second->kachel);
            EXPECT_NEAR(abstand(a, n), ueberlappungSoll, rundung);
            ++nachbarn;
        }
    }
    EXPECT_GT(nachbarn, 0);
    std::map<std::pair<long, long>, int> marken; // mark ends on the template, to 10^-4 cm
    for (const Blatt& b : blaetter) {
        const Rechteck& f = b.kachel->feld;
        for (const Linienzug* l : linien(b, Blattebene::marken)) {
            for (const Blattpunkt& p : l->punkte) {
                const double zumRand =
                    std::min({p.x - f.links, f.rechts() - p.x, p.y - f.oben, f.unten() - p.y});
                EXPECT_LE(zumRand, ueberlappungSoll + clipperRaster);
            }
            // Nothing in the overlap may look like the dashed sewing line.
            EXPECT_NE(l->strich->art, Linienart::gestrichelt);
            if (l->strich->art == Linienart::durchgezogen) {
                const Blattpunkt m = aufDieSchablone(l->punkte[0], *b.kachel);
                ++marken[{std::lround(m.x * 1e4), std::lround(m.y * 1e4)}];
            }
        }
    }
    EXPECT_FALSE(marken.empty());
    for (const auto& [ort, anzahl] : marken) {
        EXPECT_GE(anzahl, 2) << "a mark shown on one tile only";
    }
}

// The label and the corner numbers are printed once each, on a tile where they lie inside the
// field.
TEST_P(Kachelung, EveryLabelOnceOnTheTileItLiesDeepestIn) {
    std::map<std::string, int> gesehen;
    for (const Blatt& b : blaetter) {
        for (const Text* text : texte(b, Blattebene::beschriftung)) {
            const Text& t = *text;
            if (t.text.rfind("Ring " + std::to_string(GetParam()) + ",", 0) == 0) {
                continue; // the tile's heading
            }
            ++gesehen[t.text];
            // A label's lines share its place; the tile is chosen by it.
            EXPECT_GE(std::min({t.ort.x - b.kachel->feld.links, b.kachel->feld.rechts() - t.ort.x,
                                t.ort.y - b.kachel->feld.oben, b.kachel->feld.unten() - t.ort.y}),
                      ueberlappungSoll / 2)
                << t.text;
        }
    }
    // The template as it is set for its turn: every one of its texts, the corner numbers, the
    // label's lines, the letters of the marks and the edge labels, on exactly one tile.
    std::map<std::string, int> soll;
    const Zuschnitt gesetzt = zuschnitt(berechneRosette(daten), GetParam(), {},
                                        {static_cast<double>(blaetter.at(0).kachel->drehung),
                                         teileAuf(seite(Papierformat::a4)).feld,
                                         {}});
    for (const Text& t : alleTexte(gesetzt.zeichnung)) {
        ++soll[t.text];
    }
    EXPECT_GE(soll.size(), 12u);
    EXPECT_EQ(gesehen, soll);
}

INSTANTIATE_TEST_SUITE_P(D500N3hA75, Kachelung, testing::Values(1, 2, 3),
                         [](const auto& info) { return "Ring" + std::to_string(info.param); });

TEST(Schablonenblaetter, RefusesAPrintableAreaBelow10By10Centimetres) {
    const Bogenfehler zuKlein{"Der druckbare Bereich der Seite ist kleiner als 10 cm × 10 cm."};
    for (const Rechteck bereich : {Rechteck{1, 1, 19, 9.9}, Rechteck{1, 1, 9.9, 27.7}}) {
        Seite klein = seite(Papierformat::a4);
        klein.druckbereich = bereich;
        EXPECT_EQ(pruefeSeite(klein), zuKlein);
        const Bogenergebnis ergebnis =
            erstelleBogen(berechneRosette(Eingabedaten{}), {klein, 0.75});
        EXPECT_EQ(std::get<Bogenfehler>(ergebnis), zuKlein);
    }
    EXPECT_EQ(pruefeSeite(seite(Papierformat::a4)), std::nullopt);
}

} // namespace
} // namespace rosette

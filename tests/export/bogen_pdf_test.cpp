#include "export/bogen_pdf.h"
#include "seitenraster.h"
#include "stuetze/testgeometrie.h"

#include "bogen/bogen.h"
#include "bogen/seite.h"
#include "bogen/zuschnitt.h"
#include "model/ringteilung.h"
#include "templates/schablone.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rosette::test {
namespace {

// What the PDF promises: a length on paper within 0.1 mm of the sheet's.
constexpr double genauigkeit = 0.01;
// Poppler snaps thin strokes to whole pixels, so an edge may sit up to half a pixel off and a
// length up to a pixel: at 600 dots per inch 0.042 mm, well inside the 0.1 mm promised.
constexpr int messDpi = 600;
// Coarse pictures where only presence matters (tiles, blank pages).
constexpr int uebersichtDpi = 40;
// A stroke is looked for this far either side of where the sheet puts it.
constexpr double suchweite = 0.25;
constexpr double messrand = 1.5; // around what is measured, so that its strokes lie wholly inside

using testgeometrie::Polygon;

Rechteck umgebung(const std::vector<Blattpunkt>& punkte, double rand) {
    double l = INFINITY, o = INFINITY, r = -INFINITY, u = -INFINITY;
    for (const Blattpunkt& p : punkte) {
        l = std::min(l, p.x);
        o = std::min(o, p.y);
        r = std::max(r, p.x);
        u = std::max(u, p.y);
    }
    return {l - rand, o - rand, r - l + 2 * rand, u - o + 2 * rand};
}

// The PDF of the sheets in a folder that lives as long as the fixture.
class BogenPdf : public ::testing::Test {
protected:
    QString schreibe(const std::vector<Blatt>& blaetter) {
        const QString pfad = ordner.filePath(QStringLiteral("bogen.pdf"));
        Dateisystemschreiber schreiber;
        const auto fehler = schreibeBogenPdf(schreiber, pfad.toStdString(), blaetter);
        EXPECT_FALSE(fehler.has_value()) << fehler->meldung;
        return pfad;
    }
    QTemporaryDir ordner;
};

const Linienzug* linieDer(const Blatt& b, Blattebene ebene, Linienart art, bool geschlossen) {
    for (const Linienzug* l : testgeometrie::linien(b, ebene)) {
        if (l->strich->art == art && l->geschlossen == geschlossen) {
            return l;
        }
    }
    return nullptr;
}

// The sheet of the ring whose sewing line lies whole on it.
std::size_t blattMitGanzerNaht(const std::vector<Blatt>& blaetter, int ring) {
    for (std::size_t i = 0; i < blaetter.size(); ++i) {
        const Blatt& b = blaetter[i];
        if (b.kachel && b.kachel->ring == ring &&
            linieDer(b, Blattebene::nahtlinie, Linienart::gestrichelt, true) != nullptr) {
            return i;
        }
    }
    throw std::logic_error("no sheet holds the whole sewing line");
}

// The corners of a closed outline, each where its two measured edges cross.
std::vector<Blattpunkt> gemesseneEcken(const Seitenraster& raster, const Polygon& soll) {
    std::vector<Gerade> kanten;
    for (std::size_t i = 0; i < soll.size(); ++i) {
        const auto g = raster.gerade(soll[i], soll[(i + 1) % soll.size()], suchweite);
        if (!g) {
            ADD_FAILURE() << "edge " << i + 1 << " not found on the page";
            return {};
        }
        kanten.push_back(*g);
    }
    std::vector<Blattpunkt> ecken;
    for (std::size_t i = 0; i < soll.size(); ++i) {
        ecken.push_back(schnittpunkt(kanten[(i + soll.size() - 1) % soll.size()], kanten[i]));
    }
    return ecken;
}

TEST_F(BogenPdf, TheTestSquareMeasuresFiveCentimetresOnEveryKindOfSheet) {
    struct Fall {
        const char* name;
        Seite seite;
        bool schablone; // a template tile rather than the first sheet
    };
    const Fall faelle[] = {
        {"A4, first sheet", seite(Papierformat::a4), false},
        {"A4, template", seite(Papierformat::a4), true},
        {"A3 landscape, template", seite(Papierformat::a3, Ausrichtung::querformat), true},
        {"US Letter, template", seite(Papierformat::usLetter), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Blatt> blaetter =
            testgeometrie::bogen(Eingabedaten{}, {fall.seite, 0.75});
        const std::size_t k = fall.schablone ? 1 : 0; // the first tile follows the first sheet
        ASSERT_EQ(blaetter[k].kachel.has_value(), fall.schablone);
        const Linienzug* quadrat =
            linieDer(blaetter[k], Blattebene::pruefquadrat, Linienart::durchgezogen, true);
        ASSERT_NE(quadrat, nullptr);
        const auto raster = Seitenraster::rendere(schreibe(blaetter), static_cast<int>(k) + 1,
                                                  messDpi, umgebung(quadrat->punkte, messrand));
        ASSERT_TRUE(raster.has_value());
        const std::vector<Blattpunkt> ecken = gemesseneEcken(*raster, quadrat->punkte);
        ASSERT_EQ(ecken.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE("side " + std::to_string(i + 1));
            EXPECT_NEAR(testgeometrie::abstand(ecken[i], ecken[(i + 1) % 4]), 5.0, genauigkeit);
        }
    }
}

// Corner 1 to corner 6 runs across the ring: its length is the ring width w = D / 2 / N.
TEST_F(BogenPdf, CornerOneToSixMeasuresTheRingWidth) {
    struct Fall {
        Eingabedaten daten;
        int ring;
    };
    const Fall faelle[] = {
        {Eingabedaten{}, 1}, {Eingabedaten{}, 2}, {Eingabedaten{45, 3, 2, 6, 30, 40}, 3}};
    for (const Fall& fall : faelle) {
        const double w = fall.daten.durchmesser / 2 / fall.daten.anzahlRinge;
        SCOPED_TRACE("D " + std::to_string(fall.daten.durchmesser) + ", ring " +
                     std::to_string(fall.ring));
        const std::vector<Blatt> blaetter = testgeometrie::bogen(fall.daten, {});
        const std::size_t k = blattMitGanzerNaht(blaetter, fall.ring);
        const Linienzug& naht =
            *linieDer(blaetter[k], Blattebene::nahtlinie, Linienart::gestrichelt, true);
        const auto raster = Seitenraster::rendere(schreibe(blaetter), static_cast<int>(k) + 1,
                                                  messDpi, umgebung(naht.punkte, messrand));
        ASSERT_TRUE(raster.has_value());
        const std::vector<Blattpunkt> ecken = gemesseneEcken(*raster, naht.punkte);
        ASSERT_EQ(ecken.size(), 6u);
        EXPECT_NEAR(testgeometrie::abstand(ecken[0], ecken[5]), w, genauigkeit);
    }
}

// The cutting line runs parallel to every edge of the sewing line, the allowance outside it.
TEST_F(BogenPdf, TheCuttingLineLiesTheSeamAllowanceOutsideTheSewingLine) {
    // Shorter edges have too little straight cutting line between the corners to measure.
    constexpr double kuerzesteKante = 4.0;
    for (double zugabe : {0.3, 0.75, 2.0}) {
        SCOPED_TRACE("allowance " + std::to_string(zugabe));
        const std::vector<Blatt> blaetter =
            testgeometrie::bogen(Eingabedaten{}, {seite(Papierformat::a3), zugabe});
        const std::size_t k = blattMitGanzerNaht(blaetter, 2);
        const Polygon& naht =
            linieDer(blaetter[k], Blattebene::nahtlinie, Linienart::gestrichelt, true)->punkte;
        const auto raster = Seitenraster::rendere(schreibe(blaetter), static_cast<int>(k) + 1,
                                                  messDpi, umgebung(naht, zugabe + messrand));
        ASSERT_TRUE(raster.has_value());
        int gemessen = 0;
        for (std::size_t i = 0; i < naht.size(); ++i) {
            const Blattpunkt a = naht[i];
            const Blattpunkt b = naht[(i + 1) % naht.size()];
            const double laenge = testgeometrie::abstand(a, b);
            if (laenge < kuerzesteKante) {
                continue;
            }
            SCOPED_TRACE("edge from corner " + std::to_string(i + 1));
            Blattpunkt n{(b.y - a.y) / laenge, -(b.x - a.x) / laenge};
            const Blattpunkt mitte{(a.x + b.x) / 2, (a.y + b.y) / 2};
            if (testgeometrie::liegtImPolygon({mitte.x + 0.01 * n.x, mitte.y + 0.01 * n.y}, naht)) {
                n = {-n.x, -n.y};
            }
            const auto nahtkante = raster->gerade(a, b, suchweite);
            const auto schnittkante =
                raster->gerade({a.x + zugabe * n.x, a.y + zugabe * n.y},
                               {b.x + zugabe * n.x, b.y + zugabe * n.y}, suchweite);
            ASSERT_TRUE(nahtkante && schnittkante);
            EXPECT_NEAR(abstand(schnittkante->punkt, *nahtkante), zugabe, genauigkeit);
            const Blattpunkt aussen{schnittkante->punkt.x - nahtkante->punkt.x,
                                    schnittkante->punkt.y - nahtkante->punkt.y};
            EXPECT_GT(aussen.x * n.x + aussen.y * n.y, 0) << "the cutting line lies inside";
            EXPECT_NEAR(std::abs(schnittkante->richtung.x * nahtkante->richtung.y -
                                 schnittkante->richtung.y * nahtkante->richtung.x),
                        0, genauigkeit / laenge)
                << "not parallel";
            ++gemessen;
        }
        EXPECT_GE(gemessen, 3);
    }
}

TEST_F(BogenPdf, EveryPageHasItsSheetsPaperSize) {
    // Qt writes the page box in whole points.
    constexpr double ganzePunkte = 2.54 / 72;
    struct Fall {
        const char* name;
        Seite seite;
        double breite, hoehe; // centimetres
    };
    const Fall faelle[] = {
        {"A4", seite(Papierformat::a4), 21.0, 29.7},
        {"A4 landscape", seite(Papierformat::a4, Ausrichtung::querformat), 29.7, 21.0},
        {"A3", seite(Papierformat::a3), 29.7, 42.0},
        {"US Letter landscape", seite(Papierformat::usLetter, Ausrichtung::querformat), 27.94,
         21.59},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Blatt> blaetter =
            testgeometrie::bogen(Eingabedaten{}, {fall.seite, 0.75});
        const QString pdf = schreibe(blaetter);
        for (int k : {1, static_cast<int>(blaetter.size())}) {
            const auto groesse = seitengroesse(pdf, k);
            ASSERT_TRUE(groesse.has_value());
            EXPECT_NEAR(groesse->x, fall.breite, ganzePunkte);
            EXPECT_NEAR(groesse->y, fall.hoehe, ganzePunkte);
        }
    }
}

// A template of D 500, N 3, hA 75 is far larger than A4. Every sheet is a page; laid over each
// other the tiles show the whole cutting outline, each tile the part in its field; no page is
// blank.
TEST_F(BogenPdf, ALargeTemplateIsTiledAcrossPagesThatTogetherShowItsWholeOutline) {
    // A sample of the outline counts as printed where the page is dark within this radius.
    constexpr double fangradius = 0.1;
    constexpr double dunkel = 0.3;
    constexpr double randFeld = 0.15; // samples this close to a field's edge may fall either way
    const Eingabedaten daten{500, 3, 5, 75, 35, 35};
    const std::vector<Blatt> blaetter = testgeometrie::bogen(daten, {});
    const QString pdf = schreibe(blaetter);
    ASSERT_EQ(seitenzahl(pdf), static_cast<int>(blaetter.size()));
    const Rosette rosette = berechneRosette(daten);
    for (int ring = 1; ring <= 3; ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        const Zuschnitt z = zuschnitt(rosette, ring, {0.75});
        const std::vector<Blattpunkt> proben = testgeometrie::randpunkte(z.schnitt.at(0), 0.5);
        std::vector<bool> gesehen(proben.size(), false);
        int kacheln = 0;
        for (std::size_t k = 0; k < blaetter.size(); ++k) {
            if (!blaetter[k].kachel || blaetter[k].kachel->ring != ring) {
                continue;
            }
            ++kacheln;
            const Kachel& kachel = *blaetter[k].kachel;
            SCOPED_TRACE("Blatt " + std::to_string(kachel.nummer));
            const auto raster = Seitenraster::rendere(pdf, static_cast<int>(k) + 1, uebersichtDpi);
            ASSERT_TRUE(raster.has_value());
            EXPECT_TRUE(raster->hatTinteIn(kachel.feld)) << "blank tile";
            const Rechteck innen{kachel.feld.links + randFeld, kachel.feld.oben + randFeld,
                                 kachel.feld.breite - 2 * randFeld,
                                 kachel.feld.hoehe - 2 * randFeld};
            for (std::size_t i = 0; i < proben.size(); ++i) {
                const Blattpunkt gedreht = rosette::gedreht(proben[i], kachel.drehung);
                const Blattpunkt auf{kachel.ursprung.x + gedreht.x, kachel.ursprung.y + gedreht.y};
                if (testgeometrie::liegtIm(auf, innen)) {
                    ASSERT_GT(raster->dunkelsteTinte(auf, fangradius), dunkel)
                        << "outline missing at (" << auf.x << ", " << auf.y << ")";
                    gesehen[i] = true;
                }
            }
        }
        EXPECT_GT(kacheln, 1);
        for (std::size_t i = 0; i < proben.size(); ++i) {
            EXPECT_TRUE(gesehen[i])
                << "(" << proben[i].x << ", " << proben[i].y << ") of the outline is on no page";
        }
    }
}

} // namespace
} // namespace rosette::test

#include "leinwandmessung.h"
#include "replay/bogen_pdf.h"
#include "seitenraster.h"
#include "stuetze/testgeometrie.h"

#include "bogen/bogen.h"
#include "bogen/rolle.h"
#include "bogenwahl/seite.h"
#include "eingabe/ringteilung.h"
#include "schablonen/schablone.h"
#include "schnittteil/zuschnitt.h"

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

// The corners of a closed outline, each where its two measured edges cross; measured on one
// page (a Seitenraster) or across the pages of the canvas (a Leinwandmessung).
template <typename Messung>
std::vector<Blattpunkt> gemesseneEcken(const Messung& messung, const Polygon& soll) {
    std::vector<Gerade> kanten;
    for (std::size_t i = 0; i < soll.size(); ++i) {
        const auto g = messung.gerade(soll[i], soll[(i + 1) % soll.size()], suchweite);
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

TEST_F(BogenPdf, TheTestSquareMeasuresFiveCentimetresOrTwoInchesOnEveryKindOfSheet) {
    struct Fall {
        const char* name;
        Seite seite;
        bool schablone; // a page of the canvas rather than the first sheet
        Masseinheit einheit;
        double seitenlaenge; // centimetres
    };
    const Fall faelle[] = {
        {"A4, first sheet", seite(Papierformat::a4), false, Masseinheit::zentimeter, 5.0},
        {"A4, canvas", seite(Papierformat::a4), true, Masseinheit::zentimeter, 5.0},
        {"A3 landscape, canvas", seite(Papierformat::a3, Ausrichtung::querformat), true,
         Masseinheit::zentimeter, 5.0},
        {"US Letter, canvas", seite(Papierformat::usLetter), true, Masseinheit::zentimeter, 5.0},
        {"US Letter, inches, first sheet", seite(Papierformat::usLetter), false, Masseinheit::zoll,
         5.08},
        {"US Letter, inches, canvas", seite(Papierformat::usLetter), true, Masseinheit::zoll, 5.08},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Bogenoptionen optionen{fall.seite, 0.75};
        optionen.einheit = fall.einheit;
        const std::vector<Blatt> blaetter = testgeometrie::bogen(Eingabedaten{}, optionen);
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
            EXPECT_NEAR(testgeometrie::abstand(ecken[i], ecken[(i + 1) % 4]), fall.seitenlaenge,
                        genauigkeit);
        }
    }
}

// A printer's correction: laid out for the page divided by the factors and enlarged by them
// into the PDF, the test square measures 5 cm times each factor across and down, on pages
// of the paper's own size.
TEST_F(BogenPdf, TheTestSquareGrowsByTheScaleFactors) {
    const Druckmassstab faelle[] = {{1.05, 0.95}, {0.9, 1.1}, {1, 1.02}};
    for (const Druckmassstab& m : faelle) {
        SCOPED_TRACE(massstabText(m));
        Bogenoptionen optionen{seiteVorMassstab(seite(Papierformat::a4), m), 0.75};
        const std::vector<Blatt> blaetter = testgeometrie::bogen(Eingabedaten{}, optionen);
        const Linienzug* quadrat =
            linieDer(blaetter[1], Blattebene::pruefquadrat, Linienart::durchgezogen, true);
        ASSERT_NE(quadrat, nullptr);
        std::vector<Blattpunkt> aufDemPapier;
        for (const Blattpunkt& p : quadrat->punkte) {
            aufDemPapier.push_back({p.x * m.waagerecht, p.y * m.senkrecht});
        }
        const QString pfad = ordner.filePath(QStringLiteral("massstab.pdf"));
        Dateisystemschreiber schreiber;
        ASSERT_FALSE(schreibeBogenPdf(schreiber, pfad.toStdString(), blaetter, m));
        const auto groesse = seitengroesse(pfad, 2);
        ASSERT_TRUE(groesse.has_value());
        EXPECT_NEAR(groesse->x, 21.0, genauigkeit); // the paper stays A4
        EXPECT_NEAR(groesse->y, 29.7, genauigkeit);
        const auto raster =
            Seitenraster::rendere(pfad, 2, messDpi, umgebung(aufDemPapier, messrand));
        ASSERT_TRUE(raster.has_value());
        const std::vector<Blattpunkt> ecken = gemesseneEcken(*raster, aufDemPapier);
        ASSERT_EQ(ecken.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const Blattpunkt a = ecken[i], b = ecken[(i + 1) % 4];
            const bool waagerecht = std::abs(b.x - a.x) > std::abs(b.y - a.y);
            EXPECT_NEAR(testgeometrie::abstand(a, b),
                        5.0 * (waagerecht ? m.waagerecht : m.senkrecht), genauigkeit)
                << "side " << i + 1;
        }
    }
}

// On a roll of 36 in the sheets of 200 8 10 40 30 40 are one page as wide as the roll; every
// line stays on it, and its test square, brought up below the templates, measures 5 cm.
TEST_F(BogenPdf, OnARollOnePageAndTheTestSquareMeasuresFiveCentimetres) {
    Bogenoptionen optionen{seite(Papierformat::rolle914), 0.75};
    const std::vector<Blatt> rolle = aufDerRolle(
        testgeometrie::bogen(Eingabedaten{200, 8, 10, 40, 30, 40}, optionen), optionen.einheit);
    ASSERT_EQ(rolle.size(), 1u);
    const Seite& s = rolle[0].seite;
    EXPECT_NEAR(s.breite, 91.44, 1e-9);
    EXPECT_LT(s.hoehe, rollenlaenge);
    fuerJedenLinienzug(rolle[0].zeichnung, [&s](const Linienzug& l) {
        for (const Blattpunkt& p : l.punkte) {
            EXPECT_TRUE(p.x >= 0 && p.x <= s.breite && p.y >= 0 && p.y <= s.hoehe)
                << p.x << ", " << p.y;
        }
    });
    const QString pfad = schreibe(rolle);
    const auto groesse = seitengroesse(pfad, 1);
    ASSERT_TRUE(groesse.has_value());
    // A PDF page is sized in whole points: a roll's length, which is what it shows, comes out
    // within half a point of it.
    constexpr double halberPunkt = 0.5 / 72 * 2.54;
    EXPECT_NEAR(groesse->y, s.hoehe, halberPunkt);
    int gemessen = 0;
    for (const Linienzug* quadrat : testgeometrie::linien(rolle[0], Blattebene::pruefquadrat)) {
        if (!quadrat->geschlossen || quadrat->strich->art != Linienart::durchgezogen) {
            continue;
        }
        ++gemessen;
        const auto raster =
            Seitenraster::rendere(pfad, 1, messDpi, umgebung(quadrat->punkte, messrand));
        ASSERT_TRUE(raster.has_value());
        const std::vector<Blattpunkt> ecken = gemesseneEcken(*raster, quadrat->punkte);
        ASSERT_EQ(ecken.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(testgeometrie::abstand(ecken[i], ecken[(i + 1) % 4]), 5.0, genauigkeit);
        }
    }
    EXPECT_GE(gemessen, 1);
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
        const Bogen bogen = testgeometrie::bogenMitLeinwand(fall.daten, {});
        const Leinwandmessung messung(schreibe(bogen.blaetter), bogen, messDpi);
        const std::vector<Blattpunkt> ecken =
            gemesseneEcken(messung, testgeometrie::nahtAufDerLeinwand(bogen, fall.ring));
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
        const Bogen bogen =
            testgeometrie::bogenMitLeinwand(Eingabedaten{}, {seite(Papierformat::a3), zugabe});
        const Polygon naht = testgeometrie::nahtAufDerLeinwand(bogen, 2);
        const Leinwandmessung messung(schreibe(bogen.blaetter), bogen, messDpi);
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
            const auto nahtkante = messung.gerade(a, b, suchweite);
            const auto schnittkante =
                messung.gerade({a.x + zugabe * n.x, a.y + zugabe * n.y},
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
// other the pages show the whole cutting outline of every template, each page the part in its
// field; no page of the canvas is blank.
TEST_F(BogenPdf, LargeTemplatesAreTiledAcrossPagesThatTogetherShowTheirWholeOutlines) {
    // A sample of the outline counts as printed where the page is dark within this radius.
    constexpr double fangradius = 0.1;
    constexpr double dunkel = 0.3;
    constexpr double randFeld = 0.15; // samples this close to a field's edge may fall either way
    const Bogen bogen = testgeometrie::bogenMitLeinwand(Eingabedaten{500, 3, 5, 75, 35, 35}, {});
    const QString pdf = schreibe(bogen.blaetter);
    ASSERT_EQ(seitenzahl(pdf), static_cast<int>(bogen.blaetter.size()));
    std::vector<std::vector<Blattpunkt>> proben;
    std::vector<std::vector<bool>> gesehen;
    for (const Leinwandteil& t : bogen.leinwand.teile) {
        proben.emplace_back();
        for (const Blattpunkt& p : testgeometrie::randpunkte(t.zuschnitt.schnitt.at(0), 0.5)) {
            proben.back().push_back(testgeometrie::aufDerLeinwand(p, t));
        }
        gesehen.emplace_back(proben.back().size(), false);
    }
    int seiten = 0;
    for (std::size_t k = 0; k < bogen.blaetter.size(); ++k) {
        if (!bogen.blaetter[k].kachel) {
            continue;
        }
        ++seiten;
        const Kachel& kachel = *bogen.blaetter[k].kachel;
        SCOPED_TRACE(kachel.name);
        const auto raster = Seitenraster::rendere(pdf, static_cast<int>(k) + 1, uebersichtDpi);
        ASSERT_TRUE(raster.has_value());
        EXPECT_TRUE(raster->hatTinteIn(kachel.feld)) << "blank page";
        const Rechteck innen{kachel.feld.links + randFeld, kachel.feld.oben + randFeld,
                             kachel.feld.breite - 2 * randFeld, kachel.feld.hoehe - 2 * randFeld};
        for (std::size_t r = 0; r < proben.size(); ++r) {
            for (std::size_t i = 0; i < proben[r].size(); ++i) {
                const Blattpunkt auf = testgeometrie::aufsBlatt(proben[r][i], kachel);
                if (testgeometrie::liegtIm(auf, innen)) {
                    ASSERT_GT(raster->dunkelsteTinte(auf, fangradius), dunkel)
                        << "outline of ring " << r + 1 << " missing at (" << auf.x << ", " << auf.y
                        << ")";
                    gesehen[r][i] = true;
                }
            }
        }
    }
    EXPECT_GT(seiten, 3);
    for (std::size_t r = 0; r < proben.size(); ++r) {
        for (std::size_t i = 0; i < proben[r].size(); ++i) {
            EXPECT_TRUE(gesehen[r][i]) << "ring " << r + 1 << ": (" << proben[r][i].x << ", "
                                       << proben[r][i].y << ") of the outline is on no page";
        }
    }
}

// The ruler in every page's heading: its whole-unit ticks stand one centimetre (one inch)
// apart on paper, measured from the first to the last tick Poppler draws.
TEST_F(BogenPdf, TheRulerMeasuresTrueOnEveryPage) {
    for (const Masseinheit einheit : {Masseinheit::zentimeter, Masseinheit::zoll}) {
        SCOPED_TRACE(einheit == Masseinheit::zoll ? "inches" : "centimetres");
        Bogenoptionen optionen{seite(Papierformat::a4), 0.75};
        optionen.einheit = einheit;
        const std::vector<Blatt> blaetter = testgeometrie::bogen(Eingabedaten{}, optionen);
        const QString pdf = schreibe(blaetter);
        for (int k : {1, static_cast<int>(blaetter.size())}) {
            SCOPED_TRACE("page " + std::to_string(k));
            // The longest ticks of the ruler: the whole units.
            std::vector<const Linienzug*> ganze;
            double laengste = 0;
            for (const Linienzug* l : testgeometrie::linien(
                     blaetter[static_cast<std::size_t>(k - 1)], Blattebene::lineal)) {
                const double h = std::abs(l->punkte.back().y - l->punkte.front().y);
                laengste = std::max(laengste, h);
            }
            for (const Linienzug* l : testgeometrie::linien(
                     blaetter[static_cast<std::size_t>(k - 1)], Blattebene::lineal)) {
                if (std::abs(std::abs(l->punkte.back().y - l->punkte.front().y) - laengste) <
                    1e-9) {
                    ganze.push_back(l);
                }
            }
            ASSERT_GE(ganze.size(), 5u);
            const Blattpunkt a = ganze.front()->punkte.front();
            const Blattpunkt b = ganze.back()->punkte.front();
            const double einheiten = static_cast<double>(ganze.size() - 1);
            const auto raster = Seitenraster::rendere(pdf, k, messDpi,
                                                      umgebung({a, b, {b.x, b.y + laengste}}, 0.5));
            ASSERT_TRUE(raster.has_value());
            // Each tick measured across, a little below the ruler's top line.
            const Blattpunkt mitte{0, a.y + laengste * 0.8};
            const auto anfang = raster->strichmitte({a.x, mitte.y}, {1, 0}, suchweite / 2);
            const auto ende = raster->strichmitte({b.x, mitte.y}, {1, 0}, suchweite / 2);
            ASSERT_TRUE(anfang && ende);
            EXPECT_NEAR(ende->x - anfang->x, einheiten * inZentimetern(1, einheit), genauigkeit);
        }
    }
}

} // namespace
} // namespace rosette::test

// What a coloured design adds to its sheets: its split pieces on the canvas in place of the
// whole templates, and the fabric requirement on the first sheet; an uncoloured design adds
// nothing.
#include "grundriss/grundriss.h"
#include "rosette/wie_genaeht.h"
#include "stoffbedarf/bedarfszeichnung.h"
#include "stoffbedarf/bogenbeigaben.h"
#include "stoffbedarf/stuecke.h"
#include "stuetze/testgeometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace rosette {
namespace {

using namespace testgeometrie;

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

// Ring 1 all one fabric; ring 2 tangential faces in fabric 0, radial in 1, so every segment
// splits; ring 3 alternates, so its odd segments are whole and its even ones split.
const Faerbung geteilt{{1, {{tang, {2}}, {rad, {2}}}},
                       {2, {{tang, {0}}, {rad, {1}}}},
                       {3, {{tang, {0, 1}}, {rad, {0}}}}};

Entwurf entwurfMit(const Faerbung& f) {
    Entwurf e;
    e.faerbung = f;
    return e;
}

Bogen bogenMit(const Rosette& r, const Bogenbeigaben& b) {
    return std::get<Bogen>(entwerfeBogen(r, {}, b));
}

// The count on a piece's label: "12× zuschneiden" gives 12.
std::map<std::string, int> etiketten(const Bogen& b) {
    std::map<std::string, int> gefunden;
    for (const Leinwandteil& t : b.leinwand.teile) {
        const std::vector<Text> texte = alleTexte(t.zuschnitt.zeichnung);
        for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
            const std::size_t mal = texte[i + 1].text.find("× zuschneiden");
            if (texte[i].text.rfind("Ring ", 0) == 0 && mal != std::string::npos) {
                gefunden[texte[i].text] = std::stoi(texte[i + 1].text.substr(0, mal));
            }
        }
    }
    return gefunden;
}

TEST(Bogenbeigaben, AnUncolouredDesignAddsNothingAndItsSheetsStayThePlainOnes) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Bogenbeigaben b = stoffbeigaben(r, Entwurf{}, {});
    EXPECT_TRUE(b.stuecke.empty());
    EXPECT_FALSE(b.stofftabelle.has_value());
    EXPECT_FALSE(b.grundriss.has_value());
    EXPECT_TRUE(schablonenstuecke(r, {}).empty());
    const std::vector<Blatt> ohne = std::get<std::vector<Blatt>>(erstelleBogen(r, {}));
    const std::vector<Blatt> mit = std::get<std::vector<Blatt>>(erstelleBogen(r, {}, b));
    ASSERT_EQ(ohne.size(), mit.size());
    for (std::size_t i = 0; i < ohne.size(); ++i) {
        EXPECT_EQ(ohne[i].zeichnung, mit[i].zeichnung) << "sheet " << i + 1;
    }
}

// A colouring that gives both faces of every segment one fabric cuts whole templates for all
// segments: the canvas pages are those of the plain rosette, only the first sheets gain the
// fabric table.
TEST(Bogenbeigaben, WholePiecesForEverySegmentLayTheSameCanvas) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Faerbung einfarbig{{1, {{tang, {0}}, {rad, {0}}}}, {2, {{tang, {1}}, {rad, {1}}}}};
    const Bogenbeigaben b = stoffbeigaben(r, entwurfMit(einfarbig), {});
    ASSERT_EQ(b.stuecke.size(), 3u);
    const Bogen ohne = bogenMit(r, {});
    const Bogen mit = bogenMit(r, b);
    ASSERT_EQ(ohne.blaetter.size(), 4u);
    // The fabric table, the seam table and the sewing guide share the first sheet's frames.
    ASSERT_EQ(mit.blaetter.size(), 4u);
    const std::size_t mehr = mit.blaetter.size() - ohne.blaetter.size();
    // the pages count on by the sheet more: "Seite 2 von 4" is "Seite 3 von 5"
    const auto ohneSeitenzahl = [](const Zeichnung& z) {
        return umgeformt(
            z, [](const Linienzug& l) { return std::vector<Linienzug>{l}; },
            [](const Text& t, std::size_t) { return t.text.rfind("Seite ", 0) != 0; });
    };
    for (std::size_t i = 1; i < ohne.blaetter.size(); ++i) {
        EXPECT_EQ(ohneSeitenzahl(ohne.blaetter[i].zeichnung),
                  ohneSeitenzahl(mit.blaetter[i + mehr].zeichnung))
            << "page " << i + 1;
    }
}

// Every piece the colouring cuts lies on the canvas once, labelled with its name and its count
// as stueckeDesRings counts the segments; no whole template of a split ring is left.
TEST(Bogenbeigaben, SplitSegmentsArePrintedAsTheirPartsWithTheirCounts) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Bogen b = bogenMit(r, stoffbeigaben(r, entwurfMit(geteilt), {}));
    std::map<std::string, int> soll;
    for (int ring = 1; ring <= 3; ++ring) {
        for (const Stueck& s : stueckeDesRings(r, geteilt, ring)) {
            soll[stueckname(ring, s.art)] = static_cast<int>(s.segmente.size());
        }
    }
    EXPECT_EQ(soll, (std::map<std::string, int>{{"Ring 1", 6},
                                                {"Ring 2 Teil a", 12},
                                                {"Ring 2 Teil b", 12},
                                                {"Ring 3", 9},
                                                {"Ring 3 Teil a", 9},
                                                {"Ring 3 Teil b", 9}}));
    EXPECT_EQ(etiketten(b), soll);
    EXPECT_EQ(b.leinwand.teile.size(), soll.size());
}

// The parts lie on the canvas as whole templates do: inside it and apart.
TEST(Bogenbeigaben, ThePartsKeepTheirGapOnTheCanvas) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Bogen b = bogenMit(r, stoffbeigaben(r, entwurfMit(geteilt), {}));
    std::vector<Polygon> schnitte;
    for (const Leinwandteil& t : b.leinwand.teile) {
        Polygon p;
        for (const Blattpunkt& q : t.zuschnitt.schnitt.front()) {
            p.push_back(aufDerLeinwand(q, t));
        }
        schnitte.push_back(p);
    }
    for (std::size_t i = 0; i < schnitte.size(); ++i) {
        for (std::size_t j = i + 1; j < schnitte.size(); ++j) {
            for (const Blattpunkt& p : randpunkte(schnitte[i], 0.1)) {
                ASSERT_FALSE(liegtImPolygon(p, schnitte[j])) << i << " in " << j;
                ASSERT_GE(abstandZumRand(p, schnitte[j]), abstandAufDerLeinwand - 0.05);
            }
        }
    }
}

// The first sheet carries the fabric requirement: its heading and every fabric cut from.
TEST(Bogenbeigaben, TheFirstSheetCarriesTheFabricTable) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Bogenbeigaben b = stoffbeigaben(r, entwurfMit(geteilt), {});
    ASSERT_TRUE(b.stofftabelle.has_value());
    const std::vector<Blatt> blaetter = std::get<std::vector<Blatt>>(erstelleBogen(r, {}, b));
    for (const char* text : {"Stoffbedarf", "Stoff 1", "Stoff 2", "Stoff 3", "Summe"}) {
        EXPECT_TRUE(hatText(blaetter.front(), text)) << text;
        EXPECT_FALSE(hatText(blaetter.back(), text)) << text;
    }
    // Within the printable area, below the map of the pages.
    const Rechteck& druck = blaetter.front().seite.druckbereich;
    double unterDerKarte = 0;
    for (const Linienzug* l : linien(blaetter.front(), Blattebene::karte)) {
        for (const Blattpunkt& p : l->punkte) {
            unterDerKarte = std::max(unterDerKarte, p.y);
        }
    }
    int gezaehlt = 0;
    for (const Gruppe& g : blaetter.front().zeichnung.inhalt.gruppen) {
        if (g.name != bedarfsebene) {
            continue;
        }
        for (const Text& t : alleTexte({Einheit::zentimeter, g})) {
            EXPECT_TRUE(liegtIm(t.ort, druck)) << t.text;
            EXPECT_GT(t.ort.y, unterDerKarte) << t.text;
            ++gezaehlt;
        }
    }
    EXPECT_GT(gezaehlt, 10);
}

// What the window and rosette-export both print for a design: an uncoloured design's sheets are
// the plain rosette's to the last line; a coloured one's first sheet copies the plan with its
// colours, and its fabric table is laid out with the design's own allowance.
TEST(Bogenbeigaben, ADesignBringsItsPlanAndItsOwnSheetChoices) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const std::vector<Blatt> schlicht = std::get<std::vector<Blatt>>(erstelleBogen(r, {}));
    const std::vector<Blatt> ungefaerbt =
        std::get<std::vector<Blatt>>(erstelleBogen(r, {}, entwurfsbeigaben(r, Entwurf{})));
    ASSERT_EQ(schlicht.size(), ungefaerbt.size());
    for (std::size_t i = 0; i < schlicht.size(); ++i) {
        EXPECT_EQ(schlicht[i].zeichnung, ungefaerbt[i].zeichnung) << "sheet " << i + 1;
    }

    Entwurf e = entwurfMit(geteilt);
    e.bogen.nahtzugabe = 1.5;
    const Bogenbeigaben b = entwurfsbeigaben(r, e);
    ASSERT_TRUE(b.grundriss.has_value());
    ASSERT_FALSE(b.grundriss->inhalt.gruppen.empty());
    EXPECT_EQ(b.grundriss->inhalt.gruppen.front().name, "Färbung");
    EXPECT_EQ(b.stuecke.size(), schablonenstuecke(r, geteilt).size());
    ASSERT_TRUE(b.stofftabelle.has_value());
    const auto tabelle = [&](double nahtzugabe) {
        Bogenwahl wahl;
        wahl.nahtzugabe = nahtzugabe;
        return stoffbeigaben(r, e, wahl).stofftabelle->zeichnung;
    };
    EXPECT_EQ(b.stofftabelle->zeichnung, tabelle(1.5));
    EXPECT_NE(b.stofftabelle->zeichnung, tabelle(0.75)) << "a wider allowance needs more fabric";
}

// The first sheet copies the plan as the design shows it: turned as sewn, its lines are the
// turned plan's and its colours those of the same seam faces; every other sheet stays as it is.
TEST(Bogenbeigaben, TheFirstSheetsPlanTurnsAsTheDesignShowsTheRings) {
    const Rosette r = berechneRosette({100, 10, 20, 75, 45, 45});
    Entwurf e = entwurfMit(geteilt);
    const std::vector<Blatt> vorgeschrieben =
        std::get<std::vector<Blatt>>(erstelleBogen(r, {}, entwurfsbeigaben(r, e)));
    e.ansicht.wieGenaeht = true;
    const Bogenbeigaben b = entwurfsbeigaben(r, e);
    const std::vector<Blatt> genaeht = std::get<std::vector<Blatt>>(erstelleBogen(r, {}, b));
    ASSERT_EQ(genaeht.size(), vorgeschrieben.size());
    EXPECT_NE(genaeht[0].zeichnung, vorgeschrieben[0].zeichnung);
    for (std::size_t i = 1; i < genaeht.size(); ++i) {
        EXPECT_EQ(genaeht[i].zeichnung, vorgeschrieben[i].zeichnung) << "sheet " << i + 1;
    }
    const auto gruppe = [](const Zeichnung& z, const std::string& name) {
        for (const Gruppe& g : z.inhalt.gruppen) {
            if (g.name == name) {
                return g;
            }
        }
        return Gruppe{};
    };
    const Zeichnung gedreht = grundrissZeichnung(wieGenaeht(r.grundriss));
    EXPECT_EQ(gruppe(*b.grundriss, "Grundriss").elemente, gedreht.inhalt.elemente);
    const Bogenbeigaben vorher = entwurfsbeigaben(r, entwurfMit(geteilt));
    std::vector<std::string> namen, namenVorher;
    for (const Gruppe& g : gruppe(*b.grundriss, "Färbung").gruppen) {
        namen.push_back(g.name);
    }
    for (const Gruppe& g : gruppe(*vorher.grundriss, "Färbung").gruppen) {
        namenVorher.push_back(g.name);
    }
    std::sort(namen.begin(), namen.end());
    std::sort(namenVorher.begin(), namenVorher.end());
    EXPECT_FALSE(namen.empty());
    EXPECT_EQ(namen, namenVorher);
}

} // namespace
} // namespace rosette

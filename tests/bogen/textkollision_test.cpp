#include "bogen/bogen.h"
#include "bogen/kachelung.h"

#include "stuetze/testgeometrie.h"
#include "stuetze/textkollision.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

struct Fall {
    const char* name;
    Eingabedaten daten;
};

// The defaults and eight rings, whose names found no room on their bands.
const Fall faelle[] = {
    {"Standard", Eingabedaten{}},
    {"D200_N8", {200, 8, 10, 40, 30, 40}},
};

void meldeAlle(const std::vector<std::string>& kollisionen) {
    for (const std::string& k : kollisionen) {
        ADD_FAILURE() << k;
    }
}

// The sheets before the canvas, every text against every other and every line: the plan's
// numbers, names and the counting arrow's label clear of the plan's lines and leaders; the
// pages' names and the templates' ring numbers on the map where its lines leave room; the
// table's frames below what stands above them. (The plan alone is checked over more inputs
// with the numbers.)
TEST(Textkollision, TheOverviewSheets) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const Blatt& b : testgeometrie::bogen(f.daten, {seite(Papierformat::a4), 0.75})) {
            if (!b.kachel) {
                meldeAlle(kollision::kollisionen(b.zeichnung));
            }
        }
    }
}

// The sheets in English: the same checks hold with the English texts, every page is headed
// "Page n of m", the first sheet tells the sewing guide in English, and no German text of the
// sheets is left on any page (the seam table's column headings are the report's and stay).
TEST(Textkollision, TheSheetsInEnglish) {
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bogenoptionen optionen{seite(Papierformat::a4), 0.75};
        optionen.sprache = Sprache::englisch;
        const std::vector<Blatt> blaetter = testgeometrie::bogen(f.daten, optionen);
        ASSERT_FALSE(blaetter.empty());
        std::string alle;
        for (const Blatt& b : blaetter) {
            if (!b.kachel) {
                meldeAlle(kollision::kollisionen(b.zeichnung));
            }
            for (const Text& t : testgeometrie::alleTexte(b.zeichnung)) {
                alle += t.text + "\n";
            }
        }
        const std::string seiten = " of " + std::to_string(blaetter.size());
        EXPECT_NE(alle.find("Page 1" + seiten), std::string::npos);
        EXPECT_NE(alle.find("Sewing Guide"), std::string::npos);
        EXPECT_NE(alle.find("Seam allowance 0.75 cm"), std::string::npos);
        EXPECT_NE(alle.find("sew to ring 2"), std::string::npos);
        for (const char* deutsch : {"Seite ", "Nahtzugabe", "zuschneiden", "Schnittlinie",
                                    "an Ring", "Nähanleitung", "Prüfquadrat", "0,75"}) {
            EXPECT_EQ(alle.find(deutsch), std::string::npos) << deutsch;
        }
    }
}

// The marks where two pages meet: the pair's names, the numbers in their rings and the
// neighbour's name beside the dotted cutting line, never on it, on both pages of an edge, for
// short and long edges both ways and for the wide names of a canvas beyond 26 columns.
TEST(Textkollision, TheMarksOfAnEdgeBesideTheCuttingLine) {
    const Ueberlappung kanten[] = {
        {0, 0, 0, 1, true, {18.0, 0, 1.0, 25.7}},
        {0, 0, 1, 0, false, {0, 24.7, 19.0, 1.0}},
        {2, 26, 2, 27, true, {500.0, 40.0, 1.0, 6.0}},
        {8, 30, 9, 30, false, {600.0, 240.0, 40.0, 1.0}},
    };
    for (const Ueberlappung& u : kanten) {
        for (const bool hinten : {false, true}) {
            SCOPED_TRACE(std::to_string(u.vornSpalte) + (u.senkrecht ? " across" : " down") +
                         (hinten ? " behind" : " in front"));
            const Zeichnung z = kantenmarken(u, hinten);
            EXPECT_GT(testgeometrie::alleTexte(z).size(), 1u);
            meldeAlle(kollision::kollisionen(z));
        }
    }
}

} // namespace
} // namespace rosette

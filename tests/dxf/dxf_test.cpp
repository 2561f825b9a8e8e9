/*
 * Writes ring pieces of a rosette as DXF text, lets an external Python reader take it apart, and
 * compares the result with geometry computed directly. The helper lies makes the round trip: it
 * saves the text, runs the reader as a child process and sorts the printed lines into a Datei with
 * one Gelesen per block. The tests look up blocks by ring name and entities by layer, mostly
 * through at, which throws and so fails the test when an expected entry is absent.
 */
#include "dxf/dxf_schreiber.h"

#include "bogen/polygone.h"
#include "schnittteil/schablonenteil.h"
#include "stoffbedarf/stuecke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace rosette {
namespace {

// The outlines must come back within 0.01 mm.
constexpr double genauigkeit = 0.01;

// What ezdxf read of one block.
struct Gelesen {
    // Each outline is one flat list x0, y0, x1, y1 and so on, so n corners give 2n numbers.
    std::map<std::string, std::vector<std::vector<double>>> zuege; // per layer
    std::map<std::string, std::vector<std::vector<double>>> strecken;
    std::map<std::string, int> punkte;
    std::map<std::string, std::vector<std::string>> texte;
};

struct Datei {
    // Stays 0 if the reader prints no EINHEIT line, which fails the comparison with 4.
    int einheit = 0;
    std::map<std::string, Gelesen> bloecke;
    std::vector<std::string> eingefuegt;
};

std::vector<double> zahlen(std::istringstream& zeile) {
    std::vector<double> z;
    // Ends at the end of the line or at the first word that is no number.
    for (double x; zeile >> x;) {
        z.push_back(x);
    }
    return z;
}

// Runs the real reader on the file and parses what it prints.
Datei lies(const std::string& dxf) {
    // One file per test, as ctest runs them side by side.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name() + ".dxf";
    // Parameterised tests have slashes in both names, which would be taken for folders:
    // "Rosetten/AamaDatei" with "TeileKommenZurueck/D60" gives
    // Rosetten_AamaDatei_TeileKommenZurueck_D60.dxf.
    std::replace(name.begin(), name.end(), '/', '_');
    const auto pfad = std::filesystem::path(testing::TempDir()) / name;
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the reader starts.
    std::ofstream(pfad) << dxf;
    const std::string befehl =
        std::string(ROSETTE_PYTHON) + " " + ROSETTE_DXF_LESER + " " + pfad.string();
    std::unique_ptr<FILE, int (*)(FILE*)> aus(popen(befehl.c_str(), "r"), pclose);
    EXPECT_TRUE(aus);
    std::string text;
    char puffer[4096];
    while (aus && std::fgets(puffer, sizeof puffer, aus.get())) {
        text += puffer;
    }
    // pclose waits for the child to end, so this must come before the file is removed.
    aus.reset();
    std::filesystem::remove(pfad); // read once: nothing of the test stays in the shared folder
    Datei d;
    std::istringstream zeilen(text);
    // Points into the map, whose nodes stay put as more blocks are inserted. The reader has to
    // print a BLOCK line before the block's entities, since they go wherever this points.
    Gelesen* block = nullptr;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream z(zeile);
        std::string art, name;
        // The second word is the unit for EINHEIT, the block's name for BLOCK and EINFUEGUNG, and
        // the layer for the rest.
        z >> art >> name;
        if (art == "EINHEIT") {
            d.einheit = std::stoi(name);
        } else if (art == "EINFUEGUNG") {
            d.eingefuegt.push_back(name);
        } else if (art == "BLOCK") {
            block = &d.bloecke[name];
        } else if (art == "ZUG") {
            int geschlossen = 0;
            z >> geschlossen;
            EXPECT_EQ(geschlossen, 1) << zeile;
            block->zuege[name].push_back(zahlen(z));
        } else if (art == "STRECKE") {
            block->strecken[name].push_back(zahlen(z));
        } else if (art == "PUNKT") {
            ++block->punkte[name];
        } else if (art == "TEXT") {
            std::string rest;
            // Takes the rest of the line whole, as texts such as "Piece Name: Ring 1" contain
            // spaces.
            std::getline(z >> std::ws, rest);
            block->texte[name].push_back(rest);
        }
    }
    return d;
}

// The polygon in the file's millimetres, y up.
std::vector<double> inMillimetern(const Polygon& p) {
    std::vector<double> z;
    for (const Blattpunkt& q : p) {
        // Centimetres become millimetres and y changes sign: (1.5, 2) becomes 15, -20.
        z.push_back(q.x * 10);
        z.push_back(-q.y * 10);
    }
    return z;
}

// Compares number by number, so the outline must also start at the same corner and run the same
// way round.
void erwarteGleich(const std::vector<double>& gelesen, const std::vector<double>& soll) {
    ASSERT_EQ(gelesen.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(gelesen[i], soll[i], genauigkeit) << "Koordinate " << i;
    }
}

// The modulo closes the outline from its last corner to its first. An empty outline gives
// infinity.
double abstandZumZug(double x, double y, const std::vector<double>& zug) {
    double best = INFINITY;
    const std::size_t n = zug.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        best = std::min(best, abstandZurStrecke({x, y}, {zug[2 * i], zug[2 * i + 1]},
                                                {zug[2 * j], zug[2 * j + 1]}));
    }
    return best;
}

struct Fall {
    const char* name;
    Feldtexte felder;
    double nahtzugabe;
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

class AamaDatei : public testing::TestWithParam<Fall> {};

// The reader finds every ring as a block on the format's layers: its cutting line and sewing
// line as the sheets compute them, a turn point per corner, notches that start on the cutting
// line, a grainline along the fold, and its name and count.
TEST_P(AamaDatei, TeileKommenZurueck) {
    const Fall& f = GetParam();
    const Rosette r = std::get<Rosette>(rosetteAus(f.felder));
    std::vector<Stueck> stuecke;
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        for (const Stueck& s : stueckeDesRings(r, {}, ring)) {
            stuecke.push_back(s);
        }
    }
    Zuschnittoptionen optionen;
    // Must be the allowance given to stueckschnitt below, or the cutting lines would differ.
    optionen.nahtzugabe = f.nahtzugabe;
    const Datei d = lies(alsAamaDxf(aamateile(r, stuecke, optionen)));
    EXPECT_EQ(d.einheit, 4); // millimetres
    ASSERT_EQ(d.bloecke.size(), static_cast<std::size_t>(r.teilung.ringe));
    EXPECT_EQ(d.eingefuegt.size(), d.bloecke.size());
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        SCOPED_TRACE("Ring " + std::to_string(ring));
        const Gelesen& b = d.bloecke.at("Ring" + std::to_string(ring));
        const Polygon schnitt = stueckschnitt(r, ring, Stueckart::ganz, f.nahtzugabe).front();
        const Polygon naht = stuecknaht(r, ring, Stueckart::ganz);
        ASSERT_EQ(b.zuege.at("1").size(), 1u);
        erwarteGleich(b.zuege.at("1").front(), inMillimetern(schnitt));
        erwarteGleich(b.zuege.at("14").front(), inMillimetern(naht));
        EXPECT_EQ(b.punkte.at("2"), static_cast<int>(schnitt.size()));
        // A ring may have no notches, hence find instead of at; the loop then runs over an empty
        // list.
        const auto kerben = b.strecken.find("4");
        for (const auto& k :
             kerben == b.strecken.end() ? decltype(kerben->second){} : kerben->second) {
            EXPECT_LT(abstandZumZug(k[0], k[1], b.zuege.at("1").front()), genauigkeit);
            // The far end must lie deeper than the allowance: 0.75 cm asks for more than 7.5 mm
            // from the cutting line.
            EXPECT_GT(abstandZumZug(k[2], k[3], b.zuege.at("1").front()), 10 * f.nahtzugabe);
        }
        ASSERT_EQ(b.strecken.at("7").size(), 1u);
        const auto& faden = b.strecken.at("7").front();
        const double fx = (naht[3].x - naht[0].x) * 10, fy = -(naht[3].y - naht[0].y) * 10;
        const double kreuz = (faden[2] - faden[0]) * fy - (faden[3] - faden[1]) * fx;
        // The cross product divided by the fold's length is how far the grainline drifts sideways
        // over its own length, in millimetres.
        EXPECT_NEAR(kreuz / std::hypot(fx, fy), 0, genauigkeit); // parallel to the fold 1–4
        const auto& texte = b.texte.at("1");
        EXPECT_EQ(texte.at(0), "Piece Name: Ring " + std::to_string(ring));
        EXPECT_EQ(texte.at(1), "Quantity: " + std::to_string(6 * ring));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rosetten, AamaDatei,
    testing::Values(Fall{"D60", {"60", "3", "5", "15", "35", "35"}, 0.75},
                    Fall{"D200_ohneZugabe", {"200", "8", "10", "40", "30", "40"}, 0},
                    Fall{"D100_Zugabe2", {"100", "5", "3", "20", "20", "45"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Notches exist where rings meet: the inner rings carry them.
TEST(AamaDatei, InnereRingeHabenKerben) {
    // The test above accepts a block without layer 4, so this one is what fails if the notches
    // disappear.
    const Rosette r = std::get<Rosette>(rosetteAus({"60", "3", "5", "15", "35", "35"}));
    const Datei d = lies(alsAamaDxf(aamateile(r, stueckeDesRings(r, {}, 1), {})));
    EXPECT_FALSE(d.bloecke.at("Ring1").strecken.at("4").empty());
}

} // namespace
} // namespace rosette

#include "modell3d/obj_text.h"

#include "eingabe/ringteilung.h"
#include "messen.h"
#include "schablonen/nahtzeile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace rosette {
namespace {

using namespace messen;

// The model file as a reader sees it: its vertices, and each group's triangles as vertex
// numbers (from 0).
struct Gruppen {
    std::vector<std::string> zeilen;
    std::vector<Punkt3d> ecken; // as the file writes them: y up
    std::map<std::string, std::vector<std::array<std::size_t, 3>>> dreiecke;
};

Gruppen lies(const std::string& text) {
    Gruppen g;
    std::istringstream zeilen(text);
    std::string gruppe;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        g.zeilen.push_back(zeile);
        std::istringstream woerter(zeile);
        std::string art;
        woerter >> art;
        if (art == "v") {
            Punkt3d p;
            woerter >> p.x >> p.y >> p.z;
            g.ecken.push_back(p);
        } else if (art == "g") {
            woerter >> gruppe;
        } else if (art == "f") {
            std::array<std::size_t, 3> d{};
            woerter >> d[0] >> d[1] >> d[2];
            for (auto& n : d) {
                --n;
            }
            g.dreiecke[gruppe].push_back(d);
        }
    }
    return g;
}

std::string name(int ring, int segment, const char* art) {
    char text[64];
    std::snprintf(text, sizeof text, "ring%d-segment%02d-%s", ring, segment, art);
    return text;
}

// A face's four corners as vertex numbers, in the template's order. The file writes each
// face's triangles from corner 1: a tangential face strip by strip from the fold 1-4 to the
// edge 2-3, each strip as (lower, lower, upper) and (lower, upper, upper); a radial face as
// 1-4-5 and 1-5-6.
std::array<std::size_t, 4> ecken(const std::vector<std::array<std::size_t, 3>>& d, bool radial) {
    if (radial) {
        return {d[0][0], d[0][1], d[0][2], d[1][2]};
    }
    const auto& letzter = d[d.size() - 2];
    return {d[0][0], letzter[1], letzter[2], d[1][2]};
}

bool istKante(const std::vector<std::array<std::size_t, 3>>& dreiecke, std::size_t a,
              std::size_t b) {
    for (const auto& d : dreiecke) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t p = d[k];
            const std::size_t q = d[(k + 1) % 3];
            if ((p == a && q == b) || (p == b && q == a)) {
                return true;
            }
        }
    }
    return false;
}

const Eingabedaten faelle[] = {
    {60, 3, 5, 15, 35, 35},   {100, 10, 20, 75, 45, 45}, {15, 10, 1, 75, 15, 45},
    {60, 3.5, 5, 15, 35, 35}, {15, 10, 5, 15, 35, 35},
};

std::string fallname(const Eingabedaten& d) {
    std::ostringstream s;
    s << d.durchmesser << " " << d.anzahlRinge << " " << d.hoeheMitte << " " << d.hoeheRand << " "
      << d.winkelTang << " " << d.winkelRad;
    return s.str();
}

// No vertex twice; each fold shared by the segment's two faces and the neighbour's edge 2-3;
// each seam of the table an edge of the inner ring's face with the outer radial face's
// corners 5 and 6; ring 1's inner edges all one edge in the axis.
TEST(ObjZusammenhalt, EveryFoldAndSeamIsSharedByIndex) {
    for (const Eingabedaten& daten : faelle) {
        SCOPED_TRACE(fallname(daten));
        const Rosette r = berechneRosette(daten);
        const Gruppen g = lies(modellAlsObj(baueModell(r), {}, "r.mtl"));
        std::set<std::string> zeilen;
        for (const std::string& z : g.zeilen) {
            if (z.starts_with("v ")) {
                EXPECT_TRUE(zeilen.insert(z).second) << z;
            }
        }
        const auto e = [&](int ring, int segment, bool radial) {
            return ecken(g.dreiecke.at(name(ring, segment, radial ? "radial" : "tangential")),
                         radial);
        };
        std::size_t anzahl = 0;
        for (int i = 1; i <= r.teilung.ringe; ++i) {
            const int n = r.teilung.segmente[i];
            anzahl += 2 * static_cast<std::size_t>(n);
            for (int j = 1; j <= n; ++j) {
                const auto t = e(i, j, false);
                const auto rad = e(i, j, true);
                const auto vorher = e(i, j == 1 ? n : j - 1, false);
                EXPECT_EQ(t[0], rad[0]);
                EXPECT_EQ(t[3], rad[1]);
                EXPECT_EQ(t[1], vorher[0]) << "ring " << i << " segment " << j;
                EXPECT_EQ(t[2], vorher[3]) << "ring " << i << " segment " << j;
                if (i == 1) {
                    EXPECT_EQ(rad[2], e(1, 1, true)[2]);
                    EXPECT_EQ(rad[3], e(1, 1, true)[3]);
                }
            }
        }
        EXPECT_EQ(g.dreiecke.size(), anzahl);
        for (const Nahtzeile& z : r.nahtzeilen) {
            const auto rad = e(z.anzahlAussen / 6, z.segmentAussen, true);
            const auto& innen =
                g.dreiecke.at(name(z.anzahlInnen / 6, z.segmentInnen, "tangential"));
            EXPECT_TRUE(istKante(innen, rad[2], rad[3]))
                << "ring " << z.anzahlAussen / 6 << " segment " << z.segmentAussen;
        }
    }
}

double zahlNach(const std::string& text, const std::string& vorher) {
    const std::regex muster(vorher + " ([0-9]+),([0-9])");
    std::smatch treffer;
    EXPECT_TRUE(std::regex_search(text, treffer, muster)) << vorher;
    return treffer.size() < 3 ? NAN : std::stod(treffer[1].str() + "." + treffer[2].str());
}

// What the head says is what the file measures: the stretch of every face's six corner
// distances against its template, and the size, to the printed decimal.
TEST(ObjZusammenhalt, TheHeadStatesWhatTheFileMeasures) {
    for (const Eingabedaten& daten : faelle) {
        SCOPED_TRACE(fallname(daten));
        const Rosette r = berechneRosette(daten);
        const std::string text = modellAlsObj(baueModell(r), {}, "r.mtl");
        const Gruppen g = lies(text);
        double quadrate = 0;
        int anzahl = 0;
        double groesste = 0;
        std::string wo;
        for (const auto& [gruppe, dreiecke] : g.dreiecke) {
            const bool radial = gruppe.ends_with("radial");
            const auto n = ecken(dreiecke, radial);
            const int ring = std::stoi(gruppe.substr(4));
            const Schablone& s = r.schablonen[static_cast<std::size_t>(ring - 1)];
            const std::array<int, 4> nummern =
                radial ? std::array<int, 4>{1, 4, 5, 6} : std::array<int, 4>{1, 2, 3, 4};
            for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}}) {
                const double imRaum = laenge(g.ecken[n[static_cast<std::size_t>(a)]] -
                                             g.ecken[n[static_cast<std::size_t>(b)]]);
                const double d = imRaum / schablonenkante(s, nummern[static_cast<std::size_t>(a)],
                                                          nummern[static_cast<std::size_t>(b)]) -
                                 1;
                quadrate += d * d;
                ++anzahl;
                if (std::abs(d) > groesste) {
                    groesste = std::abs(d);
                    wo = "(Ring " + std::to_string(ring) + ", " +
                         (radial ? "radiale" : "tangentiale");
                }
            }
        }
        double radius = 0;
        double hoehe = 0;
        for (const Punkt3d& p : g.ecken) {
            radius = std::max(radius, std::hypot(p.x, p.z));
            hoehe = std::max(hoehe, p.y);
        }
        // A figure printed with one decimal, and the file's five decimals of the corners.
        constexpr double gerundet = 0.05 + 1e-3;
        EXPECT_NEAR(zahlNach(text, "Dehnung"), 100 * groesste, gerundet);
        EXPECT_NEAR(zahlNach(text, "Mittel"), 100 * std::sqrt(quadrate / anzahl), gerundet);
        EXPECT_NE(text.find(wo), std::string::npos) << wo;
        EXPECT_NEAR(zahlNach(text, "Durchmesser"), 2 * radius, gerundet);
        EXPECT_NEAR(zahlNach(text, "H\xC3\xB6he"), hoehe, gerundet);
    }
}

#ifdef ASSIMP_PROGRAMM
// A real reader of OBJ files takes the file whole: a mesh per face, every triangle, and the
// size the head states.
TEST(ObjZusammenhalt, AReaderOfObjFilesTakesItWhole) {
    const Rosette r = berechneRosette(Eingabedaten{100, 10, 20, 75, 45, 45});
    const Modell3d m = baueModell(r);
    const auto ordner = std::filesystem::temp_directory_path() / "rosette_objzusammenhalt";
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "r.obj") << modellAlsObj(m, {}, "r.mtl");
    std::ofstream(ordner / "r.mtl") << materialienAlsMtl(m, {});
    const std::string befehl =
        std::string(ASSIMP_PROGRAMM) + " info '" + (ordner / "r.obj").string() + "' 2>&1";
    FILE* leser = popen(befehl.c_str(), "r");
    ASSERT_NE(leser, nullptr);
    std::string ausgabe;
    for (char puffer[4096]; std::fgets(puffer, sizeof puffer, leser) != nullptr;) {
        ausgabe += puffer;
    }
    EXPECT_EQ(pclose(leser), 0) << ausgabe;
    std::filesystem::remove_all(ordner);
    std::size_t dreiecke = 0;
    for (const Flaeche3d& f : m.flaechen) {
        dreiecke += f.facetten.size();
    }
    EXPECT_NE(ausgabe.find("Meshes:             660\n"), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("Faces:              " + std::to_string(dreiecke) + "\n"),
              std::string::npos)
        << ausgabe;
    std::smatch treffer;
    ASSERT_TRUE(std::regex_search(
        ausgabe, treffer, std::regex("Maximum point +\\(([-0-9.]+) ([-0-9.]+) ([-0-9.]+)\\)")));
    EXPECT_NEAR(std::stod(treffer[2].str()), m.hoehe, 1e-4);
}
#endif

} // namespace
} // namespace rosette

// rosette-export --modell3d: the sewn rosette as a Wavefront OBJ file with its material file,
// read back as a 3D program would read it.
#include "eingabe/ringteilung.h"
#include "exportordner.h"
#include "schablonen/schablone.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rosette::test {
namespace {

const QStringList standard{"60", "03", "05", "15", "35", "35"};

using Ecke = std::array<double, 3>;

// What a reader of the two files takes from them: per object the area of its faces on the
// file's own coordinates, the materials the faces use and those the material file defines,
// with their diffuse colour.
struct Gelesen {
    std::string mtllib;
    std::vector<std::string> objekte;
    std::vector<double> flaechen; // per object
    std::map<std::string, int> benutzt;
    std::map<std::string, Ecke> materialien;
};

double vieleckflaeche(const std::vector<Ecke>& e) {
    Ecke summe{};
    for (std::size_t k = 1; k + 1 < e.size(); ++k) {
        const Ecke a{e[k][0] - e[0][0], e[k][1] - e[0][1], e[k][2] - e[0][2]};
        const Ecke b{e[k + 1][0] - e[0][0], e[k + 1][1] - e[0][1], e[k + 1][2] - e[0][2]};
        summe[0] += a[1] * b[2] - a[2] * b[1];
        summe[1] += a[2] * b[0] - a[0] * b[2];
        summe[2] += a[0] * b[1] - a[1] * b[0];
    }
    return std::hypot(summe[0], summe[1], summe[2]) / 2;
}

void leseObj(Gelesen& g, const QByteArray& text) {
    std::istringstream zeilen(text.toStdString());
    std::vector<Ecke> ecken;
    std::string material;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream w(zeile);
        std::string art;
        w >> art;
        if (art == "v") {
            Ecke e{};
            w >> e[0] >> e[1] >> e[2];
            ecken.push_back(e);
        } else if (art == "o") {
            g.objekte.emplace_back();
            w >> g.objekte.back();
            g.flaechen.push_back(0);
        } else if (art == "mtllib") {
            w >> g.mtllib;
        } else if (art == "usemtl") {
            w >> material;
        } else if (art == "f") {
            std::vector<Ecke> flaeche;
            for (std::size_t nummer = 0; w >> nummer;) {
                flaeche.push_back(ecken.at(nummer - 1));
            }
            g.flaechen.back() += vieleckflaeche(flaeche);
            ++g.benutzt[material];
        }
    }
}

void leseMtl(Gelesen& g, const QByteArray& text) {
    std::istringstream zeilen(text.toStdString());
    std::string name;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream w(zeile);
        std::string art;
        w >> art;
        if (art == "newmtl") {
            w >> name;
            g.materialien[name] = {};
        } else if (art == "Kd") {
            Ecke& kd = g.materialien[name];
            w >> kd[0] >> kd[1] >> kd[2];
        }
    }
}

// The model's departure from the templates for the default inputs, as the 3D core measures
// and states it: the tangential faces cannot follow both arcs exactly.
constexpr double abweichungStandard = 0.03;
// Kd is written with four decimals.
constexpr double vierStellen = 1e-4;

class Modellexport : public Exportordner {
protected:
    Gelesen lies(const QString& obj, const QString& mtl) const {
        Gelesen g;
        leseObj(g, datei(obj));
        leseMtl(g, datei(mtl));
        return g;
    }
};

// One object per ring, whose faces on the file's coordinates cover as much fabric as the ring's
// segments cut from their template; every face grey, the one material of the material file.
TEST_F(Modellexport, EinObjektJeRingMitDerFlaecheSeinerSchablonen) {
    const Programmlauf lauf = starte(QStringList{"--modell3d", "rosette.obj"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(dateien(), (QStringList{"rosette.mtl", "rosette.obj"}));
    const Gelesen g = lies("rosette.obj", "rosette.mtl");
    EXPECT_EQ(g.mtllib, "rosette.mtl");
    ASSERT_EQ(g.objekte, (std::vector<std::string>{"Ring_1", "Ring_2", "Ring_3"}));
    const Eingabedaten daten{};
    for (const Schablone& s : berechneSchablonen(daten, ringteilung(daten))) {
        SCOPED_TRACE(s.ring);
        const auto ecke = [&s](int k) { return s.ecke(k); };
        const auto dreieck = [&](int a, int b, int c) {
            return std::abs((ecke(b).x - ecke(a).x) * (ecke(c).y - ecke(a).y) -
                            (ecke(c).x - ecke(a).x) * (ecke(b).y - ecke(a).y)) /
                   2;
        };
        const double schablone =
            dreieck(1, 2, 3) + dreieck(1, 3, 4) + dreieck(1, 4, 5) + dreieck(1, 5, 6);
        const double ring = segmenteImRing(s.ring) * schablone;
        EXPECT_NEAR(g.flaechen[static_cast<std::size_t>(s.ring - 1)], ring,
                    abweichungStandard * ring);
    }
    EXPECT_EQ(g.materialien.size(), 1u);
    EXPECT_EQ(g.benutzt.size(), 1u);
    EXPECT_EQ(g.benutzt.begin()->first, "ungefaerbt");
    EXPECT_TRUE(g.materialien.count("ungefaerbt"));
}

// Ring 1 red, ring 3's radial faces blue in every second segment, the base of ring 2 linen:
// a material per fabric of the faces, named after it, in its colour; the linen, which only the
// base shows, is none.
TEST_F(Modellexport, DieStoffeDesEntwurfsAlsMaterialien) {
    QFile f(ordner.filePath("e.rosette"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"format": "rosette-entwurf", "version": 1,
 "eingaben": ["60", "03", "05", "15", "35", "35"],
 "stoffe": [{"name": "Rot", "farbe": "#c0392b"}, {"name": "Blau", "farbe": "#2980b9"},
            {"name": "Leinen", "farbe": "#f0e6d2"}],
 "faerbung": {"1": {"tangential": [0], "radial": [0]}, "2": {"grund": [2]},
              "3": {"radial": [1, null]}}})");
    f.close();
    const Programmlauf lauf = starte({"--entwurf", "e.rosette", "--modell3d", "m.obj"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const Gelesen g = lies("m.obj", "m.mtl");
    std::set<std::string> benutzt;
    for (const auto& [name, _] : g.benutzt) {
        benutzt.insert(name);
    }
    EXPECT_EQ(benutzt, (std::set<std::string>{"Blau", "Rot", "ungefaerbt"}));
    ASSERT_EQ(g.materialien.size(), 3u);
    const Ecke rot = g.materialien.at("Rot");
    EXPECT_NEAR(rot[0], 0xc0 / 255.0, vierStellen);
    EXPECT_NEAR(rot[1], 0x39 / 255.0, vierStellen);
    EXPECT_NEAR(rot[2], 0x2b / 255.0, vierStellen);
    EXPECT_TRUE(g.materialien.count("Blau"));
    EXPECT_TRUE(g.materialien.count("ungefaerbt"));
    EXPECT_FALSE(g.materialien.count("Leinen"));
}

// With the ending ".glb" the model is one binary glTF file, its materials inside it.
TEST_F(Modellexport, AlsGlbEineDateiMitDenStoffenDarin) {
    const Programmlauf lauf = starte(QStringList{"--modell3d", "rosette.GLB"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(dateien(), QStringList{"rosette.GLB"});
    QFile f(ordner.filePath("rosette.GLB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray kopf = f.read(12);
    EXPECT_EQ(kopf.left(4), QByteArray("glTF"));
    EXPECT_EQ(static_cast<unsigned char>(kopf[4]), 2u) << "version 2";
    EXPECT_EQ(f.size(), static_cast<qint64>(static_cast<unsigned char>(kopf[8]) |
                                            static_cast<unsigned char>(kopf[9]) << 8 |
                                            static_cast<unsigned char>(kopf[10]) << 16))
        << "the length the head states";
}

// A model that cannot be written is told in German and ends with status 1, and nothing of it
// is left; the other outputs are written all the same. Without ".obj" or ".glb" the call is
// refused.
TEST_F(Modellexport, EinNichtSchreibbaresModellUndEineFalscheEndung) {
    const Programmlauf lauf =
        starte(QStringList{"--modell3d", "fehlt/r.obj", "--bericht", "r.txt"} + standard);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler.toStdString(),
              "Die Datei „fehlt/r.mtl“ konnte nicht geschrieben werden: Der Ordner existiert "
              "nicht. Das 3D-Modell „fehlt/r.obj“ ist darum nicht geschrieben worden; eine frühere "
              "Fassung bleibt, wie sie war.\n");
    EXPECT_EQ(dateien(), QStringList{"r.txt"});

    const Programmlauf endung = starte(QStringList{"--modell3d", "r.stl"} + standard);
    EXPECT_EQ(endung.status, 2);
    EXPECT_TRUE(endung.fehler.startsWith("rosette-export: Das 3D-Modell „r.stl“ braucht die "
                                         "Endung .obj oder .glb."))
        << endung.fehler.toStdString();
    EXPECT_EQ(dateien(), QStringList{"r.txt"});
}

} // namespace
} // namespace rosette::test

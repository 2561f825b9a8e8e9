#include "modell3d/modelldatei.h"

#include "modell3d/entwurfsstoffe.h"
#include "modell3d/modellname.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rosette {
namespace {

// Keeps what is written, in order, and refuses the paths it is told to.
class Ablage final : public Dateischreiber {
public:
    std::optional<Schreibfehler> schreibe(const std::string& pfad,
                                          std::string_view inhalt) override {
        if (pfad == verweigert) {
            return Schreibfehler{"nicht " + pfad};
        }
        geschrieben.emplace_back(pfad, std::string(inhalt));
        return std::nullopt;
    }
    std::string verweigert;
    std::vector<std::pair<std::string, std::string>> geschrieben;
};

std::vector<std::string> zeilenMit(const std::string& text, const std::string& anfang) {
    std::vector<std::string> zeilen;
    std::istringstream lesen(text);
    for (std::string zeile; std::getline(lesen, zeile);) {
        if (zeile.rfind(anfang, 0) == 0) {
            zeilen.push_back(zeile.substr(anfang.size()));
        }
    }
    return zeilen;
}

TEST(Modellname, TheMaterialFileBesideTheModelFile) {
    const struct {
        const char* obj;
        const char* mtl;
        bool endung;
    } faelle[] = {
        {"r.obj", "r.mtl", true},
        {"R.OBJ", "R.mtl", true},
        {"ordner.v2/rosette.Obj", "ordner.v2/rosette.mtl", true},
        {"r", "r.mtl", false},
        {"r.obj.txt", "r.obj.txt.mtl", false},
        {".obj", ".obj.mtl", false},
        // A blank ends the name after "mtllib" for most readers: the material file has none.
        {"Rosette Stern.obj", "Rosette_Stern.mtl", true},
        {"mein Ordner/Stern\tneu.obj", "mein Ordner/Stern_neu.mtl", true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.obj);
        EXPECT_EQ(materialdatei(fall.obj), fall.mtl);
        EXPECT_EQ(hatObjEndung(fall.obj), fall.endung);
    }
}

const std::vector<Stoff> palette = {{"Rot", {200, 30, 30}, std::nullopt},
                                    {"Leinen", {240, 230, 210}, std::nullopt},
                                    {"Blau", {20, 40, 160}, std::nullopt}};

// The material file goes first, the model file names it by its name alone and uses only the
// fabrics of its faces: one that colours only the base, which the view shows and the model
// has not, is no material of it.
TEST(Modelldatei, MaterialsFirstNamedByTheModelOnlyThoseOfItsFaces) {
    const Rosette r = berechneRosette(Eingabedaten{});
    Faerbung faerbung;
    faerbung[1][Flaechenart::tangential] = {2};
    faerbung[2][Flaechenart::grund] = {1};
    Ablage ablage;
    const Modelldateien dateien =
        modelldateien("ordner/rosette.obj", baueModell(r), flaechenstoffe(r, palette, faerbung));
    ASSERT_FALSE(speichereModell(ablage, dateien));
    ASSERT_EQ(ablage.geschrieben.size(), 2u);
    EXPECT_EQ(ablage.geschrieben[0].first, "ordner/rosette.mtl");
    EXPECT_EQ(ablage.geschrieben[1].first, "ordner/rosette.obj");
    const std::string& mtl = ablage.geschrieben[0].second;
    const std::string& obj = ablage.geschrieben[1].second;
    EXPECT_EQ(zeilenMit(obj, "mtllib "), std::vector<std::string>{"rosette.mtl"});
    EXPECT_EQ(zeilenMit(mtl, "newmtl "), (std::vector<std::string>{"Blau", "ungefaerbt"}));
    EXPECT_EQ(zeilenMit(obj, "o "), (std::vector<std::string>{"Ring_1", "Ring_2", "Ring_3"}));
}

// The model file names its material file on one "mtllib" line, where a blank would part two
// names: a model saved under a name with blanks still names one file, the one written.
TEST(Modelldatei, MtllibNenntEineDateiOhneLeerzeichen) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Modelldateien dateien = modelldateien("mein Ordner/Rosette Stern.obj", baueModell(r), {});
    EXPECT_EQ(dateien.mtlPfad, "mein Ordner/Rosette_Stern.mtl");
    EXPECT_EQ(zeilenMit(dateien.obj, "mtllib "), std::vector<std::string>{"Rosette_Stern.mtl"});
}

// A material file that cannot be written stops the model file, which would name it.
TEST(Modelldatei, NoModelFileWithoutItsMaterials) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Modelldateien dateien = modelldateien("r.obj", baueModell(r), {});
    Ablage ablage;
    ablage.verweigert = "r.mtl";
    const auto fehler = speichereModell(ablage, dateien);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->meldung, "nicht r.mtl Das 3D-Modell „r.obj“ ist darum nicht geschrieben "
                               "worden; eine frühere Fassung bleibt, wie sie war.");
    EXPECT_TRUE(ablage.geschrieben.empty());
    ablage.verweigert = "r.obj";
    EXPECT_EQ(speichereModell(ablage, dateien)->meldung, "nicht r.obj");
}

} // namespace
} // namespace rosette

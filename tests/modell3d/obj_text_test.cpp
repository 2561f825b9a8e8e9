/*
 * Checks the text written for the OBJ model file and its material file by reading it back and
 * comparing it with the model, the templates and expected names. The tests build a Modell3d from
 * input data, pair it with a Flaechenstoffe that maps faces to material indices, and pass both to
 * the writers. leseObj turns the model text into an Objdatei, and neueMaterialien lists what the
 * material text defines. One test switches the process-wide locale and has to put it back before
 * its checks.
 */
#include "modell3d/obj_text.h"

#include "eingabe/ringteilung.h"
#include "messen.h"
#include "schablonen/schablone.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <regex>
#include <set>
#include <sstream>

namespace rosette {
namespace {

using namespace messen;

// What a reader of the two files sees: objects with their faces, the materials they use and
// the materials the material file defines.
struct Objdatei {
    std::vector<Punkt3d> ecken;
    std::vector<std::string> objekte;
    std::vector<std::vector<std::vector<Punkt3d>>> flaechen; // per object, per face: corners
    std::set<std::string> benutzt;
    std::string mtllib;
};

// Reads line by line and picks the action from the first word; lines of other kinds are skipped.
// It expects an "o" line before the first "f" line, since a face goes to the last object opened,
// and a face's vertices before the face itself.
Objdatei leseObj(const std::string& text) {
    Objdatei datei;
    std::istringstream zeilen(text);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        std::istringstream woerter(zeile);
        std::string art;
        woerter >> art;
        if (art == "v") {
            Punkt3d p;
            woerter >> p.x >> p.y >> p.z;
            datei.ecken.push_back(p);
        } else if (art == "o") {
            datei.objekte.emplace_back();
            woerter >> datei.objekte.back();
            datei.flaechen.emplace_back();
        } else if (art == "usemtl") {
            std::string name;
            woerter >> name;
            datei.benutzt.insert(name);
        } else if (art == "mtllib") {
            woerter >> datei.mtllib;
        } else if (art == "f") {
            std::vector<Punkt3d> ecken;
            for (std::size_t nummer = 0; woerter >> nummer;) {
                // Face numbers count from 1 through the whole file, not per object, so number 1 is
                // ecken[0]. A number beyond the vertices read so far makes at() throw, and so does
                // 0, which wraps around to the largest index.
                ecken.push_back(datei.ecken.at(nummer - 1));
            }
            datei.flaechen.back().push_back(ecken);
        }
    }
    return datei;
}

std::vector<std::string> neueMaterialien(const std::string& mtl) {
    std::vector<std::string> namen;
    std::istringstream zeilen(mtl);
    std::string art;
    std::string name;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream woerter(zeile);
        // Both words must be read before art is compared, so a blank or one-word line cannot match
        // on values left from an earlier line. Order and duplicates are kept, unlike in
        // Objdatei::benutzt.
        if (woerter >> art >> name && art == "newmtl") {
            namen.push_back(name);
        }
    }
    return namen;
}

// Coordinates are written with five decimals.
constexpr double fuenfStellen = 1e-5;

Flaechenstoffe dreiStoffe() {
    Flaechenstoffe f;
    f.materialien = {{"Rot", {200, 30, 30}}, {"Grün hell", {120, 220, 120}}, {"Blau", {0, 0, 255}}};
    // The key is ring, segment and kind of face, the value an index into materialien. Only three
    // faces get a fabric, so the rest of the model falls to "ungefaerbt".
    f.zuordnung[{1, 1, Flaechenart::tangential}] = 0;
    f.zuordnung[{1, 2, Flaechenart::radial}] = 1;
    f.zuordnung[{2, 3, Flaechenart::tangential}] = 2;
    return f;
}

TEST(ObjText, OneObjectPerRingAndTheMaterialsItUses) {
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{}));
    const Flaechenstoffe faerbung = dreiStoffe();
    const Objdatei obj = leseObj(modellAlsObj(modell, faerbung, "rosette.mtl"));
    EXPECT_EQ(obj.mtllib, "rosette.mtl");
    EXPECT_EQ(obj.objekte, (std::vector<std::string>{"Ring_1", "Ring_2", "Ring_3"}));
    EXPECT_EQ(obj.benutzt, (std::set<std::string>{"Rot", "Gruen_hell", "Blau", "ungefaerbt"}));
    const std::vector<std::string> definiert = neueMaterialien(materialienAlsMtl(modell, faerbung));
    EXPECT_EQ(definiert, (std::vector<std::string>{"Rot", "Gruen_hell", "Blau", "ungefaerbt"}));
}

TEST(ObjText, NoGreyMaterialWhenEveryFaceHasAFabric) {
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{}));
    Flaechenstoffe faerbung;
    faerbung.materialien = {{"Rot", {255, 0, 0}}};
    for (const Flaeche3d& f : modell.flaechen) {
        // One face left out here would bring "ungefaerbt" back into both files.
        faerbung.zuordnung[{f.ring, f.segment, f.art}] = 0;
    }
    EXPECT_EQ(neueMaterialien(materialienAlsMtl(modell, faerbung)),
              std::vector<std::string>{"Rot"});
    EXPECT_EQ(leseObj(modellAlsObj(modell, faerbung, "x.mtl")).benutzt,
              std::set<std::string>{"Rot"});
}

TEST(ObjText, TheFilesAreasAreTheModelsAndUpPointsUp) {
    for (const Eingabedaten& daten : {Eingabedaten{}, Eingabedaten{500, 10, 20, 75, 45, 45}}) {
        SCOPED_TRACE("D " + std::to_string(daten.durchmesser));
        const Modell3d modell = baueModell(berechneRosette(daten));
        const Objdatei obj = leseObj(modellAlsObj(modell, Flaechenstoffe{}, "r.mtl"));
        const std::vector<Schablone> schablonen = berechneSchablonen(daten, ringteilung(daten));
        ASSERT_EQ(obj.flaechen.size(), schablonen.size());
        double hoechste = 0;
        for (const Flaeche3d& f : modell.flaechen) {
            for (const auto& kette : f.rand) {
                for (const Punkt3d& p : kette) {
                    // The model's height is z, while the file has y up, so the highest z bounds
                    // every y read back below.
                    hoechste = std::max(hoechste, p.z);
                }
            }
        }
        for (const Schablone& s : schablonen) {
            double imModell = 0;
            for (const Flaeche3d& f : modell.flaechen) {
                imModell += f.ring == s.ring ? flaeche(f) : 0;
            }
            double inDatei = 0;
            // Objects stand in ring order, so ring 1 is at index 0.
            for (const auto& ecken : obj.flaechen[static_cast<std::size_t>(s.ring - 1)]) {
                inDatei += vieleckflaeche(ecken);
                for (const Punkt3d& p : ecken) {
                    EXPECT_GE(p.y, 0);
                    EXPECT_LE(p.y, hoechste + fuenfStellen);
                }
            }
            EXPECT_NEAR(inDatei, imModell, 1e-6 * imModell) << "ring " << s.ring;
            // The model's departure from the templates for these inputs (see modell3d_test).
            const double schablonen =
                6 * s.ring *
                (schablonenflaeche(s, {1, 2, 3, 4}) + schablonenflaeche(s, {1, 4, 5, 6}));
            // Ring i has 6 * i segments, each with a tangential face 1-2-3-4 and a radial face
            // 1-4-5-6: ring 2 counts 12 of both.
            EXPECT_NEAR(inDatei, schablonen, 0.08 * schablonen) << "ring " << s.ring;
        }
    }
}

TEST(ObjText, MaterialNamesAreWhatObjNamesAllowAndNeverTwice) {
    Flaechenstoffe f;
    for (const char* name : {"Grün hell", "Grün hell", "", "Blau/Weiß", "Öl-Tuch 2.0", "ungefaerbt",
                             "\xE2\x98\x85 Stern", "Rosé", "Crêpe Écru"}) {
        f.materialien.push_back({name, {0, 0, 0}});
    }
    // Nine fabrics give ten names: the last is for faces without a fabric, and becomes
    // "ungefaerbt_2" because a fabric already holds the plain name. The star is three bytes but
    // one character, so it gives one underscore and the blank after it the second. An empty name
    // becomes "Stoff".
    EXPECT_EQ(materialnamen(f),
              (std::vector<std::string>{"Gruen_hell", "Gruen_hell_2", "Stoff", "Blau_Weiss",
                                        "Oel-Tuch_2.0", "ungefaerbt", "__Stern", "Rose",
                                        "Crepe_Ecru", "ungefaerbt_2"}));
}

TEST(ObjText, DiffuseColourFromTheFabric) {
    Flaechenstoffe f;
    // Hex 80 is 128, and 128 / 255 gives 0.5020 at four decimals. No face is assigned this fabric,
    // so the test also requires unused fabrics to be defined.
    f.materialien = {{"Orange", *farbeAusHex("#FF8000")}};
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{}));
    EXPECT_NE(
        materialienAlsMtl(modell, f).find("newmtl Orange\nKa 0 0 0\nKd 1.0000 0.5020 0.0000\n"),
        std::string::npos);
}

// A decimal comma, as a German locale would have it.
struct Komma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ObjText, NumbersDoNotFollowTheMachinesLocale) {
    // The locale object takes ownership of the new facet. Streams follow this C++ locale, but
    // printf-style functions follow the C locale, which is therefore set separately below.
    const std::locale vorher = std::locale::global(std::locale(std::locale::classic(), new Komma));
    const char* cVorher = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string the pointer refers to.
    const std::string cGemerkt = cVorher != nullptr ? cVorher : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where the machine has it
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{}));
    const std::string obj = modellAlsObj(modell, Flaechenstoffe{}, "r.mtl");
    const std::string mtl = materialienAlsMtl(modell, Flaechenstoffe{});
    // Both locales are restored before any check, so that a failing one cannot leave the comma to
    // later tests.
    std::setlocale(LC_NUMERIC, cGemerkt.c_str());
    std::locale::global(vorher);
    // The head's comments are German text for the reader, with its decimal comma whatever the
    // locale; the data lines are for programs.
    const std::regex dezimalkomma("[0-9],[0-9]");
    for (const std::string* text : {&obj, &mtl}) {
        std::istringstream zeilen(*text);
        for (std::string zeile; std::getline(zeilen, zeile);) {
            if (!zeile.starts_with("#")) {
                EXPECT_FALSE(std::regex_search(zeile, dezimalkomma)) << zeile;
            }
        }
    }
    // The text written under the comma locale must equal the one written now, head comments
    // included.
    EXPECT_EQ(obj, modellAlsObj(modell, Flaechenstoffe{}, "r.mtl"));
}

TEST(Farbe, UncolouredAndUnknownIndicesAreGrey) {
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{}));
    Flaechenstoffe f;
    f.materialien = {{"Rot", {255, 0, 0}}};
    f.zuordnung[{1, 1, Flaechenart::tangential}] = 0;
    // Index 7 lies past the single material, and the face must then come out grey, just like one
    // with no entry.
    f.zuordnung[{1, 1, Flaechenart::radial}] = 7;
    EXPECT_EQ(farbeVon(f, modell.flaechen[0]), (Farbe{255, 0, 0}));
    EXPECT_EQ(farbeVon(f, modell.flaechen[1]), ungefaerbtesGrau);
    EXPECT_EQ(farbeVon(f, modell.flaechen[2]), ungefaerbtesGrau);
}

} // namespace
} // namespace rosette

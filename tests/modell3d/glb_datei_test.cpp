/*
 * Writes a model as GLB and reads the bytes back with tinygltf, so that names, counts, colours and
 * size are judged by a parser other than the writer. zweiStoffe supplies a colouring that leaves
 * part of the model without fabric, and lies turns the bytes into a tinygltf model, recording load
 * errors as test failures. Where ASSIMP_PROGRAMM is defined, a second test hands the bytes to that
 * program through a temporary file.
 */
#include "modell3d/glb_datei.h"

#include "entwurf/faerbungsbild.h"
#include "modell3d/obj_text.h"
#include "stuetze/obj_lesen.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace rosette {
namespace {

// Faces outside ring 2 get no entry, so they must come out as "ungefaerbt". The umlaut and the
// space in the second name make the writer's conversion to "Gruen_hell" visible.
Flaechenstoffe zweiStoffe(const Modell3d& modell) {
    Flaechenstoffe f;
    f.materialien = {{"Rot", {200, 30, 30}}, {"Grün hell", {120, 220, 120}}};
    for (const Flaeche3d& fl : modell.flaechen) {
        if (fl.ring == 2) {
            f.zuordnung[{fl.ring, fl.segment, fl.art}] = fl.art == Flaechenart::radial ? 0 : 1;
        }
    }
    return f;
}

tinygltf::Model lies(const std::string& glb) {
    tinygltf::Model m;
    tinygltf::TinyGLTF leser;
    std::string fehler;
    std::string warnung;
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the caller's check
    // of the mesh count ends the test after a failed load.
    EXPECT_TRUE(leser.LoadBinaryFromMemory(&m, &fehler, &warnung,
                                           reinterpret_cast<const unsigned char*>(glb.data()),
                                           static_cast<unsigned int>(glb.size())))
        << fehler;
    EXPECT_EQ(fehler, "");
    return m;
}

// A reader of glTF takes the file: a named mesh per face, as many corners as the OBJ has
// (every corner once), each fabric a material of its colour, and the model's size in metres.
TEST(GlbDatei, AReaderTakesEveryFaceWithItsFabric) {
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{}));
    const Flaechenstoffe stoffe = zweiStoffe(modell);
    const std::string glb = modellAlsGlb(modell, stoffe);
    ASSERT_GE(glb.size(), 12u);
    EXPECT_EQ(glb.substr(0, 4), "glTF");
    const tinygltf::Model m = lies(glb);
    // Mesh k is taken to be face k below, so a differing count must stop the test before the loop
    // indexes by it.
    ASSERT_EQ(m.meshes.size(), modell.flaechen.size());
    std::set<std::string> namen;
    for (std::size_t k = 0; k < m.meshes.size(); ++k) {
        const Flaeche3d& f = modell.flaechen[k];
        EXPECT_EQ(m.meshes[k].name, flaechenname({f.ring, f.segment, f.art}));
        namen.insert(m.nodes[k].name);
        const tinygltf::Primitive& p = m.meshes[k].primitives.at(0);
        const std::string& material = m.materials.at(static_cast<std::size_t>(p.material)).name;
        EXPECT_EQ(material, f.ring != 2                    ? "ungefaerbt"
                            : f.art == Flaechenart::radial ? "Rot"
                                                           : "Gruen_hell");
        // Three indices per facet hold only while each facet is a triangle; a quad would need six.
        EXPECT_EQ(m.accessors.at(static_cast<std::size_t>(p.indices)).count, 3 * f.facetten.size());
    }
    EXPECT_EQ(namen.size(), modell.flaechen.size());
    const tinygltf::Accessor& lagen = m.accessors.at(0);
    EXPECT_EQ(lagen.count, objlesen::leseObj(modellAlsObj(modell, stoffe, "r.mtl")).ecken.size());
    // In glTF y points up and lengths are metres, so component 1 of the bounds is the height: 15
    // cm gives 0.15.
    EXPECT_NEAR(lagen.maxValues.at(1), modell.hoehe / 100, 1e-6);
    EXPECT_NEAR(lagen.minValues.at(1), 0, 1e-6);
    const std::vector<double>& rot = m.materials.at(0).pbrMetallicRoughness.baseColorFactor;
    // glTF wants linear colour factors, so the sRGB value 200 becomes about 0.578, not 200 / 255 =
    // 0.784.
    EXPECT_NEAR(rot.at(0), std::pow((200 / 255.0 + 0.055) / 1.055, 2.4), 1e-9) << "linear";
    EXPECT_TRUE(m.materials.at(0).doubleSided);
    EXPECT_EQ(m.asset.extras.Get("dehnung").Get<std::string>(), dehnungszeile(modell.dehnung));
}

#ifdef ASSIMP_PROGRAMM
// A second reader, of many formats, takes the file whole as well.
TEST(GlbDatei, AssimpTakesItWhole) {
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{100, 10, 20, 75, 45, 45}));
    const auto datei = std::filesystem::temp_directory_path() / "rosette_glb_test.glb";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program opens it.
    std::ofstream(datei, std::ios::binary) << modellAlsGlb(modell, {});
    FILE* leser =
        popen((std::string(ASSIMP_PROGRAMM) + " info '" + datei.string() + "' 2>&1").c_str(), "r");
    ASSERT_NE(leser, nullptr);
    std::string ausgabe;
    // Reads to the end of the output before pclose, whose result is the program's exit status.
    for (char puffer[4096]; std::fgets(puffer, sizeof puffer, leser) != nullptr;) {
        ausgabe += puffer;
    }
    EXPECT_EQ(pclose(leser), 0) << ausgabe;
    std::filesystem::remove(datei);
    // 660 is a tangential and a radial face for each of 330 segments.
    EXPECT_NE(ausgabe.find("Meshes:             660\n"), std::string::npos) << ausgabe;
}
#endif

} // namespace
} // namespace rosette

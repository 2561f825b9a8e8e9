/*
 * Builds a glTF scene in memory and returns it as the bytes of a binary file. All faces share one
 * list of corners, while each has its own stretch of one common index list, reached through its
 * own accessor, mesh and node. The corners are complete only after the last face, so their
 * accessor is put in front afterwards and the faces' references move up by one. The buffer and its
 * two views are filled last, in the order the accessors already assume.
 */
#include "glb_datei.h"

#include "entwurf/faerbungsbild.h"
#include "modell3d/obj_text.h"

#include <tiny_gltf.h>

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace rosette {

namespace {

// glTF counts in metres; the model in centimetres.
constexpr double meterJeZentimeter = 0.01;

// A fabric's colour as glTF wants it: linear light, not the sRGB the palette shows.
double linear(int kanal) {
    // The sRGB curve undone: a channel of 128 is 0.502 of full scale and comes out as about 0.216
    // in linear light. Near black the curve is a straight line, hence the two cases.
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

tinygltf::Material material(const std::string& name, const Farbe& farbe) {
    tinygltf::Material m;
    m.name = name;
    m.pbrMetallicRoughness.baseColorFactor = {linear(farbe.rot), linear(farbe.gruen),
                                              linear(farbe.blau), 1.0};
    // Set explicitly because glTF takes a material without this factor as fully metallic.
    m.pbrMetallicRoughness.metallicFactor = 0;
    m.pbrMetallicRoughness.roughnessFactor = 1;
    m.doubleSided = true; // fabric shows from both sides
    return m;
}

using Eckpunkt = std::array<float, 3>;

// Every corner once, as the file stores it: (x, z, -y) in metres, the quarter turn that keeps
// every face's winding and puts y up.
class Ecken {
public:
    std::uint32_t nummer(const Punkt3d& p) {
        // The corner (1, 2, 3) cm becomes (0.01, 0.03, -0.02) m. Rounding to float comes before
        // the lookup, so corners that differ by less than a float can hold share one vertex.
        const Eckpunkt e{static_cast<float>(p.x * meterJeZentimeter),
                         static_cast<float>(p.z * meterJeZentimeter),
                         static_cast<float>(-p.y * meterJeZentimeter)};
        // The count before insertion is the number a new corner gets; for a known corner
        // try_emplace leaves the entry alone and its old number is returned.
        const auto [eintrag, neu] =
            nummern_.try_emplace(e, static_cast<std::uint32_t>(punkte_.size()));
        if (neu) {
            punkte_.push_back(e);
        }
        return eintrag->second;
    }
    const std::vector<Eckpunkt>& punkte() const { return punkte_; }

private:
    std::map<Eckpunkt, std::uint32_t> nummern_;
    std::vector<Eckpunkt> punkte_;
};

// `laenge` counts bytes, not elements.
void haengeAn(std::vector<unsigned char>& daten, const void* quelle, std::size_t laenge) {
    const auto* b = static_cast<const unsigned char*>(quelle);
    daten.insert(daten.end(), b, b + laenge);
}

// The positions' accessor, with the bounds glTF requires of it.
tinygltf::Accessor positionen(const std::vector<Eckpunkt>& punkte) {
    tinygltf::Accessor a;
    // Views are named by number before they exist: 0 is the corners, 1 the indices. The pushes at
    // the end of modellAlsGlb() must keep that order.
    a.bufferView = 0;
    a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    a.type = TINYGLTF_TYPE_VEC3;
    a.count = punkte.size();
    // Starting from the opposite infinities lets the first corner set both bounds.
    a.minValues = {INFINITY, INFINITY, INFINITY};
    a.maxValues = {-INFINITY, -INFINITY, -INFINITY};
    for (const Eckpunkt& p : punkte) {
        for (std::size_t k = 0; k < 3; ++k) {
            a.minValues[k] = std::min(a.minValues[k], static_cast<double>(p[k]));
            a.maxValues[k] = std::max(a.maxValues[k], static_cast<double>(p[k]));
        }
    }
    return a;
}

tinygltf::BufferView sicht(std::size_t anfang, std::size_t laenge, int ziel) {
    tinygltf::BufferView v;
    v.buffer = 0;
    v.byteOffset = anfang;
    v.byteLength = laenge;
    v.target = ziel;
    return v;
}

} // namespace

std::string modellAlsGlb(const Modell3d& modell, const Flaechenstoffe& faerbung) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.asset.generator = "Rosette";
    const std::vector<std::string> namen = materialnamen(faerbung);
    for (std::size_t k = 0; k < faerbung.materialien.size(); ++k) {
        m.materials.push_back(material(namen[k], faerbung.materialien[k].farbe));
    }
    // The grey goes last. The faces find it as namen.size() - 1, which relies on materialnamen()
    // giving one name more than there are fabrics.
    m.materials.push_back(material(namen.back(), ungefaerbtesGrau));

    Ecken ecken;
    std::vector<std::uint32_t> indizes;
    tinygltf::Scene szene;
    for (const Flaeche3d& f : modell.flaechen) {
        const std::size_t erster = indizes.size();
        for (const Facette& facette : f.facetten) {
            // Corners 0, 1, 2, 3 give the triangles 0-1-2 and 0-2-3, both wound like the facet;
            // three corners give just one.
            for (int k = 1; k + 1 < facette.anzahl; ++k) { // a fan, for four corners too
                for (int e : {0, k, k + 1}) {
                    indizes.push_back(ecken.nummer(facette.ecken[static_cast<std::size_t>(e)]));
                }
            }
        }
        tinygltf::Accessor a;
        a.bufferView = 1;
        // The offset is in bytes within the index view: a face whose first index is number 12
        // starts at byte 48.
        a.byteOffset = erster * sizeof(std::uint32_t);
        a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        a.type = TINYGLTF_TYPE_SCALAR;
        a.count = indizes.size() - erster;
        m.accessors.push_back(a);

        tinygltf::Primitive p;
        p.attributes["POSITION"] = 0;
        // Counted without the corners' accessor, so one too low until the loop after the faces
        // corrects it.
        p.indices = static_cast<int>(m.accessors.size()) - 1;
        p.material = static_cast<int>(materialVon(faerbung, f).value_or(namen.size() - 1));
        p.mode = TINYGLTF_MODE_TRIANGLES;
        tinygltf::Mesh mesh;
        mesh.name = flaechenname({f.ring, f.segment, f.art});
        mesh.primitives.push_back(p);
        m.meshes.push_back(mesh);
        tinygltf::Node knoten;
        knoten.name = mesh.name;
        knoten.mesh = static_cast<int>(m.meshes.size()) - 1;
        m.nodes.push_back(knoten);
        szene.nodes.push_back(static_cast<int>(m.nodes.size()) - 1);
    }
    // Put in front so that POSITION = 0 holds for every mesh; the faces' accessors 0, 1, 2 thereby
    // become 1, 2, 3.
    m.accessors.insert(m.accessors.begin(), positionen(ecken.punkte()));
    for (tinygltf::Mesh& mesh : m.meshes) { // the positions' accessor came first
        ++mesh.primitives.front().indices;
    }

    tinygltf::Buffer puffer;
    haengeAn(puffer.data, ecken.punkte().data(), ecken.punkte().size() * sizeof(Eckpunkt));
    // A corner takes 12 bytes, so the indices begin at a multiple of four, the alignment glTF asks
    // for 32-bit values, without padding.
    const std::size_t indexanfang = puffer.data.size();
    haengeAn(puffer.data, indizes.data(), indizes.size() * sizeof(std::uint32_t));
    m.buffers.push_back(std::move(puffer));
    m.bufferViews.push_back(sicht(0, indexanfang, TINYGLTF_TARGET_ARRAY_BUFFER));
    m.bufferViews.push_back(sicht(indexanfang, indizes.size() * sizeof(std::uint32_t),
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER));
    m.scenes.push_back(szene);
    m.defaultScene = 0;

    tinygltf::Value::Object angaben;
    angaben["dehnung"] = tinygltf::Value(dehnungszeile(modell.dehnung));
    angaben["fertig"] = tinygltf::Value(fertigmasszeile(fertigmass(modell)));
    m.asset.extras = tinygltf::Value(angaben);

    std::ostringstream aus;
    tinygltf::TinyGLTF schreiber;
    // The two flags stand for no pretty printing and for the binary container instead of JSON
    // text.
    schreiber.WriteGltfSceneToStream(&m, aus, false, true);
    return aus.str();
}

} // namespace rosette

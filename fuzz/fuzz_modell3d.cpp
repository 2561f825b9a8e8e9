// Six field texts from the fuzzer's bytes (feldtexteAusBytes), and a colouring and fabric names
// from its last bytes, through the sewn 3D model and its two files: every accepted rosette
// gives one object per ring, pieces of three or four finite corners, faces that name only
// vertices the file has, materials that the material file defines, and one material file
// named without a blank.
#include "feldtexte_aus_bytes.h"
#include "modell3d/entwurfsstoffe.h"
#include "modell3d/modelldatei.h"
#include "modell3d/obj_text.h"
#include "rosette/rosette.h"
#include "verlange.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace rosette::fuzz {

namespace {

// A single NaN or infinite coordinate makes the whole point fail.
bool endlich(const Punkt3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Names that OBJ cannot take as they are, and one of the fuzzer's own bytes.
std::vector<Stoff> palette(const std::uint8_t* daten, std::size_t groesse) {
    // Inputs shorter than 12 bytes give all they have, and an empty input gives an empty name;
    // without the minimum the start would lie before the buffer. The bytes go in unfiltered, so
    // the name can hold blanks, line breaks or zero bytes.
    const std::size_t eigene = std::min<std::size_t>(groesse, 12);
    std::string name(reinterpret_cast<const char*>(daten + groesse - eigene), eigene);
    // The two equal names differ by one step of blue, so they are separate fabrics under one name:
    // the material names made from them must still come out distinct.
    return {{"Rot Grün", {200, 30, 30}, std::nullopt},
            {"Blau/Weiß #1", {20, 40, 160}, std::nullopt},
            {"Blau/Weiß #1", {20, 40, 161}, std::nullopt},
            {name, {9, 9, 9}, std::nullopt}};
}

// Each face's fabric from one byte: none, or one of the four.
Faerbung faerbung(const Rosette& r, const std::uint8_t* daten, std::size_t groesse) {
    Faerbung f;
    std::size_t i = 0;
    // The size condition guards the remainder below: an empty input would divide by zero, and
    // instead leaves the colouring empty.
    for (int ring = 1; ring <= r.teilung.ringe && groesse > 0; ++ring) {
        for (const Flaechenart art :
             {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund}) {
            // Bytes are taken from the front and reused when they run out: with 4 bytes, the fifth
            // face reads the first byte again. A byte of 7 gives 2, the third fabric of the
            // palette; a byte of 14 gives 4, no fabric. The palette must therefore keep at least
            // four entries.
            const int wahl = daten[i++ % groesse] % 5;
            f[ring][art] = {wahl == 4 ? Stoffwahl{} : Stoffwahl{wahl}};
        }
    }
    return f;
}

void pruefeModell(const Modell3d& modell, int ringe) {
    verlange(modell.ringe == ringe, "Modell hat nicht die Ringe der Rosette");
    for (const Flaeche3d& flaeche : modell.flaechen) {
        verlange(flaeche.ring >= 1 && flaeche.ring <= ringe, "Fläche in keinem Ring");
        verlange(flaeche.art != Flaechenart::grund, "Grundfläche im Modell");
        for (const Facette& f : flaeche.facetten) {
            // Must come before the loop, which uses the count to index the corners.
            verlange(f.anzahl == 3 || f.anzahl == 4, "Facette ohne drei oder vier Ecken");
            for (int k = 0; k < f.anzahl; ++k) {
                verlange(endlich(f.ecken[static_cast<std::size_t>(k)]), "Ecke nicht endlich");
            }
        }
    }
}

std::set<std::string> definierteMaterialien(const std::string& mtl) {
    std::set<std::string> namen;
    std::istringstream zeilen(mtl);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        if (zeile.rfind("newmtl ", 0) == 0) {
            // The insertion reports false when the name is already in the set, which catches a
            // second definition.
            verlange(namen.insert(zeile.substr(7)).second, "Material zweimal definiert");
        }
    }
    return namen;
}

void pruefeFlaeche(const std::string& zeile, std::size_t ecken) {
    std::istringstream teile(zeile.substr(2));
    int anzahl = 0;
    for (std::string teil; teile >> teil; ++anzahl) {
        // Takes the vertex number before the first slash, or the whole word if there is none:
        // "5//2" gives 5. A word that doesn't start with a number makes stol throw, which ends the
        // run as well.
        const long index = std::stol(teil.substr(0, teil.find('/')));
        // The lower bound is tested first, so a negative number never reaches the cast, where it
        // would turn into a huge index.
        verlange(index >= 1 && static_cast<std::size_t>(index) <= ecken,
                 "Fläche nennt eine Ecke, die es nicht gibt");
    }
    verlange(anzahl == 3 || anzahl == 4, "Fläche ohne drei oder vier Ecken");
}

void pruefeDateien(const Modelldateien& dateien, int ringe) {
    // The material file is read first, so that each usemtl line can be looked up as it comes.
    const std::set<std::string> materialien = definierteMaterialien(dateien.mtl);
    std::istringstream zeilen(dateien.obj);
    std::size_t ecken = 0;
    int objekte = 0;
    std::vector<std::string> mtllib;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        // The blank in the prefix keeps "vn" and "vt" lines out of the count.
        if (zeile.rfind("v ", 0) == 0) {
            ++ecken;
        } else if (zeile.rfind("f ", 0) == 0) {
            // Passes the vertices counted so far, not the final total: a face naming a vertex
            // defined further down is refused.
            pruefeFlaeche(zeile, ecken);
        } else if (zeile.rfind("o ", 0) == 0) {
            ++objekte;
        } else if (zeile.rfind("usemtl ", 0) == 0) {
            verlange(materialien.count(zeile.substr(7)) == 1, "Material nicht definiert");
        } else if (zeile.rfind("mtllib ", 0) == 0) {
            mtllib.push_back(zeile.substr(7));
        }
    }
    verlange(objekte == ringe, "nicht ein Objekt je Ring");
    // Also guards the accesses to the first entry below.
    verlange(mtllib.size() == 1, "nicht eine mtllib-Zeile");
    verlange(mtllib[0].find_first_of(" \t") == std::string::npos, "Leerzeichen nach mtllib");
    // The mtllib name must be the end of the path the material file is written to. The length
    // comparison comes first because the subtraction is unsigned and would wrap for a name longer
    // than the path.
    verlange(dateien.mtlPfad.size() >= mtllib[0].size() &&
                 dateien.mtlPfad.compare(dateien.mtlPfad.size() - mtllib[0].size(),
                                         mtllib[0].size(), mtllib[0]) == 0,
             "mtllib nennt nicht die geschriebene Materialdatei");
}

} // namespace

} // namespace rosette::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace rosette;
    const Rosettenergebnis eingabe = rosetteAus(fuzz::feldtexteAusBytes(daten, groesse));
    const auto* r = std::get_if<Rosette>(&eingabe);
    // A refused input has no rosette to build a model from, so the run ends without a finding.
    if (r == nullptr) {
        return 0;
    }
    const Modell3d modell = baueModell(*r);
    fuzz::pruefeModell(modell, r->teilung.ringe);
    const std::vector<Stoff> stoffe = fuzz::palette(daten, groesse);
    const Flaechenstoffe stoffe3d = flaechenstoffe(*r, stoffe, fuzz::faerbung(*r, daten, groesse));
    const std::vector<std::string> namen = materialnamen(stoffe3d);
    // A set drops duplicates, so it is smaller than the list as soon as two names coincide.
    fuzz::verlange(std::set<std::string>(namen.begin(), namen.end()).size() == namen.size(),
                   "zwei Materialien gleichen Namens");
    // Folder and file name both contain blanks, so the check for a blank after mtllib is put to
    // the test on each accepted input.
    fuzz::pruefeDateien(modelldateien("ordner mit Leer/Rosette Stern.obj", modell, stoffe3d),
                        r->teilung.ringe);
    return 0;
}

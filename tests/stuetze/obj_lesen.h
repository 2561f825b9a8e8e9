#pragma once

// Reading the model's Wavefront OBJ file and its material file back as a 3D program reads
// them, for the tests of the model and of rosette-export alike: one reader, so that both check
// the same understanding of the format.

#include "modell3d/punkt3d.h"

#include <array>
#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace rosette::objlesen {

// One line "f": its corners as vertex numbers from 0, and where it stands.
struct Objflaeche {
    std::vector<std::size_t> ecken;
    std::size_t objekt = 0; // index into Objdatei::objekte
    std::string gruppe;     // the last "g" before it
    std::string material;   // the last "usemtl" before it
};

struct Objdatei {
    std::vector<std::string> zeilen;
    std::vector<Punkt3d> ecken; // as the file writes them: y up
    std::vector<std::string> objekte;
    std::vector<Objflaeche> flaechen;
    std::string mtllib;

    std::vector<Punkt3d> punkte(const Objflaeche& f) const {
        std::vector<Punkt3d> p;
        for (std::size_t n : f.ecken) {
            p.push_back(ecken.at(n));
        }
        return p;
    }
};

inline Objdatei leseObj(const std::string& text) {
    Objdatei d;
    std::istringstream zeilen(text);
    std::string gruppe;
    std::string material;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        d.zeilen.push_back(zeile);
        std::istringstream woerter(zeile);
        std::string art;
        woerter >> art;
        if (art == "v") {
            Punkt3d p;
            woerter >> p.x >> p.y >> p.z;
            d.ecken.push_back(p);
        } else if (art == "o") {
            d.objekte.emplace_back();
            woerter >> d.objekte.back();
        } else if (art == "g") {
            woerter >> gruppe;
        } else if (art == "usemtl") {
            woerter >> material;
        } else if (art == "mtllib") {
            woerter >> d.mtllib;
        } else if (art == "f") {
            Objflaeche f{{}, d.objekte.empty() ? 0 : d.objekte.size() - 1, gruppe, material};
            for (std::size_t nummer = 0; woerter >> nummer;) {
                f.ecken.push_back(nummer - 1);
            }
            d.flaechen.push_back(std::move(f));
        }
    }
    return d;
}

// The area of a flat polygon in space, from its corners in order.
inline double vieleckflaeche(const std::vector<Punkt3d>& ecken) {
    Punkt3d summe;
    for (std::size_t k = 1; k + 1 < ecken.size(); ++k) {
        summe = summe + cross(ecken[k] - ecken[0], ecken[k + 1] - ecken[0]);
    }
    return laenge(summe) / 2;
}

// The triangles of every group, as vertex numbers, in the file's order.
inline std::map<std::string, std::vector<std::array<std::size_t, 3>>>
dreieckeJeGruppe(const Objdatei& d) {
    std::map<std::string, std::vector<std::array<std::size_t, 3>>> gruppen;
    for (const Objflaeche& f : d.flaechen) {
        gruppen[f.gruppe].push_back({f.ecken.at(0), f.ecken.at(1), f.ecken.at(2)});
    }
    return gruppen;
}

// The materials a material file defines, in its order, with their diffuse colour "Kd".
struct Material {
    std::string name;
    std::array<double, 3> kd{};
};

inline std::vector<Material> leseMtl(const std::string& text) {
    std::vector<Material> materialien;
    std::istringstream zeilen(text);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream woerter(zeile);
        std::string art;
        woerter >> art;
        if (art == "newmtl") {
            materialien.emplace_back();
            woerter >> materialien.back().name;
        } else if (art == "Kd" && !materialien.empty()) {
            auto& kd = materialien.back().kd;
            woerter >> kd[0] >> kd[1] >> kd[2];
        }
    }
    return materialien;
}

} // namespace rosette::objlesen

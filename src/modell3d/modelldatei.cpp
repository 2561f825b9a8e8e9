#include "modelldatei.h"

#include "modell3d/obj_text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace rosette {

namespace {

constexpr std::string_view objEndung = ".obj";

} // namespace

bool hatObjEndung(const std::string& pfad) {
    if (pfad.size() <= objEndung.size()) {
        return false;
    }
    const std::string_view ende = std::string_view(pfad).substr(pfad.size() - objEndung.size());
    return std::equal(ende.begin(), ende.end(), objEndung.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::string materialdatei(const std::string& objPfad) {
    const std::string stamm =
        hatObjEndung(objPfad) ? objPfad.substr(0, objPfad.size() - objEndung.size()) : objPfad;
    return stamm + ".mtl";
}

Modelldateien modelldateien(const std::string& objPfad, const Modell3d& modell,
                            const Flaechenstoffe& stoffe) {
    const std::string mtlPfad = materialdatei(objPfad);
    const std::string mtlName = std::filesystem::path(mtlPfad).filename().string();
    return {objPfad, modellAlsObj(modell, stoffe, mtlName), mtlPfad,
            materialienAlsMtl(modell, stoffe)};
}

std::optional<Schreibfehler> speichereModell(Dateischreiber& schreiber,
                                             const Modelldateien& dateien) {
    if (auto fehler = schreiber.schreibe(dateien.mtlPfad, dateien.mtl)) {
        return fehler;
    }
    return schreiber.schreibe(dateien.objPfad, dateien.obj);
}

} // namespace rosette

#include "modelldatei.h"

#include "modell3d/glb_datei.h"
#include "modell3d/obj_text.h"
#include "modellname.h"
#include "text/anfuehrung.h"

#include <filesystem>
#include <map>

namespace rosette {

namespace {

// The fabrics of the model's faces only: the base, which the view shows under the rosette,
// is no part of the model, and a fabric that colours only the base is no material of it.
Flaechenstoffe nurDieFlaechen(const Modell3d& modell, const Flaechenstoffe& stoffe) {
    std::map<std::size_t, std::size_t> neu; // the materials the faces use, in their order
    for (const Flaeche3d& f : modell.flaechen) {
        if (const auto material = materialVon(stoffe, f)) {
            neu.emplace(*material, 0);
        }
    }
    Flaechenstoffe ergebnis;
    for (auto& [alt, index] : neu) {
        index = ergebnis.materialien.size();
        ergebnis.materialien.push_back(stoffe.materialien[alt]);
    }
    for (const Flaeche3d& f : modell.flaechen) {
        if (const auto material = materialVon(stoffe, f)) {
            ergebnis.zuordnung[{f.ring, f.segment, f.art}] = neu.at(*material);
        }
    }
    return ergebnis;
}

} // namespace

Modelldateien modelldateien(const std::string& objPfad, const Modell3d& modell,
                            const Flaechenstoffe& stoffe) {
    if (hatGlbEndung(objPfad)) {
        return {objPfad, modellAlsGlb(modell, nurDieFlaechen(modell, stoffe)), "", ""};
    }
    const std::string mtlPfad = materialdatei(objPfad);
    const std::string mtlName = std::filesystem::path(mtlPfad).filename().string();
    const Flaechenstoffe benutzt = nurDieFlaechen(modell, stoffe);
    return {objPfad, modellAlsObj(modell, benutzt, mtlName), mtlPfad,
            materialienAlsMtl(modell, benutzt)};
}

std::optional<Schreibfehler> speichereModell(Dateischreiber& schreiber,
                                             const Modelldateien& dateien) {
    if (!dateien.mtlPfad.empty()) {
        if (auto fehler = schreiber.schreibe(dateien.mtlPfad, dateien.mtl)) {
            fehler->meldung += " Das 3D-Modell " + inAnfuehrungszeichen(dateien.objPfad) +
                               " ist darum nicht geschrieben worden; eine frühere Fassung bleibt, "
                               "wie sie war.";
            return fehler;
        }
    }
    return schreiber.schreibe(dateien.objPfad, dateien.obj);
}

} // namespace rosette

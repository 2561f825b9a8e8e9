/*
 * Finds a face's fabric by ring, segment and kind; farbeVon builds on materialVon, so a face
 * without an entry and one with an index past the materials both come out grey.
 */
#include "faerbung.h"

namespace rosette {

std::optional<std::size_t> materialVon(const Flaechenstoffe& faerbung, const Flaeche3d& flaeche) {
    const auto eintrag = faerbung.zuordnung.find({flaeche.ring, flaeche.segment, flaeche.art});
    if (eintrag == faerbung.zuordnung.end() || eintrag->second >= faerbung.materialien.size()) {
        return std::nullopt;
    }
    return eintrag->second;
}

Farbe farbeVon(const Flaechenstoffe& faerbung, const Flaeche3d& flaeche) {
    const auto material = materialVon(faerbung, flaeche);
    return material ? faerbung.materialien[*material].farbe : ungefaerbtesGrau;
}

} // namespace rosette

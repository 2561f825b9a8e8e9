#pragma once

#include "modell3d/modell3d.h"
#include "zeichnung/farbe.h"

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rosette {

// The colour of a face that no fabric has been chosen for.
inline constexpr Farbe ungefaerbtesGrau{160, 160, 160};

// A fabric the faces are cut from: its name as the maker gave it, and its colour.
struct Material {
    std::string name;
    Farbe farbe;
};

// Which fabric each face is cut from: an index into materialien. A face that is not listed, or
// whose index names no material, is uncoloured.
struct Flaechenstoffe {
    std::vector<Material> materialien;
    std::map<Flaechenort, std::size_t> zuordnung;
};

// The face's fabric as an index into faerbung.materialien, none for an uncoloured face.
std::optional<std::size_t> materialVon(const Flaechenstoffe& faerbung, const Flaeche3d& flaeche);

// The face's colour: its fabric's, grey where uncoloured.
Farbe farbeVon(const Flaechenstoffe& faerbung, const Flaeche3d& flaeche);

} // namespace rosette

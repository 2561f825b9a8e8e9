#pragma once

#include "modell3d/modell3d.h"

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rosette {

// A colour as red, green and blue, 0 to 255 each.
struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// The colour of a face that no fabric has been chosen for.
inline constexpr Farbe ungefaerbt{160, 160, 160};

// Reads "#rrggbb" (hexadecimal digits in either case); anything else is no colour.
std::optional<Farbe> leseFarbe(std::string_view text);

// A fabric the faces are cut from: its name as the maker gave it, and its colour.
struct Material {
    std::string name;
    Farbe farbe;
};

struct FlaechenSchluessel {
    int ring = 0;
    int segment = 0;
    Flaechenart art = Flaechenart::tangential;
    friend auto operator<=>(const FlaechenSchluessel&, const FlaechenSchluessel&) = default;
};

// Which fabric each face is cut from: an index into materialien. A face that is not listed, or
// whose index names no material, is uncoloured.
struct Faerbung {
    std::vector<Material> materialien;
    std::map<FlaechenSchluessel, std::size_t> zuordnung;
};

// The face's fabric as an index into faerbung.materialien, none for an uncoloured face.
std::optional<std::size_t> materialVon(const Faerbung& faerbung, const Flaeche3d& flaeche);

// The face's colour: its fabric's, grey where uncoloured.
Farbe farbeVon(const Faerbung& faerbung, const Flaeche3d& flaeche);

} // namespace rosette

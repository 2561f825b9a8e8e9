#include "stoff.h"

#include "text/anfuehrung.h"

#include <algorithm>
#include <array>

namespace rosette {

namespace {

// Quilting cottons of a starter bundle: warm and cool, light and dark, none near black, so
// that every edge of the plan stays visible on them.
constexpr std::array<Farbe, 12> standardfarben{{
    {0xc0, 0x39, 0x2b}, // red
    {0xe6, 0x7e, 0x22}, // orange
    {0xf1, 0xc4, 0x0f}, // yellow
    {0x27, 0xae, 0x60}, // green
    {0x16, 0xa0, 0x85}, // teal
    {0x29, 0x80, 0xb9}, // blue
    {0x8e, 0x44, 0xad}, // violet
    {0xd9, 0x8c, 0xb3}, // rose
    {0x8d, 0x6e, 0x63}, // brown
    {0xa3, 0xc9, 0xe2}, // light blue
    {0xc8, 0xe6, 0xa0}, // light green
    {0xf5, 0xe6, 0xc8}, // cream
}};

} // namespace

std::vector<Stoff> standardstoffe() {
    std::vector<Stoff> stoffe;
    for (std::size_t i = 0; i < standardfarben.size(); ++i) {
        stoffe.push_back({"Stoff " + std::to_string(i + 1), standardfarben[i], std::nullopt});
    }
    return stoffe;
}

std::string neuerStoffname(const std::vector<Stoff>& stoffe) {
    for (std::size_t n = 1;; ++n) {
        std::string name = "Stoff " + std::to_string(n);
        if (std::none_of(stoffe.begin(), stoffe.end(),
                         [&](const Stoff& s) { return s.name == name; })) {
            return name;
        }
    }
}

std::optional<std::string> pruefeStoffname(const std::string& name) {
    if (name.find_first_not_of(" \t") == std::string::npos) {
        return std::string("ist leer");
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool c1 = c == 0xC2 && i + 1 < name.size() &&
                        static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if ((c < 0x20 && c != '\t') || c == 0x7F || c1) {
            return "enthält das Steuerzeichen " +
                   inAnfuehrungszeichen(std::string_view(name).substr(i, c1 ? 2 : 1));
        }
    }
    return std::nullopt;
}

static_assert(stoffbreiteMinimum == 20 && stoffbreiteMaximum == 300);

bool istStoffbreite(double breite) {
    return breite >= stoffbreiteMinimum && breite <= stoffbreiteMaximum;
}

} // namespace rosette

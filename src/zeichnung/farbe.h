#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rosette {

// A colour as a red, green, blue triple of 0 … 255; black unless set.
struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// The colour as "#rrggbb" in lower case, each part held to 0 … 255: the form of SVG files and
// of design files.
std::string alsHex(const Farbe& farbe);

// The colour of a text "#rrggbb" (hex digits in either case); none for any other text.
std::optional<Farbe> farbeAusHex(std::string_view text);

} // namespace rosette

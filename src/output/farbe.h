#pragma once

namespace rosette {

// A colour as a red, green, blue triple of 0 … 255; black unless set.
struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

} // namespace rosette

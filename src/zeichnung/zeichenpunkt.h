#pragma once

namespace rosette {

// A point of a drawing, y growing downwards.
struct Zeichenpunkt {
    double x = 0;
    double y = 0;
    friend bool operator==(const Zeichenpunkt&, const Zeichenpunkt&) = default;
};

} // namespace rosette

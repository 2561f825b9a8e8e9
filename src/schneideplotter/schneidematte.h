#pragma once

#include <optional>
#include <string_view>

namespace rosette {

// What a cutting machine cuts on: a sticky mat of 12 × 12 or 12 × 24 inches, or the fabric
// itself on a cutting table, its width across and as long as the pieces need.
enum class Matte { zoll12x12, zoll12x24, stoffbreite };
inline constexpr Matte matten[] = {Matte::zoll12x12, Matte::zoll12x24, Matte::stoffbreite};

// The mat's name on the command line: "12x12", "12x24", "stoff".
std::string_view mattenname(Matte matte);

// How the mat is called in the file: "Matte 12 × 12 in", "Stoffbreite".
std::string_view mattentitel(Matte matte);

// A mat's size in centimetres; a fabric has no fixed length.
struct Mattenmass {
    double breite = 0;
    std::optional<double> laenge;
};

// The mat of that kind; `stoffbreite` is the fabric's width selvedge to selvedge.
Mattenmass mattenmass(Matte matte, double stoffbreite);

// Kept free at every edge of a mat, in centimetres: the machine's rollers grip the mat there.
inline constexpr double mattenrand = 0.635;

} // namespace rosette

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rosette {

// The largest picture taken as a fabric's photo: 100 megapixels, some 400 MB decoded.
inline constexpr std::int64_t bildHoechstpixel = 100'000'000;

// Why a picture of breite x hoehe pixels cannot be a fabric's photo: none there, or too large.
// None for one that can.
std::optional<std::string> pruefeBildgroesse(std::int64_t breite, std::int64_t hoehe);

} // namespace rosette

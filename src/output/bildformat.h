#pragma once

#include <optional>
#include <string>

namespace rosette {

enum class Bildformat { png, svg };

// The format a file name asks for by its ending (".png" or ".svg", in any case); none for any
// other ending.
std::optional<Bildformat> bildformatNachEndung(const std::string& pfad);

} // namespace rosette

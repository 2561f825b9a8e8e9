#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rosette {

// The first two of `pfade` (by their places in it) that name the same file: the same path in
// two spellings ("r.txt", "./r.txt", an absolute path, a way through ".."), the same place
// reached through a symbolic link, or one existing file under two hard links. Only looks, never
// writes; a path it cannot resolve is compared as it is written, made absolute and tidied.
std::optional<std::pair<std::size_t, std::size_t>>
gleicheDatei(const std::vector<std::string>& pfade);

} // namespace rosette

/*
 * Finds out whether two of the given paths lead to the same file, before one output could
 * overwrite another. Each path is resolved once, then every pair is compared, and the positions of
 * the first matching pair are returned.
 */
#include "zieldateien.h"

#include <filesystem>
#include <system_error>

namespace rosette {

namespace {

namespace fs = std::filesystem;

// The path with every symbolic link of its existing part resolved, the rest tidied.
fs::path festerPfad(const std::string& pfad) {
    std::error_code fehler;
    const fs::path absolut = fs::absolute(pfad, fehler);
    if (fehler) {
        // Errors never stop the check: a path that cannot be resolved is compared in its tidied
        // spelling.
        return fs::path(pfad).lexically_normal();
    }
    fs::path fest = fs::weakly_canonical(absolut, fehler);
    return fehler ? absolut.lexically_normal() : fest;
}

bool dieselbe(const std::string& a, const fs::path& festA, const std::string& b,
              const fs::path& festB) {
    std::error_code fehler;
    // Equal paths also match when the file does not exist yet. fs::equivalent adds existing files
    // reached under different names, such as hard links, and its errors count as different.
    return festA == festB || fs::equivalent(a, b, fehler);
}

} // namespace

std::optional<std::pair<std::size_t, std::size_t>>
gleicheDatei(const std::vector<std::string>& pfade) {
    std::vector<fs::path> fest;
    fest.reserve(pfade.size());
    for (const std::string& pfad : pfade) {
        fest.push_back(festerPfad(pfad));
    }
    for (std::size_t i = 0; i < pfade.size(); ++i) {
        for (std::size_t j = i + 1; j < pfade.size(); ++j) {
            if (dieselbe(pfade[i], fest[i], pfade[j], fest[j])) {
                return std::pair{i, j};
            }
        }
    }
    return std::nullopt;
}

} // namespace rosette

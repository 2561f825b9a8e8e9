/*
 * Recognises model files by their ending and derives the material file's path with the same test,
 * so exactly the ending that was recognised is cut off.
 */
#include "modellname.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace rosette {

namespace {

constexpr std::string_view objEndung = ".obj";
constexpr std::string_view glbEndung = ".glb";

bool hatEndung(const std::string& pfad, std::string_view endung) {
    // A path that is nothing but the ending does not count.
    if (pfad.size() <= endung.size()) {
        return false;
    }
    const std::string_view ende = std::string_view(pfad).substr(pfad.size() - endung.size());
    return std::equal(ende.begin(), ende.end(), endung.begin(), [](char a, char b) {
        // Only the path is lowered, so the endings above must stay lower case.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace

bool hatObjEndung(const std::string& pfad) {
    return hatEndung(pfad, objEndung);
}

bool hatGlbEndung(const std::string& pfad) {
    return hatEndung(pfad, glbEndung);
}

std::string materialdatei(const std::string& objPfad) {
    std::string stamm =
        hatObjEndung(objPfad) ? objPfad.substr(0, objPfad.size() - objEndung.size()) : objPfad;
    const auto strich = stamm.rfind('/');
    // Directories keep their blanks, as they must still be found: "a b/c d.obj" gives "a
    // b/c_d.mtl".
    const std::size_t name = strich == std::string::npos ? 0 : strich + 1;
    std::replace_if(
        stamm.begin() + static_cast<std::ptrdiff_t>(name), stamm.end(),
        [](char c) { return c == ' ' || c == '\t'; }, '_');
    return stamm + ".mtl";
}

} // namespace rosette

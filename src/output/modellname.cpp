/*
 * Recognises model paths ending in ".obj" and derives the name of the matching ".mtl" file from
 * them.
 */
#include "modellname.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace rosette {

namespace {

constexpr std::string_view objEndung = ".obj";

} // namespace

bool hatObjEndung(const std::string& pfad) {
    // A bare ".obj" has no stem and does not count.
    if (pfad.size() <= objEndung.size()) {
        return false;
    }
    const std::string_view ende = std::string_view(pfad).substr(pfad.size() - objEndung.size());
    return std::equal(ende.begin(), ende.end(), objEndung.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::string materialdatei(const std::string& objPfad) {
    std::string stamm =
        hatObjEndung(objPfad) ? objPfad.substr(0, objPfad.size() - objEndung.size()) : objPfad;
    const auto strich = stamm.rfind('/');
    // Blanks are replaced only after the last slash, as the folders must keep their real names: "a
    // b/my cube.obj" gives "a b/my_cube.mtl".
    const std::size_t name = strich == std::string::npos ? 0 : strich + 1;
    std::replace_if(
        stamm.begin() + static_cast<std::ptrdiff_t>(name), stamm.end(),
        [](char c) { return c == ' ' || c == '\t'; }, '_');
    return stamm + ".mtl";
}

} // namespace rosette

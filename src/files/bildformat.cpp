/*
 * Picks an output format from the end of a path alone, without opening the file.
 */
#include "bildformat.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace rosette {

namespace {

bool endetMit(const std::string& pfad, std::string_view endung) {
    // A shorter path would put the start of the comparison before its first character.
    if (pfad.size() < endung.size()) {
        return false;
    }
    // Only the path is lowered, so `endung` must be in lower case. The cast keeps UTF-8 bytes from
    // reaching tolower as negative values.
    return std::equal(endung.begin(), endung.end(), pfad.end() - endung.size(), [](char e, char p) {
        return e == std::tolower(static_cast<unsigned char>(p));
    });
}

} // namespace

std::optional<Bildformat> bildformatNachEndung(const std::string& pfad) {
    if (endetMit(pfad, ".png")) {
        return Bildformat::png;
    }
    if (endetMit(pfad, ".svg")) {
        return Bildformat::svg;
    }
    return std::nullopt;
}

std::optional<Planformat> planformatNachEndung(const std::string& pfad) {
    if (endetMit(pfad, ".pdf")) {
        return Planformat::pdf;
    }
    if (endetMit(pfad, ".svg")) {
        return Planformat::svg;
    }
    return std::nullopt;
}

bool istCsvDatei(const std::string& pfad) {
    return endetMit(pfad, ".csv");
}

} // namespace rosette

/*
 * Answers what a kind of mat is called and how large it is, with one switch per question over the
 * same enum, so a new kind needs a case in each.
 */
#include "schneidematte.h"

namespace rosette {

namespace {

constexpr double zentimeterProZoll = 2.54;

} // namespace

std::string_view mattenname(Matte matte) {
    switch (matte) {
    case Matte::zoll12x12:
        return "12x12";
    case Matte::zoll12x24:
        return "12x24";
    case Matte::stoffbreite:
        return "stoff";
    }
    return "";
}

std::string_view mattentitel(Matte matte) {
    switch (matte) {
    case Matte::zoll12x12:
        return "Matte 12 \xC3\x97 12 in";
    case Matte::zoll12x24:
        return "Matte 12 \xC3\x97 24 in";
    case Matte::stoffbreite:
        return "Stoffbreite";
    }
    return "";
}

Mattenmass mattenmass(Matte matte, double stoffbreite) {
    switch (matte) {
    case Matte::zoll12x12:
        return {12 * zentimeterProZoll, 12 * zentimeterProZoll};
    case Matte::zoll12x24:
        return {12 * zentimeterProZoll, 24 * zentimeterProZoll};
    case Matte::stoffbreite:
        return {stoffbreite, std::nullopt};
    }
    // Reached only by a value outside the enum; it gets width 0 and, like fabric, no length.
    return {};
}

} // namespace rosette

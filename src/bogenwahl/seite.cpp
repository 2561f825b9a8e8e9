#include "seite.h"

#include <utility>

namespace rosette {

namespace {

constexpr double zoll = 2.54;

// Portrait width and height in centimetres; a roll's width and its layout length.
std::pair<double, double> papiermasse(Papierformat format) {
    switch (format) {
    case Papierformat::a3:
        return {29.7, 42.0};
    case Papierformat::usLetter:
        return {21.59, 27.94};
    case Papierformat::a2:
        return {42.0, 59.4};
    case Papierformat::a1:
        return {59.4, 84.1};
    case Papierformat::a0:
        return {84.1, 118.9};
    case Papierformat::legal:
        return {8.5 * zoll, 14 * zoll};
    case Papierformat::tabloid:
        return {11 * zoll, 17 * zoll};
    case Papierformat::archC:
        return {18 * zoll, 24 * zoll};
    case Papierformat::archD:
        return {24 * zoll, 36 * zoll};
    case Papierformat::archE:
        return {36 * zoll, 48 * zoll};
    case Papierformat::rolle610:
        return {24 * zoll, rollenlaenge};
    case Papierformat::rolle914:
        return {36 * zoll, rollenlaenge};
    case Papierformat::rolle1118:
        return {44 * zoll, rollenlaenge};
    case Papierformat::rolle1524:
        return {60 * zoll, rollenlaenge};
    case Papierformat::a4:
    case Papierformat::eigenes:
        break;
    }
    return {21.0, 29.7};
}

} // namespace

const char* papiername(Papierformat format) {
    switch (format) {
    case Papierformat::a3:
        return "A3";
    case Papierformat::usLetter:
        return "Letter";
    case Papierformat::a2:
        return "A2";
    case Papierformat::a1:
        return "A1";
    case Papierformat::a0:
        return "A0";
    case Papierformat::legal:
        return "Legal";
    case Papierformat::tabloid:
        return "Tabloid";
    case Papierformat::archC:
        return "ARCH-C";
    case Papierformat::archD:
        return "ARCH-D";
    case Papierformat::archE:
        return "ARCH-E";
    case Papierformat::rolle610:
        return "rolle:61";
    case Papierformat::rolle914:
        return "rolle:91.4";
    case Papierformat::rolle1118:
        return "rolle:111.8";
    case Papierformat::rolle1524:
        return "rolle:152.4";
    case Papierformat::eigenes:
        return "eigenes";
    case Papierformat::a4:
        break;
    }
    return "A4";
}

bool istRolle(Papierformat format) {
    return format == Papierformat::rolle610 || format == Papierformat::rolle914 ||
           format == Papierformat::rolle1118 || format == Papierformat::rolle1524;
}

Seite seite(Papierformat format, Ausrichtung ausrichtung, double rand) {
    auto [breite, hoehe] = papiermasse(format);
    if (ausrichtung == Ausrichtung::querformat && !istRolle(format)) {
        std::swap(breite, hoehe);
    }
    return {breite, hoehe, {rand, rand, breite - 2 * rand, hoehe - 2 * rand}};
}

} // namespace rosette

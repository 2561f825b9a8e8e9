/*
 * Holds the main window's layout as a constant table, one row for each control. The numbers in a
 * row are left, top, width and height in twips; 15 make a pixel at 96 dots per inch, so a width of
 * 2775 is 185 pixels. The translation macro only marks a text and leaves it as it is, so it has to
 * be looked up under the same context where it is used.
 */
#include "steuerelemente.h"

#include <QtGlobal>

namespace rosette {

namespace {
// The one-letter names keep each row on one line and are visible in this file only.
constexpr auto B = Steuerelementart::Beschriftung;
// Row order matters where controls overlap: the first input field spans 600 to 885 and the second
// starts at 840, so the later one covers the edge.
constexpr auto E = Steuerelementart::Eingabefeld;
// The focus order is a number of its own and does not follow the rows: "cmdEnde" stands last but
// has 8, before "cmdgrundr" with 9.
constexpr auto K = Steuerelementart::Knopf;
constexpr auto S = Schriftart::Standard;
constexpr auto F = Schriftart::Fett;
} // namespace

// clang-format off
const std::array<Steuerelement, 17> steuerelemente = {{
    {"lblAnzeige01", B, QT_TRANSLATE_NOOP("rosette::Form1", "    Berechnung  eines Rotors"),                      240,   120,  3375,  255, F, 0},
    {"lblAnzeige02", B, QT_TRANSLATE_NOOP("rosette::Form1", "Durchmesser in cm ........  ( 15 bis 500)"),         240,   600,  2775,  255, S, 0},
    {"lblAnzeige03", B, QT_TRANSLATE_NOOP("rosette::Form1", "Anzahl der Ringe ................( 3 bis 10 )"),     240,   840,  2775,  255, S, 0},
    {"lblAnzeige04", B, QT_TRANSLATE_NOOP("rosette::Form1", "Höhe im   Mittelpunkt in cm .( 1 bis 20)"),          240,  1080,  2775,  255, S, 0},
    {"lblAnzeige05", B, QT_TRANSLATE_NOOP("rosette::Form1", "Höhe am Aussenrand in cm ( 3 bis 75 )"),             240,  1320,  2895,  255, S, 0},
    {"lblAnzeige06", B, QT_TRANSLATE_NOOP("rosette::Form1", "Winkel der tang. Flächen . (15 bis 45 )"),           240,  1560,  2775,  255, S, 0},
    {"lblAnzeige07", B, QT_TRANSLATE_NOOP("rosette::Form1", "Winkel der rad.   Flächen  ( 15 bis 45 )"),          240,  1800,  2775,  255, S, 0},
    {"txtEingabe01", E, "",                                                 3000,   600,   615,  285, F, 1},
    {"txtEingabe02", E, "",                                                 3000,   840,   615,  285, F, 2},
    {"txtEingabe03", E, "",                                                 3000,  1080,   615,  285, F, 3},
    {"txtEingabe04", E, "",                                                 3000,  1320,   615,  285, F, 4},
    {"txtEingabe05", E, "",                                                 3000,  1560,   615,  285, F, 5},
    {"txtEingabe06", E, "",                                                 3000,  1800,   615,  285, F, 6},
    {"lblAnzeige08", B, " ",                                                 240,  2040,  3375,  375, F, 0},
    {"cmdRechnen",   K, QT_TRANSLATE_NOOP("rosette::Form1", "Schablonen"),                                        240,  2280,  1575,  375, F, 7},
    {"cmdgrundr",    K, QT_TRANSLATE_NOOP("rosette::Form1", "Grundriss"),                                        1920,  2280,  1455,  375, F, 9},
    {"cmdEnde",      K, QT_TRANSLATE_NOOP("rosette::Form1", "Ende"),                                             1200,  2760,  1095,  375, F, 8},
}};
// clang-format on

} // namespace rosette

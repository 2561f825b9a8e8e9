#pragma once

#include "zeichnung/zeichenflaeche.h"

#include <array>
#include <string_view>

namespace rosette {

enum class Steuerelementart { Beschriftung, Eingabefeld, Knopf };

enum class Schriftart { Standard, Fett };

// One control of the main window as it is laid out: name (also its objectName), kind, text,
// position and size in twips, font and place in the focus order (0: takes no focus).
struct Steuerelement {
    std::string_view name;
    Steuerelementart art;
    std::string_view text; // UTF-8; the input fields take theirs from standardFeldtexte()
    int links, oben, breite, hoehe;
    Schriftart schrift;
    int fokusfolge;
};

// The window's layout is given in twips; `pixel` turns them into the drawing surface's pixels.

inline constexpr std::string_view fenstertitel = "Eingabedaten_Rotor  Wendhaker";

// The seventeen controls in the order they are created (later ones stand above earlier ones).
extern const std::array<Steuerelement, 17> steuerelemente;

} // namespace rosette

#pragma once

#include "zeichenflaeche.h"

#include <string_view>

namespace rosette {

// What a command needs of the window: its drawing surface, its status line and a modal
// message box. The window implements it; tests implement it without a modal loop.
class Befehlsfenster {
public:
    virtual ~Befehlsfenster() = default;

    virtual Zeichenflaeche& zeichenflaeche() = 0;
    // The text of the status line lblAnzeige08.
    virtual void setzeStatus(std::string_view text) = 0;
    // Shows a modal message box with a single OK button; returns once it is closed.
    virtual void zeigeMeldung(std::string_view text) = 0;
};

} // namespace rosette

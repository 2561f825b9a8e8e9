#pragma once

#include "zeichnung/zeichenflaeche.h"

#include "eingabe/eingabepruefung.h"

#include <string>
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

    // The refusal of a field, shown as every message is; a window may also take the user to
    // the field.
    virtual void zeigeAblehnung(const Eingabefehler& fehler) { zeigeMeldung(fehler.meldung); }

    // What a command did besides drawing, for a window that tells more than its status line:
    // the file it wrote (the path as it was handed to the writer), the folder it had to make
    // for it, or that it ended without writing anything. A window may ignore them.
    virtual void dateiGeschrieben(const std::string& /*pfad*/) {}
    virtual void ordnerAngelegt(const std::string& /*pfad*/) {}
    virtual void nichtsGeschrieben() {}
};

} // namespace rosette

#pragma once

#include <QString>

class QWidget;

namespace rosette {

// The title the program's message boxes carry.
inline constexpr const char* programmtitel = "Rotor";

// Shows a message to the user and returns once it has been acknowledged. The window talks to
// it rather than to QMessageBox, so that tests can capture messages without a modal loop.
class Meldungsanzeige {
public:
    virtual ~Meldungsanzeige() = default;
    virtual void zeige(QWidget& fenster, const QString& text) = 0;
};

// A modal message box with the program's title, the text and a single OK button.
class Meldungsfenster final : public Meldungsanzeige {
public:
    void zeige(QWidget& fenster, const QString& text) override;
};

} // namespace rosette

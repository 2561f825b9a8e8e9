#pragma once

#include "replay/bild.h"
#include "replay/bilddatei.h"

#include <QString>

#include <optional>

class QWidget;

namespace rosette {

// What saving a picture asks the user: its size and where it goes. The picture commands talk
// to this rather than to Qt's dialogs, so that tests can answer without a modal loop.
class Bilddialoge {
public:
    virtual ~Bilddialoge() = default;
    // The size of a PNG; none if the user cancels.
    virtual std::optional<Bildgroesse> frageGroesse(QWidget& fenster) = 0;
    // The file to write; none if the user cancels.
    virtual std::optional<QString> frageDatei(QWidget& fenster, Bildformat format) = 0;
};

// Qt's modal dialogs, in German.
class Bilddialogfenster final : public Bilddialoge {
public:
    std::optional<Bildgroesse> frageGroesse(QWidget& fenster) override;
    std::optional<QString> frageDatei(QWidget& fenster, Bildformat format) override;
};

} // namespace rosette

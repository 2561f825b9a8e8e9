#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace rosette {

// What saving the 3D model asks the user: where the model file goes. The command talks to
// this rather than to Qt's dialog, so that tests can answer without a modal loop.
class Modelldialoge {
public:
    virtual ~Modelldialoge() = default;
    // The OBJ file to write; none if the user cancels.
    virtual std::optional<QString> frageObjDatei(QWidget& fenster) = 0;
};

// Qt's modal dialog, in German.
class Modelldialogfenster final : public Modelldialoge {
public:
    std::optional<QString> frageObjDatei(QWidget& fenster) override;
};

} // namespace rosette

/*
 * Asks through Qt's file dialog where to save the 3D model, as OBJ or binary glTF, and returns the
 * chosen path, or none when the user cancels.
 */
#include "modelldialoge.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace rosette {

// The ending is added when the user types a name without one, so that the material file
// beside it gets the same name.
std::optional<QString> Modelldialogfenster::frageObjDatei(QWidget& fenster) {
    QFileDialog dialog(&fenster, QCoreApplication::translate("rosette::Modelldialogfenster",
                                                             "3D-Modell als OBJ speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QCoreApplication::translate("rosette::Modelldialogfenster",
                                                       "3D-Modell, Wavefront OBJ (*.obj)"),
                           QCoreApplication::translate("rosette::Modelldialogfenster",
                                                       "3D-Modell, glTF binär (*.glb)")});
    dialog.setDefaultSuffix(QStringLiteral("obj"));
    // Keeps the added ending in step with the chosen format: "stern" becomes stern.glb under the
    // glTF filter and stern.obj otherwise. The default suffix is added only to a name that has no
    // ending.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
        dialog.setDefaultSuffix(f.contains(QStringLiteral("*.glb")) ? QStringLiteral("glb")
                                                                    : QStringLiteral("obj"));
    });
    dialog.selectFile(QStringLiteral("rosette.obj"));
    // The second test protects constFirst below, which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace rosette

/*
 * Puts the two questions of saving a picture, its size and its file, to the user in modal dialogs.
 * Both return nothing on a cancel, which the caller takes as the end of the command.
 */
#include "bilddialoge.h"

#include "meldungsanzeige.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QStringList>

namespace rosette {

namespace {

// These texts are the entries of the list and also what the answer is compared with, so the two
// must stay different from each other.
const QString einfach =
    QCoreApplication::translate("rosette::Bilddialoge", "Fenstergröße (792 × 573 Pixel)");
const QString doppelt =
    QCoreApplication::translate("rosette::Bilddialoge", "Doppelte Größe (1584 × 1146 Pixel)");

} // namespace

std::optional<Bildgroesse> Bilddialogfenster::frageGroesse(QWidget& fenster) {
    bool gewaehlt = false;
    const QString wahl = QInputDialog::getItem(
        &fenster, QString::fromUtf8(programmtitel),
        QCoreApplication::translate("rosette::Bilddialogfenster", "Größe des Bildes:"),
        QStringList{einfach, doppelt}, 0, false, &gewaehlt);
    if (!gewaehlt) {
        return std::nullopt;
    }
    // The list is not editable, so the answer is one of the two entries; what is not the double
    // size is the single one.
    return wahl == doppelt ? Bildgroesse::doppelt : Bildgroesse::einfach;
}

// The ending is added when the user types a name without one, so the file is what it says.
std::optional<QString> Bilddialogfenster::frageDatei(QWidget& fenster, Bildformat format) {
    const bool png = format == Bildformat::png;
    QFileDialog dialog(
        &fenster,
        png ? QCoreApplication::translate("rosette::Bilddialogfenster", "Bild als PNG speichern")
            : QCoreApplication::translate("rosette::Bilddialogfenster", "Bild als SVG speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        png ? QCoreApplication::translate("rosette::Bilddialogfenster", "PNG-Bild (*.png)")
            : QCoreApplication::translate("rosette::Bilddialogfenster", "SVG-Bild (*.svg)"));
    dialog.setDefaultSuffix(png ? QStringLiteral("png") : QStringLiteral("svg"));
    dialog.selectFile(png ? QStringLiteral("rosette.png") : QStringLiteral("rosette.svg"));
    // The test for an empty selection comes before `constFirst`, which must not be called on an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace rosette

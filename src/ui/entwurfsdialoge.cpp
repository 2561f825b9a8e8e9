/*
 * Puts the questions about design files, photos, colours and removals to the user as modal Qt
 * dialogs and turns each outcome into a plain value. The file and colour dialogs answer with an
 * empty optional when the user cancels. The two message boxes are free functions to which the
 * dialog class forwards, so they can also be used without an object of that class. Nothing is kept
 * between calls, and no design is changed here: acting on the answer is left to the caller.
 */
#include "entwurfsdialoge.h"
#include "kurzhilfe.h"

#include "meldungsanzeige.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace rosette {

namespace {

// Shared by opening and saving, so both dialogs offer the same ending.
const QString dateifilter =
    QCoreApplication::translate("rosette::Entwurfsdialoge", "Rosettenentwurf (*.rosette)");

// The titles passed in hold umlauts, as in "Entwurf öffnen", so the bytes are read as UTF-8 rather
// than Latin-1.
QString titel(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// The box lives on the stack and owns its buttons, so the button pointers are good for the
// comparisons after exec but must not leave this function.
Sicherungsfrage frageSichernImFenster(QWidget& fenster, const QString& name) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(programmtitel),
                    QStringLiteral("Die Änderungen an „%1“ sind nicht gespeichert. Vorher "
                                   "speichern?")
                        .arg(name),
                    QMessageBox::NoButton, &fenster);
    box.setObjectName(QStringLiteral("boxSichern"));
    QPushButton* speichern =
        box.addButton(QCoreApplication::translate("rosette::Entwurfsdialoge", "Speichern"),
                      QMessageBox::AcceptRole);
    speichern->setObjectName(QStringLiteral("cmdSpeichern"));
    QPushButton* verwerfen =
        box.addButton(QCoreApplication::translate("rosette::Entwurfsdialoge", "Verwerfen"),
                      QMessageBox::DestructiveRole);
    verwerfen->setObjectName(QStringLiteral("cmdVerwerfen"));
    QPushButton* abbrechen =
        box.addButton(QCoreApplication::translate("rosette::Entwurfsdialoge", "Abbrechen"),
                      QMessageBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    // Enter saves, while Escape or closing the box counts as a click on "Abbrechen", so
    // clickedButton then names that button.
    box.setDefaultButton(speichern);
    box.setEscapeButton(abbrechen);
    // Has to come before exec, which returns only once the box is closed.
    setzeKurzhilfen(box);
    box.exec();
    // With buttons added by hand the return value of exec does not tell which one was pressed, so
    // the pointers are compared. Whatever is neither "Speichern" nor "Verwerfen" counts as
    // cancelling, the one answer that neither saves nor discards.
    if (box.clickedButton() == speichern) {
        return Sicherungsfrage::speichern;
    }
    return box.clickedButton() == verwerfen ? Sicherungsfrage::verwerfen
                                            : Sicherungsfrage::abbrechen;
}

// Each arg call fills the lowest placeholder still left, so the order must stay name, count, noun.
// A count of 1 gives "1 Fläche"; 0 and 12 both take "Flächen".
QString stoffEntfernenFrage(const QString& name, int flaechen) {
    return QCoreApplication::translate("rosette::Entwurfsdialoge",
                                       "Stoff '%1' färbt %2 %3 – trotzdem entfernen?")
        .arg(name)
        .arg(flaechen)
        .arg(flaechen == 1 ? QCoreApplication::translate("rosette::Entwurfsdialoge", "Fläche")
                           : QCoreApplication::translate("rosette::Entwurfsdialoge", "Flächen"));
}

bool frageStoffEntfernenImFenster(QWidget& fenster, const QString& name, int flaechen) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(programmtitel),
                    stoffEntfernenFrage(name, flaechen), QMessageBox::NoButton, &fenster);
    box.setObjectName(QStringLiteral("boxStoffEntfernen"));
    QPushButton* entfernen =
        box.addButton(QCoreApplication::translate("rosette::Entwurfsdialoge", "Entfernen"),
                      QMessageBox::AcceptRole);
    entfernen->setObjectName(QStringLiteral("cmdEntfernen"));
    QPushButton* abbrechen =
        box.addButton(QCoreApplication::translate("rosette::Entwurfsdialoge", "Abbrechen"),
                      QMessageBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    // Unlike the question about saving, Enter here takes the harmless way out, so a fabric in use
    // goes only on a deliberate click.
    box.setDefaultButton(abbrechen);
    box.setEscapeButton(abbrechen);
    box.exec();
    return box.clickedButton() == entfernen;
}

// Answers just as a cancelled dialog does and looks at neither argument.
std::optional<QString> Entwurfsdialoge::frageStoffbild(QWidget&, const QString&) {
    return std::nullopt;
}

std::optional<QString> Entwurfsdialogfenster::frageStoffbild(QWidget& fenster,
                                                             const QString& name) {
    QFileDialog dialog(
        &fenster,
        QCoreApplication::translate("rosette::Entwurfsdialoge", "Foto für „%1“").arg(name));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Both spellings of each ending are listed because name filters can be case-sensitive,
    // depending on the platform. A mixed one such as "Bild.Jpg" can still be reached through the
    // second filter.
    dialog.setNameFilters(
        {QCoreApplication::translate("rosette::Entwurfsdialoge",
                                     "Fotos (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"),
         QCoreApplication::translate("rosette::Entwurfsdialoge", "Alle Dateien (*)")});
    // The check for an empty list guards constFirst, which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> Entwurfsdialogfenster::frageOeffnen(QWidget& fenster) {
    QFileDialog dialog(&fenster, titel("Entwurf öffnen"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Lets the user pick one file that exists, so a mistyped name is refused inside the dialog.
    // Whether its content is a design is not checked here.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({dateifilter, QCoreApplication::translate(
                                            "rosette::Entwurfsdialogfenster", "Alle Dateien (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// The ending is added when the user types a name without one, so the file is what it says.
std::optional<QString> Entwurfsdialogfenster::frageSpeichern(QWidget& fenster,
                                                             const QString& vorschlag) {
    QFileDialog dialog(&fenster, titel("Entwurf speichern unter"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(dateifilter);
    // Typing "stern" yields "stern.rosette".
    dialog.setDefaultSuffix(QStringLiteral("rosette"));
    // Only preselects the suggestion; the path returned is the one the user settled on.
    dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::optional<Farbe> Entwurfsdialogfenster::frageFarbe(QWidget& fenster, const QString& name,
                                                       const Farbe& bisher) {
    const QColor farbe = QColorDialog::getColor(
        QColor(bisher.rot, bisher.gruen, bisher.blau), &fenster,
        QCoreApplication::translate("rosette::Entwurfsdialogfenster", "Farbe für „%1“").arg(name));
    // An invalid colour is how getColor reports cancelling. Black is a valid colour and passes, so
    // the components must not be tested for zero instead.
    if (!farbe.isValid()) {
        return std::nullopt;
    }
    return Farbe{farbe.red(), farbe.green(), farbe.blue()};
}

Sicherungsfrage Entwurfsdialogfenster::frageSichern(QWidget& fenster, const QString& name) {
    return frageSichernImFenster(fenster, name);
}

bool Entwurfsdialogfenster::frageStoffEntfernen(QWidget& fenster, const QString& name,
                                                int flaechen) {
    return frageStoffEntfernenImFenster(fenster, name, flaechen);
}

} // namespace rosette

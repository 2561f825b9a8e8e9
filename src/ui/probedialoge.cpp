/*
 * Builds two modal dialogs, one for trading two fabrics and one for a random colouring, and turns
 * what the user picked into plain numbers. The helpers make the fields as children of the dialog,
 * which then runs its own event loop in exec() until it is accepted or rejected. Position links
 * the answer to the caller: an entry in a fabric list stands for the same place in `stoffe`, and
 * an entry in the ring list for the ring of that number. The lists must therefore stay in the
 * order they are filled in, unsorted.
 */
#include "probedialoge.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace rosette {

namespace {

QComboBox* stoffauswahl(QWidget& eltern, const std::vector<Stoff>& stoffe, const char* name,
                        int vorgewaehlt) {
    auto* auswahl = new QComboBox(&eltern);
    auswahl->setObjectName(QString::fromLatin1(name));
    for (const Stoff& stoff : stoffe) {
        auswahl->addItem(QString::fromStdString(stoff.name));
    }
    // The preselection is capped at the last fabric: with a single fabric a wish for 1 becomes 0,
    // and with none it becomes -1, which QComboBox takes as nothing selected.
    auswahl->setCurrentIndex(std::min(vorgewaehlt, static_cast<int>(stoffe.size()) - 1));
    return auswahl;
}

QDialogButtonBox* knopfleiste(QDialog& dialog) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("rosette::Probedialoge", "OK"));
    knoepfe->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("rosette::Probedialoge", "Abbrechen"));
    // These two links end the modal loop; accept() makes exec() return Accepted, the one result on
    // which the callers read the fields.
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoepfe;
}

QListWidget* ankreuzliste(QWidget& eltern, const std::vector<Stoff>& stoffe) {
    auto* liste = new QListWidget(&eltern);
    liste->setObjectName(QStringLiteral("lstZufallsstoffe"));
    for (const Stoff& stoff : stoffe) {
        // With the list as its parent the item is appended to it and owned by it, so its row
        // equals the fabric's place in `stoffe`.
        auto* eintrag = new QListWidgetItem(QString::fromStdString(stoff.name), liste);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        // Starting ticked, the boxes give the whole list of fabrics when the user just presses OK.
        eintrag->setCheckState(Qt::Checked);
    }
    return liste;
}

QComboBox* ringauswahl(QWidget& eltern, int ringe) {
    auto* auswahl = new QComboBox(&eltern);
    auswahl->setObjectName(QStringLiteral("cmbZufallsring"));
    // Taking index 0 for all rings puts ring 1 at index 1, so the index serves as the ring number
    // without conversion.
    auswahl->addItem(QCoreApplication::translate("rosette::Probedialoge", "Alle Ringe"));
    for (int ring = 1; ring <= ringe; ++ring) {
        auswahl->addItem(QCoreApplication::translate("rosette::Probedialoge", "Ring %1").arg(ring));
    }
    return auswahl;
}

QSpinBox* wiederholungsauswahl(QWidget& eltern) {
    auto* auswahl = new QSpinBox(&eltern);
    auswahl->setObjectName(QStringLiteral("spnWiederholung"));
    auswahl->setRange(0, 60); // ring 10 has 60 segments
    // Qt shows this text instead of number and suffix while the value is at the minimum, here 0.
    auswahl->setSpecialValueText(
        QCoreApplication::translate("rosette::Probedialoge", "keine – jedes Segment für sich"));
    auswahl->setSuffix(QCoreApplication::translate("rosette::Probedialoge", " Segmente"));
    return auswahl;
}

// Row numbers of the ticked boxes in ascending order: with the first and third of three ticked,
// {0, 2}. Empty when none is ticked.
std::vector<int> angekreuzt(const QListWidget& liste) {
    std::vector<int> stoffe;
    for (int i = 0; i < liste.count(); ++i) {
        if (liste.item(i)->checkState() == Qt::Checked) {
            stoffe.push_back(i);
        }
    }
    return stoffe;
}

} // namespace

std::optional<std::pair<int, int>>
Probedialogfenster::frageTausch(QWidget& fenster, const std::vector<Stoff>& stoffe) {
    QDialog dialog(&fenster);
    dialog.setObjectName(QStringLiteral("dlgStofftausch"));
    dialog.setWindowTitle(
        QCoreApplication::translate("rosette::Probedialogfenster", "Stoff tauschen"));
    auto* form = new QFormLayout(&dialog);
    QComboBox* a = stoffauswahl(dialog, stoffe, "cmbStoffA", 0);
    QComboBox* b = stoffauswahl(dialog, stoffe, "cmbStoffB", 1);
    form->addRow(QCoreApplication::translate("rosette::Probedialogfenster", "Stoff:"), a);
    form->addRow(QCoreApplication::translate("rosette::Probedialogfenster", "tauschen mit:"), b);
    form->addRow(knopfleiste(dialog));
    // With no fabrics both boxes stand at -1, so even OK then counts as no answer.
    if (dialog.exec() != QDialog::Accepted || a->currentIndex() < 0 || b->currentIndex() < 0) {
        return std::nullopt;
    }
    return std::pair{a->currentIndex(), b->currentIndex()};
}

std::optional<Zufallswahl>
Probedialogfenster::frageZufall(QWidget& fenster, const std::vector<Stoff>& stoffe, int ringe) {
    QDialog dialog(&fenster);
    dialog.setObjectName(QStringLiteral("dlgZufallsfaerbung"));
    dialog.setWindowTitle(
        QCoreApplication::translate("rosette::Probedialogfenster", "Zufällig färben"));
    auto* form = new QFormLayout(&dialog);
    QListWidget* liste = ankreuzliste(dialog, stoffe);
    QComboBox* ring = ringauswahl(dialog, ringe);
    QSpinBox* wiederholung = wiederholungsauswahl(dialog);
    form->addRow(QCoreApplication::translate("rosette::Probedialogfenster", "Stoffe:"), liste);
    form->addRow(QCoreApplication::translate("rosette::Probedialogfenster", "Färben:"), ring);
    form->addRow(QCoreApplication::translate("rosette::Probedialogfenster", "Gleich alle:"),
                 wiederholung);
    form->addRow(knopfleiste(dialog));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The fields belong to the dialog on the stack, so their values are copied out before it is
    // destroyed.
    return Zufallswahl{angekreuzt(*liste), ring->currentIndex(), wiederholung->value()};
}

} // namespace rosette

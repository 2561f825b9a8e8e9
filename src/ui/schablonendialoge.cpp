#include "schablonendialoge.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

namespace rosette {

namespace {

constexpr double nahtzugabeSchritt = 0.25;

// The choices in the order the lists show them.
constexpr Papierformat papiere[] = {Papierformat::a4, Papierformat::a3, Papierformat::usLetter};
constexpr Ausrichtung ausrichtungen[] = {Ausrichtung::hochformat, Ausrichtung::querformat};

template <typename T, std::size_t n> int stelle(const T (&liste)[n], T wert) {
    return static_cast<int>(std::find(liste, liste + n, wert) - liste);
}

// The allowance as a German user writes it, "0,75 cm", whatever the machine's locale.
QDoubleSpinBox* erzeugeNahtzugabe(QWidget& dialog, double wert) {
    auto* feld = new QDoubleSpinBox(&dialog);
    feld->setObjectName(QStringLiteral("spnNahtzugabe"));
    feld->setLocale(QLocale(QLocale::German, QLocale::Germany));
    feld->setRange(nahtzugabeMinimum, nahtzugabeMaximum);
    feld->setDecimals(2);
    feld->setSingleStep(nahtzugabeSchritt);
    feld->setSuffix(QStringLiteral(" cm"));
    feld->setSpecialValueText(QStringLiteral("keine"));
    feld->setValue(wert);
    return feld;
}

QComboBox* erzeugeAuswahl(QWidget& dialog, const char* name, const QStringList& eintraege,
                          int gewaehlt) {
    auto* auswahl = new QComboBox(&dialog);
    auswahl->setObjectName(QString::fromLatin1(name));
    auswahl->addItems(eintraege);
    auswahl->setCurrentIndex(gewaehlt);
    return auswahl;
}

void fuegeKnoepfeHinzu(QDialog& dialog, QFormLayout& form) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form.addRow(knoepfe);
}

QString titel(Schablonenziel ziel) {
    switch (ziel) {
    case Schablonenziel::drucker:
        return QStringLiteral("Schablonen drucken");
    case Schablonenziel::pdf:
        return QStringLiteral("Schablonen als PDF speichern");
    case Schablonenziel::svg:
        break;
    }
    return QStringLiteral("Schablonen als SVG speichern");
}

// The dialog's fields; paper and orientation only for a PDF.
struct Optionsfelder {
    QDoubleSpinBox* zugabe = nullptr;
    QComboBox* fadenlauf = nullptr;
    QComboBox* papier = nullptr;
    QComboBox* ausrichtung = nullptr;
    QLabel* hinweis = nullptr;

    Schablonenoptionen gewaehlt(Schablonenoptionen vorschlag) const {
        vorschlag.nahtzugabe = zugabe->value();
        vorschlag.fadenlauf = fadenlaeufe[fadenlauf->currentIndex()];
        if (papier != nullptr) {
            vorschlag.papier = papiere[papier->currentIndex()];
            vorschlag.ausrichtung = ausrichtungen[ausrichtung->currentIndex()];
        }
        return vorschlag;
    }
};

void fuegePapierHinzu(QDialog& dialog, QFormLayout& form, Optionsfelder& f,
                      const Schablonenoptionen& vorschlag) {
    f.papier = erzeugeAuswahl(dialog, "cboPapier", {"A4", "A3", "US Letter"},
                              stelle(papiere, vorschlag.papier));
    f.ausrichtung = erzeugeAuswahl(dialog, "cboAusrichtung", {"Hochformat", "Querformat"},
                                   stelle(ausrichtungen, vorschlag.ausrichtung));
    form.addRow(QStringLiteral("Papier:"), f.papier);
    form.addRow(QStringLiteral("Ausrichtung:"), f.ausrichtung);
}

// The hint below the fields follows every change of them.
void verbindeHinweis(const Optionsfelder& f, const Schablonenoptionen& vorschlag,
                     const Optionenhinweis& hinweis) {
    const auto aktualisiere = [f, vorschlag, hinweis] {
        const QString text = hinweis ? hinweis(f.gewaehlt(vorschlag)) : QString();
        f.hinweis->setText(text);
        f.hinweis->setVisible(!text.isEmpty());
    };
    QObject::connect(f.zugabe, &QDoubleSpinBox::valueChanged, f.hinweis, aktualisiere);
    for (QComboBox* auswahl : {f.fadenlauf, f.papier, f.ausrichtung}) {
        if (auswahl != nullptr) {
            QObject::connect(auswahl, &QComboBox::currentIndexChanged, f.hinweis, aktualisiere);
        }
    }
    aktualisiere();
}

QLabel* erzeugeHinweis(QDialog& dialog) {
    auto* hinweis = new QLabel(&dialog);
    hinweis->setObjectName(QStringLiteral("lblHinweis"));
    hinweis->setWordWrap(true);
    hinweis->setTextFormat(Qt::PlainText);
    return hinweis;
}

} // namespace

std::optional<Schablonenoptionen>
Schablonendialogfenster::frageOptionen(QWidget& fenster, Schablonenziel ziel,
                                       const Schablonenoptionen& vorschlag,
                                       const Optionenhinweis& hinweis) {
    QDialog dialog(&fenster);
    dialog.setWindowTitle(titel(ziel));
    auto* form = new QFormLayout(&dialog);
    Optionsfelder f;
    f.zugabe = erzeugeNahtzugabe(dialog, vorschlag.nahtzugabe);
    form->addRow(QStringLiteral("Nahtzugabe:"), f.zugabe);
    f.fadenlauf = erzeugeAuswahl(dialog, "cboFadenlauf",
                                 {"parallel zur Knickkante 1–4", "parallel zur Unterkante 1–2"},
                                 stelle(fadenlaeufe, vorschlag.fadenlauf));
    form->addRow(QStringLiteral("Fadenlauf:"), f.fadenlauf);
    if (ziel == Schablonenziel::pdf) {
        fuegePapierHinzu(dialog, *form, f, vorschlag);
    }
    f.hinweis = erzeugeHinweis(dialog);
    form->addRow(f.hinweis);
    verbindeHinweis(f, vorschlag, hinweis);
    fuegeKnoepfeHinzu(dialog, *form);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return f.gewaehlt(vorschlag);
}

// The ending is added when the user types a name without one, so the file is what it says.
std::optional<QString> Schablonendialogfenster::frageDatei(QWidget& fenster, Schablonenziel ziel) {
    const bool pdf = ziel == Schablonenziel::pdf;
    QFileDialog dialog(&fenster, titel(ziel));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(pdf ? QStringLiteral("PDF-Dokument (*.pdf)")
                             : QStringLiteral("SVG-Bild (*.svg)"));
    dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("svg"));
    dialog.selectFile(pdf ? QStringLiteral("schablonen.pdf") : QStringLiteral("schablonen.svg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

bool Schablonendialogfenster::frageDrucker(QWidget& fenster, QPrinter& drucker) {
    QPrintDialog dialog(&drucker, &fenster);
    dialog.setWindowTitle(titel(Schablonenziel::drucker));
    // Every sheet is needed, at 1:1; a page range or several pages per sheet would spoil it.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace rosette

#include "schablonendialoge.h"
#include "kurzhilfe.h"

#include "zahlenfeld.h"

#include "bogenwahl/papierwahl.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace rosette {

namespace {

// The choices in the order the lists show them.
constexpr const auto& papiere = papierformate;
constexpr Ausrichtung ausrichtungen[] = {Ausrichtung::hochformat, Ausrichtung::querformat};

// Turns a value into the index its list box entry has: usLetter in papiere gives 2. The value has
// to be in the list, as a missing one gives n, which is no entry's index.
template <typename T, std::size_t n> int stelle(const T (&liste)[n], T wert) {
    return static_cast<int>(std::find(liste, liste + n, wert) - liste);
}

// The allowance in the unit the sheets count in, as a German user writes it, "0,75 cm" or
// "0,25 in", whatever the machine's locale; `zentimeter` is its value.
void stelleEinheitEin(Zahlenfeld& feld, Masseinheit einheit, double zentimeter) {
    const bool zoll = einheit == Masseinheit::zoll;
    feld.setDecimals(3);
    feld.setzeMaske(zoll ? "0.0##" : "0.00");
    feld.setRange(nahtzugabeMinimum, nahtzugabeHoechstens(einheit));
    feld.setSingleStep(nahtzugabeSchrittIn(einheit));
    feld.setSuffix(QString::fromLatin1(einheitszeichen(einheit)));
    feld.setValue(inEinheit(zentimeter, einheit));
}

Zahlenfeld* erzeugeNahtzugabe(QWidget& dialog, double zentimeter, Masseinheit einheit) {
    auto* feld = new Zahlenfeld(&dialog);
    feld->setObjectName(QStringLiteral("spnNahtzugabe"));
    feld->setSpecialValueText(QStringLiteral("keine"));
    stelleEinheitEin(*feld, einheit, zentimeter);
    return feld;
}

QLineEdit* erzeugeRinge(QWidget& dialog, const Ringauswahl& ringe) {
    auto* feld = new QLineEdit(QString::fromStdString(ringauswahlText(ringe)), &dialog);
    feld->setObjectName(QStringLiteral("txtRinge"));
    feld->setPlaceholderText(QStringLiteral("alle, oder z. B. 1,3-5"));
    return feld;
}

// The entry's index is the only link between a text and its enum value, so the texts have to stand
// in the order of the array that the index is looked up in, here and when the choice is read back.
QComboBox* erzeugeAuswahl(QWidget& dialog, const char* name, const QStringList& eintraege,
                          int gewaehlt) {
    auto* auswahl = new QComboBox(&dialog);
    auswahl->setObjectName(QString::fromLatin1(name));
    auswahl->addItems(eintraege);
    auswahl->setCurrentIndex(gewaehlt);
    return auswahl;
}

QDialogButtonBox* fuegeKnoepfeHinzu(QDialog& dialog, QFormLayout& form) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form.addRow(knoepfe);
    return knoepfe;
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

// Counts the pages of the options as they stand on a worker thread, one count at a time: a
// new count stops the one before, and the dialog waits for the last before it goes, as the
// count reads what the dialog's caller owns.
class Blattzaehlung {
public:
    using Zaehler = std::function<QString(const Schablonenoptionen&, const Abbruchfrage&)>;

    Blattzaehlung(QLabel& anzeige, Zaehler zaehler)
        : anzeige_(anzeige), zaehler_(std::move(zaehler)) {}
    ~Blattzaehlung() { halte(); }
    Blattzaehlung(const Blattzaehlung&) = delete;
    Blattzaehlung& operator=(const Blattzaehlung&) = delete;

    // Called on the window's thread. Stopping the old count blocks until its function asks whether
    // to stop and returns, so a counting function that seldom asks would make typing stutter.
    void zaehle(const Schablonenoptionen& optionen) {
        halte();
        // A flag for each count, shared by its worker, its finished handler and this object. If
        // one flag were reset for every count, the late handler of a stopped count would find it
        // false and show an outdated number.
        auto abbruch = std::make_shared<std::atomic<bool>>(false);
        abbruch_ = abbruch;
        anzeige_.setText(QStringLiteral("Blätter werden gezählt …"));
        anzeige_.setVisible(true);
        auto* beobachter = new QFutureWatcher<QString>(&anzeige_);
        // Connected before the future is set, so that even a count that ends at once is reported.
        // The signal comes through the event loop, possibly after a newer count has begun.
        QObject::connect(beobachter, &QFutureWatcherBase::finished, &anzeige_,
                         [this, beobachter, abbruch] {
                             // A stopped count leaves the label alone. The flag is asked before
                             // anything of this object is touched, as the object may be gone by
                             // then.
                             if (!abbruch->load()) {
                                 anzeige_.setText(beobachter->result());
                                 anzeige_.setVisible(!beobachter->result().isEmpty());
                             }
                             beobachter->deleteLater();
                         });
        // The task takes copies of the function, the options and the flag, so it reaches neither
        // for the dialog's fields nor for this object while they change.
        lauf_ = QtConcurrent::run([zaehler = zaehler_, optionen, abbruch] {
            return zaehler(optionen, [abbruch] { return abbruch->load(); });
        });
        beobachter->setFuture(lauf_);
    }

    // No count while the options are refused: one still running must not show its pages later.
    void leere() {
        halte();
        anzeige_.clear();
        anzeige_.setVisible(false);
    }

private:
    // The flag is raised first, or the wait would last for the whole count. Before the first count
    // there is no flag, and a default QFuture counts as finished, so the wait returns at once.
    void halte() {
        if (abbruch_) {
            abbruch_->store(true);
        }
        lauf_.waitForFinished();
    }

    QLabel& anzeige_;
    Zaehler zaehler_;
    std::shared_ptr<std::atomic<bool>> abbruch_;
    QFuture<QString> lauf_;
};

// The dialog's fields; paper and orientation only for a PDF.
struct Optionsfelder {
    Zahlenfeld* zugabe = nullptr;
    QComboBox* fadenlauf = nullptr;
    QComboBox* papier = nullptr;
    QDoubleSpinBox* papierbreite = nullptr; // the size of one's own
    QDoubleSpinBox* papierhoehe = nullptr;
    QComboBox* ausrichtung = nullptr;
    QLineEdit* ringe = nullptr;
    QComboBox* einheit = nullptr;
    QLabel* hinweis = nullptr;
    QLabel* blaetter = nullptr;
    QPushButton* ok = nullptr;

    Masseinheit gewaehlteEinheit() const { return masseinheiten[einheit->currentIndex()]; }

    // The options as the fields show them; a ring list that cannot be read keeps the one
    // suggested, and ringfehler says so.
    // An allowance the field shows as it was proposed stays the proposed one, to the last
    // digit: 0.75 cm shown as 0,295 in is not 0.7493 cm.
    Schablonenoptionen gewaehlt(Schablonenoptionen vorschlag) const {
        const Masseinheit einheit = gewaehlteEinheit();
        const double gezeigt = inEinheit(vorschlag.nahtzugabe, einheit);
        const bool unveraendert =
            einheit == vorschlag.einheit &&
            std::abs(zugabe->value() - gezeigt) <= 0.5 * std::pow(10.0, -zugabe->decimals());
        vorschlag.einheit = einheit;
        if (!unveraendert) {
            vorschlag.nahtzugabe = inZentimetern(zugabe->value(), einheit);
        }
        vorschlag.fadenlauf = fadenlaeufe[fadenlauf->currentIndex()];
        if (papier != nullptr) {
            vorschlag.papier = papiere[papier->currentIndex()];
            vorschlag.eigenesPapier = {papierbreite->value(), papierhoehe->value()};
            vorschlag.ausrichtung = ausrichtungen[ausrichtung->currentIndex()];
        }
        if (const auto auswahl = leseRingauswahl(ringe->text().toStdString())) {
            vorschlag.ringe = *auswahl;
        }
        return vorschlag;
    }

    QString ringfehler() const {
        const std::string text = ringe->text().toStdString();
        return leseRingauswahl(text) ? QString()
                                     : QString::fromStdString(ringlistenfehler(text) + ".");
    }
};

// Width × height of one's own paper, in centimetres, open only while that paper is chosen.
void fuegeEigenesPapierHinzu(QDialog& dialog, QFormLayout& form, Optionsfelder& f,
                             const Papiermass& mass) {
    const auto feld = [&dialog](const char* name, double wert) {
        auto* s = new QDoubleSpinBox(&dialog);
        s->setObjectName(QString::fromLatin1(name));
        s->setLocale(QLocale(QLocale::German, QLocale::Germany));
        s->setRange(eigenesPapierMinimum, eigenesPapierMaximum);
        s->setDecimals(1);
        s->setSuffix(QStringLiteral(" cm"));
        s->setValue(wert);
        return s;
    };
    f.papierbreite = feld("spnPapierBreite", mass.breite);
    f.papierhoehe = feld("spnPapierHoehe", mass.hoehe);
    f.papierbreite->setToolTip(QStringLiteral("Breite des eigenen Papiers, 10 bis 500 cm"));
    f.papierhoehe->setToolTip(QStringLiteral("Höhe des eigenen Papiers, 10 bis 500 cm"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(f.papierbreite);
    zeile->addWidget(new QLabel(QStringLiteral("×"), &dialog));
    zeile->addWidget(f.papierhoehe);
    form.addRow(QStringLiteral("Eigenes Format:"), zeile);
    const auto offen = [f] {
        const bool eigenes = papiere[f.papier->currentIndex()] == Papierformat::eigenes;
        f.papierbreite->setEnabled(eigenes);
        f.papierhoehe->setEnabled(eigenes);
    };
    QObject::connect(f.papier, &QComboBox::currentIndexChanged, f.papierbreite, offen);
    offen();
}

void fuegePapierHinzu(QDialog& dialog, QFormLayout& form, Optionsfelder& f,
                      const Schablonenoptionen& vorschlag) {
    QStringList namen;
    for (const Papierformat p : papiere) {
        namen << QString::fromStdString(papierbeschreibung(p));
    }
    f.papier = erzeugeAuswahl(dialog, "cboPapier", namen, stelle(papiere, vorschlag.papier));
    f.ausrichtung = erzeugeAuswahl(dialog, "cboAusrichtung", {"Hochformat", "Querformat"},
                                   stelle(ausrichtungen, vorschlag.ausrichtung));
    form.addRow(QStringLiteral("Papier:"), f.papier);
    fuegeEigenesPapierHinzu(dialog, form, f, vorschlag.eigenesPapier);
    form.addRow(QStringLiteral("Ausrichtung:"), f.ausrichtung);
}

// The hints below the fields follow every change of them: the warning or the refusal, which
// keeps OK from being pressed, and the page count.
void verbindeHinweis(const Optionsfelder& f, const Schablonenoptionen& vorschlag,
                     const Optionenhinweis& hinweis, Blattzaehlung* zaehlung) {
    const auto aktualisiere = [f, vorschlag, hinweis, zaehlung] {
        const Schablonenoptionen o = f.gewaehlt(vorschlag);
        QString ablehnung = f.ringfehler();
        if (ablehnung.isEmpty() && hinweis.ablehnung) {
            ablehnung = hinweis.ablehnung(o);
        }
        const QString text = ablehnung.isEmpty() ? hinweis(o) : ablehnung;
        f.hinweis->setText(text);
        f.hinweis->setVisible(!text.isEmpty());
        f.ok->setEnabled(ablehnung.isEmpty());
        if (zaehlung != nullptr && ablehnung.isEmpty()) {
            zaehlung->zaehle(o);
        } else if (zaehlung != nullptr) {
            zaehlung->leere();
        } else {
            f.blaetter->clear();
            f.blaetter->setVisible(false);
        }
    };
    QObject::connect(f.zugabe, &QDoubleSpinBox::valueChanged, f.hinweis, aktualisiere);
    QObject::connect(f.ringe, &QLineEdit::textChanged, f.hinweis, aktualisiere);
    for (QDoubleSpinBox* mass : {f.papierbreite, f.papierhoehe}) {
        if (mass != nullptr) {
            QObject::connect(mass, &QDoubleSpinBox::valueChanged, f.hinweis, aktualisiere);
        }
    }
    for (QComboBox* auswahl : {f.fadenlauf, f.papier, f.ausrichtung, f.einheit}) {
        if (auswahl != nullptr) {
            QObject::connect(auswahl, &QComboBox::currentIndexChanged, f.hinweis, aktualisiere);
        }
    }
    aktualisiere();
}

// The allowance goes with the unit: the one default becomes the other's, any other allowance
// the nearest step of the new unit, which its arrows then step along.
void verbindeEinheit(const Optionsfelder& f) {
    auto vorige = std::make_shared<Masseinheit>(f.gewaehlteEinheit());
    QObject::connect(f.einheit, &QComboBox::currentIndexChanged, f.zugabe, [f, vorige] {
        const double zentimeter = inZentimetern(f.zugabe->value(), *vorige);
        *vorige = f.gewaehlteEinheit();
        const QSignalBlocker still(f.zugabe);
        stelleEinheitEin(*f.zugabe, *vorige, nahtzugabeFuerEinheit(zentimeter, *vorige));
    });
}

QLabel* erzeugeHinweis(QDialog& dialog, const char* name) {
    auto* hinweis = new QLabel(&dialog);
    hinweis->setObjectName(QString::fromLatin1(name));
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
    // The dialog grows with its hints, so that a refusal of several lines is read whole.
    form->setSizeConstraint(QLayout::SetMinimumSize);
    Optionsfelder f;
    f.einheit = erzeugeAuswahl(dialog, "cboEinheit", {"cm", "Zoll"},
                               stelle(masseinheiten, vorschlag.einheit));
    form->addRow(QStringLiteral("Maße in:"), f.einheit);
    f.zugabe = erzeugeNahtzugabe(dialog, vorschlag.nahtzugabe, vorschlag.einheit);
    form->addRow(QStringLiteral("Nahtzugabe:"), f.zugabe);
    f.fadenlauf = erzeugeAuswahl(dialog, "cboFadenlauf",
                                 {"parallel zur Knickkante 1–4", "parallel zur Unterkante 1–2"},
                                 stelle(fadenlaeufe, vorschlag.fadenlauf));
    form->addRow(QStringLiteral("Fadenlauf:"), f.fadenlauf);
    f.ringe = erzeugeRinge(dialog, vorschlag.ringe);
    form->addRow(QStringLiteral("Ringe:"), f.ringe);
    if (ziel == Schablonenziel::pdf) {
        fuegePapierHinzu(dialog, *form, f, vorschlag);
    }
    f.hinweis = erzeugeHinweis(dialog, "lblHinweis");
    form->addRow(f.hinweis);
    f.blaetter = erzeugeHinweis(dialog, "lblBlaetter");
    form->addRow(f.blaetter);
    f.ok = fuegeKnoepfeHinzu(dialog, *form)->button(QDialogButtonBox::Ok);
    std::optional<Blattzaehlung> zaehlung;
    if (hinweis.blattzahl) {
        zaehlung.emplace(*f.blaetter, hinweis.blattzahl);
    }
    verbindeEinheit(f);
    verbindeHinweis(f, vorschlag, hinweis, zaehlung ? &*zaehlung : nullptr);
    setzeKurzhilfen(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return f.gewaehlt(vorschlag);
}

// The ending is added when the user types a name without one, so the file is what it says.
std::optional<QString> Schablonendialogfenster::frageDatei(QWidget& fenster, Schablonenziel ziel,
                                                           const QString& vorschlag) {
    const bool pdf = ziel == Schablonenziel::pdf;
    QFileDialog dialog(&fenster, titel(ziel));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(pdf ? QStringLiteral("PDF-Dokument (*.pdf)")
                             : QStringLiteral("SVG-Bild (*.svg)"));
    dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("svg"));
    dialog.selectFile(vorschlag);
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

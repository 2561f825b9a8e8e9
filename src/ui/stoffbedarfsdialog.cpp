/*
 * Shows the fabric needed as a table, one line per fabric and a total below, with controls for the
 * choices behind it. `zeige` fills everything from the figures passed in and can be called again
 * at any change. What the user alters goes out as a signal, and the new figures are expected back
 * through `zeige`. Signals must therefore stay silent while `zeige` sets the controls, or showing
 * figures would ask for new ones.
 */
#include "stoffbedarfsdialog.h"

#include "stoffbedarf/bedarfstabelle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rosette {

namespace {

// The column whose cells hold a spin box rather than text, except in the total. It must match the
// place of the width in `kopfzeile`.
constexpr int spalteBreite = 1;
// Must equal the number of headings; `fuelleZeile` also reads this many texts from
// `bedarfszellen`.
constexpr int spalten = 6;
constexpr double breitenschritt = 5; // fabric widths go up in steps like these

QStringList kopfzeile() {
    return {
        QString::fromUtf8(Bedarfsspalten::stoff),  QString::fromUtf8(Bedarfsspalten::breite),
        QString::fromUtf8(Bedarfsspalten::teile),  QString::fromUtf8(Bedarfsspalten::laenge),
        QString::fromUtf8(Bedarfsspalten::kaufen), QString::fromUtf8(Bedarfsspalten::verschnitt)};
}

QTableWidgetItem* zelle(const std::string& text, bool rechts, bool fett) {
    auto* z = new QTableWidgetItem(QString::fromStdString(text));
    // Enabled only: the cell can be neither selected nor edited.
    z->setFlags(Qt::ItemIsEnabled);
    z->setTextAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (fett) {
        QFont f = z->font();
        f.setBold(true);
        z->setFont(f);
    }
    return z;
}

} // namespace

Stoffbedarfsdialog::Stoffbedarfsdialog(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("dlgStoffbedarf"));
    setWindowTitle(QStringLiteral("Stoffbedarf"));
    erzeugeSteuerelemente();
}

void Stoffbedarfsdialog::erzeugeSteuerelemente() {
    auto* layout = new QVBoxLayout(this);
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("lblStoffbedarf"));
    annahmen_ = new QLabel(this);
    annahmen_->setObjectName(QStringLiteral("lblAnnahmen"));
    tabelle_ = new QTableWidget(0, spalten, this);
    tabelle_->setObjectName(QStringLiteral("tabStoffbedarf"));
    tabelle_->setHorizontalHeaderLabels(kopfzeile());
    tabelle_->verticalHeader()->hide();
    tabelle_->setSelectionMode(QAbstractItemView::NoSelection);
    tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    einlauf_ = new QDoubleSpinBox(this);
    einlauf_->setObjectName(QStringLiteral("spnEinlaufzugabe"));
    einlauf_->setRange(0, einlaufzugabeMaximum);
    einlauf_->setDecimals(1);
    einlauf_->setSuffix(QStringLiteral(" %"));
    fadenlauf_ = new QCheckBox(QStringLiteral("Teile im Fadenlauf legen"), this);
    fadenlauf_->setObjectName(QStringLiteral("chkFadenlauf"));
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(new QLabel(QStringLiteral("Einlaufzugabe:"), this));
    wahl->addWidget(einlauf_);
    wahl->addSpacing(16);
    wahl->addWidget(fadenlauf_);
    wahl->addStretch();
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role keeps the dialog open on a click, whereas Close carries the reject role and
    // arrives as `rejected`.
    speichern_ = knoepfe->addButton(QStringLiteral("Zuschnittplan speichern …"),
                                    QDialogButtonBox::ActionRole);
    speichern_->setObjectName(QStringLiteral("btnZuschnittplan"));
    layout->addWidget(titel_);
    layout->addWidget(annahmen_);
    layout->addWidget(tabelle_);
    layout->addLayout(wahl);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(speichern_, &QPushButton::clicked, this, &Stoffbedarfsdialog::planSpeichern);
    // Both controls pass their signals straight on. They are connected after their set-up, so that
    // building the dialog announces nothing.
    connect(einlauf_, &QDoubleSpinBox::valueChanged, this, &Stoffbedarfsdialog::einlaufGeaendert);
    connect(fadenlauf_, &QCheckBox::toggled, this, &Stoffbedarfsdialog::fadenlaufGeaendert);
    resize(620, 320);
}

void Stoffbedarfsdialog::zeige(const Stoffbedarf& bedarf, const QString& titel,
                               const QString& annahmen, const Stoffbedarfswahl& wahl) {
    titel_->setText(titel);
    annahmen_->setText(annahmen);
    // Without these blocks, setting a differing value would emit the change signal and lead back
    // into `zeige`. They last until the method returns.
    const QSignalBlocker sperreEinlauf(einlauf_);
    const QSignalBlocker sperreFadenlauf(fadenlauf_);
    einlauf_->setValue(wahl.einlaufzugabe);
    fadenlauf_->setChecked(wahl.fadenlauf);
    tabelle_->clearContents();
    // One line more than there are fabrics: three fabrics give four lines, with the total at index
    // 3.
    tabelle_->setRowCount(static_cast<int>(bedarf.stoffe.size()) + 1);
    for (std::size_t i = 0; i < bedarf.stoffe.size(); ++i) {
        fuelleZeile(static_cast<int>(i), bedarf.stoffe[i], false);
    }
    fuelleZeile(static_cast<int>(bedarf.stoffe.size()), bedarf.summe, true);
}

void Stoffbedarfsdialog::fuelleZeile(int zeile, const Stoffzeile& stoff, bool summe) {
    const std::vector<std::string> zellen = bedarfszellen(stoff);
    for (int s = 0; s < spalten; ++s) {
        if (s == spalteBreite && !summe) {
            // A fabric's line must carry a width, as it is read here unchecked. The total takes
            // the plain text in this column instead.
            setzeBreitenfeld(zeile, *stoff.breite);
        } else {
            // The first column is aligned left, the figures after it right; the total is bold.
            tabelle_->setItem(zeile, s, zelle(zellen[static_cast<std::size_t>(s)], s > 0, summe));
        }
    }
}

// A changed width counts once the maker leaves the field or presses Enter, not at every key.
void Stoffbedarfsdialog::setzeBreitenfeld(int zeile, double breite) {
    auto* feld = new QDoubleSpinBox(tabelle_);
    feld->setObjectName(QStringLiteral("spnBreite%1").arg(zeile + 1));
    // The range must come before the value: a spin box starts with a maximum of 99.99 and would
    // cut a width of 140 down to it.
    feld->setRange(stoffbreiteMinimum, stoffbreiteMaximum);
    feld->setDecimals(1);
    feld->setSingleStep(breitenschritt);
    feld->setSuffix(QStringLiteral(" cm"));
    feld->setKeyboardTracking(false);
    feld->setValue(breite);
    // Connected only after the value is set, so that filling the table does not report a changed
    // width.
    connect(feld, &QDoubleSpinBox::valueChanged, this,
            [this, zeile](double wert) { emit breiteGeaendert(zeile, wert); });
    tabelle_->setCellWidget(zeile, spalteBreite, feld);
}

} // namespace rosette

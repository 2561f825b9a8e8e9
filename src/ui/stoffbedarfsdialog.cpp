/*
 * Builds the window of fabric amounts and turns edits in it into signals; the amounts come in
 * finished through zeige(). The controls are made once in the constructor, while each zeige() sets
 * them to the given choices and fills the table anew. The controls below the table are blocked
 * meanwhile, so that showing a value is not reported as a change. The width cells of the fabrics
 * hold live editors, a number field in centimetres or an editable list in inches, and both report
 * centimetres through breiteGeaendert.
 */
#include "stoffbedarfsdialog.h"

#include "kurzhilfe.h"
#include "programmsprache.h"

#include "stoffbedarf/bedarfstabelle.h"
#include "zahlenfeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rosette {

namespace {

// Place of the width in kopfzeile() and among the texts of bedarfszellen(); fuelleZeile() puts an
// editor there instead of text.
constexpr int spalteBreite = 1;
// As many as kopfzeile() has headings. fuelleZeile() reads this many texts for each line, so
// bedarfszellen() must deliver no fewer.
constexpr int spalten = 6;
constexpr double breitenschritt = 5; // fabric widths go up in steps like these

QStringList kopfzeile() {
    return {kerntext(Bedarfsspalten::stoff),  kerntext(Bedarfsspalten::breite),
            kerntext(Bedarfsspalten::teile),  kerntext(Bedarfsspalten::laenge),
            kerntext(Bedarfsspalten::kaufen), kerntext(Bedarfsspalten::verschnitt)};
}

// Enabled is the only flag set, so the cell can be neither selected nor edited. The table owns the
// item once setItem() has taken it.
QTableWidgetItem* zelle(const std::string& text, bool rechts, bool fett) {
    auto* z = new QTableWidgetItem(QString::fromStdString(text));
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
    setWindowTitle(tr("Stoffbedarf"));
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
    einlauf_ = new Zahlenfeld(this);
    einlauf_->setObjectName(QStringLiteral("spnEinlaufzugabe"));
    einlauf_->setRange(0, einlaufzugabeMaximum);
    einlauf_->setDecimals(1);
    einlauf_->setSuffix(QStringLiteral(" %"));
    fadenlauf_ = new QCheckBox(tr("Teile im Fadenlauf legen"), this);
    fadenlauf_->setObjectName(QStringLiteral("chkFadenlauf"));
    einheit_ = new QComboBox(this);
    einheit_->setObjectName(QStringLiteral("cboEinheit"));
    // Filled before the signal is connected, since the first entry added becomes the current one
    // and would count as a change of unit.
    einheit_->addItems({QStringLiteral("cm"), tr("Zoll")});
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(new QLabel(tr("Einlaufzugabe:"), this));
    wahl->addWidget(einlauf_);
    wahl->addSpacing(16);
    wahl->addWidget(fadenlauf_);
    wahl->addSpacing(16);
    wahl->addWidget(new QLabel(tr("Maße in:"), this));
    wahl->addWidget(einheit_);
    wahl->addStretch();
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    speichern_ = knoepfe->addButton(tr("Zuschnittplan speichern …"), QDialogButtonBox::ActionRole);
    speichern_->setObjectName(QStringLiteral("btnZuschnittplan"));
    layout->addWidget(titel_);
    layout->addWidget(annahmen_);
    layout->addWidget(tabelle_);
    layout->addLayout(wahl);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(speichern_, &QPushButton::clicked, this, &Stoffbedarfsdialog::planSpeichern);
    connect(einlauf_, &QDoubleSpinBox::valueChanged, this, &Stoffbedarfsdialog::einlaufGeaendert);
    connect(fadenlauf_, &QCheckBox::toggled, this, &Stoffbedarfsdialog::fadenlaufGeaendert);
    // The entry's position serves as index into masseinheiten, so both must keep the same order;
    // zeige() relies on it too, with 0 for centimetres and 1 for inches.
    connect(einheit_, &QComboBox::currentIndexChanged, this,
            [this](int i) { emit einheitGeaendert(masseinheiten[i]); });
    resize(620, 320);
}

void Stoffbedarfsdialog::zeige(const Stoffbedarf& bedarf, const QString& titel,
                               const QString& annahmen, const Stoffbedarfswahl& wahl) {
    titel_->setText(titel);
    annahmen_->setText(annahmen);
    // Without these blocks the values set below would go out as if the maker had chosen them. They
    // last until the function returns.
    const QSignalBlocker sperreEinlauf(einlauf_);
    const QSignalBlocker sperreFadenlauf(fadenlauf_);
    const QSignalBlocker sperreEinheit(einheit_);
    einlauf_->setValue(wahl.einlaufzugabe);
    fadenlauf_->setChecked(wahl.fadenlauf);
    // Must be set before the lines are filled, as fuelleZeile() picks the texts and the kind of
    // width editor by it.
    gezeigteEinheit_ = bedarf.einheit;
    einheit_->setCurrentIndex(bedarf.einheit == Masseinheit::zoll ? 1 : 0);
    // A line that held the total last time may now be a fabric's, so the old cells go first. Three
    // fabrics give four lines, 0 to 2 for them and 3 for the total; no fabric leaves the total
    // alone.
    tabelle_->clearContents();
    tabelle_->setRowCount(static_cast<int>(bedarf.stoffe.size()) + 1);
    for (std::size_t i = 0; i < bedarf.stoffe.size(); ++i) {
        fuelleZeile(static_cast<int>(i), bedarf.stoffe[i], false);
    }
    fuelleZeile(static_cast<int>(bedarf.stoffe.size()), bedarf.summe, true);
    setzeKurzhilfen(*this);
}

void Stoffbedarfsdialog::fuelleZeile(int zeile, const Stoffzeile& stoff, bool summe) {
    std::vector<std::string> zellen = bedarfszellen(stoff, gezeigteEinheit_, programmsprache());
    if (summe) {
        // The total's name is looked up with kerntext(), as the headings are; a fabric's name is
        // shown as it came.
        zellen.front() = kerntext(stoff.name).toStdString();
    }
    for (int s = 0; s < spalten; ++s) {
        if (s == spalteBreite && !summe && gezeigteEinheit_ == Masseinheit::zoll) {
            // A fabric's line must carry a width, as it is read here without a check. The total
            // needs none, because its cell takes the text branch.
            setzeZollbreite(zeile, *stoff.breite);
        } else if (s == spalteBreite && !summe) {
            setzeBreitenfeld(zeile, *stoff.breite);
        } else {
            tabelle_->setItem(zeile, s, zelle(zellen[static_cast<std::size_t>(s)], s > 0, summe));
        }
    }
}

// A changed width counts once the maker leaves the field or presses Enter, not at every key.
void Stoffbedarfsdialog::setzeBreitenfeld(int zeile, double breite) {
    auto* feld = new Zahlenfeld(tabelle_);
    // Names count from 1, lines from 0: the first fabric's field is spnBreite1.
    feld->setObjectName(QStringLiteral("spnBreite%1").arg(zeile + 1));
    // Range and decimals come before the value, which the field clamps and rounds to them: 112.34,
    // if within the range, is held as 112.3.
    feld->setRange(stoffbreiteMinimum, stoffbreiteMaximum);
    feld->setDecimals(1);
    feld->setSingleStep(breitenschritt);
    feld->setSuffix(tr(" cm"));
    feld->setKeyboardTracking(false);
    feld->setValue(breite);
    // Connected after setValue(), so that filling the table reports no new width. The line number
    // is captured by value and holds until the next zeige(), which makes new fields.
    connect(feld, &QDoubleSpinBox::valueChanged, this,
            [this, zeile](double wert) { emit breiteGeaendert(zeile, wert); });
    tabelle_->setCellWidget(zeile, spalteBreite, feld);
}

// In inches the widths shops sell are offered, and any other within the range may be typed.
void Stoffbedarfsdialog::setzeZollbreite(int zeile, double breite) {
    auto* feld = new QComboBox(tabelle_);
    feld->setObjectName(QStringLiteral("cboBreite%1").arg(zeile + 1));
    feld->setEditable(true);
    // Keeps a typed width from being added to the list when Enter is pressed.
    feld->setInsertPolicy(QComboBox::NoInsert);
    for (const double zoll : stoffbreitenZoll) {
        // The text is in inches, the data behind it in centimetres: the entry for 44 inches
        // carries 111.76, which is what a choice from the list sends.
        feld->addItem(QString::fromStdString(massText(inZentimetern(zoll, Masseinheit::zoll),
                                                      Masseinheit::zoll, "0.##")),
                      inZentimetern(zoll, Masseinheit::zoll));
    }
    // Sets the text of the edit line and needs no matching entry, so a width outside the list is
    // shown as well.
    feld->setCurrentText(QString::fromStdString(massText(breite, Masseinheit::zoll, "0.##")));
    connect(feld, &QComboBox::activated, this, [this, zeile, feld](int i) {
        emit breiteGeaendert(zeile, feld->itemData(i).toDouble());
    });
    // The width is captured as it was when the line was filled; zollbreiteGetippt() goes back to
    // it if the text is no use.
    connect(feld->lineEdit(), &QLineEdit::editingFinished, this,
            [this, zeile, feld, breite] { zollbreiteGetippt(zeile, *feld, breite); });
    tabelle_->setCellWidget(zeile, spalteBreite, feld);
}

// A typed width counts where it reads as a number of inches within the range; else the field
// shows the width the layout has.
void Stoffbedarfsdialog::zollbreiteGetippt(int zeile, QComboBox& feld, double bisher) {
    QString text = feld.currentText().trimmed();
    text.remove(QStringLiteral("in")).replace(QLatin1Char(','), QLatin1Char('.'));
    bool zahl = false;
    const double cm = inZentimetern(text.trimmed().toDouble(&zahl), Masseinheit::zoll);
    // A failed conversion yields 0, so the flag and not the value tells whether a number was
    // typed.
    if (zahl && istStoffbreite(cm)) {
        emit breiteGeaendert(zeile, cm);
    } else {
        feld.setCurrentText(QString::fromStdString(massText(bisher, Masseinheit::zoll, "0.##")));
    }
}

} // namespace rosette

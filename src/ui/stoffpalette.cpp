/*
 * Shows the fabrics in a dock panel and turns clicks, edits, drops and pastes there into signals.
 * It holds a copy of the fabrics last given to zeigeStoffe(), checks edits against it and leaves
 * it as it is, so that a change enters the copy only with the next zeigeStoffe(). A fabric is
 * named by its row in the list, which is also its index in that copy. What a click on the drawing
 * should do is asked through stoff() and bereich(), which read the buttons directly. Two palettes
 * can be tied together with folge().
 */
#include "stoffpalette.h"

#include "programmsprache.h"

#include "replay/stoffbilder.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace rosette {

namespace {

constexpr int musterseite = 16; // pixels of a fabric's swatch in the list

// One way a click spreads its colour: the value behind the radio button, the button's object name
// and its label.
struct Bereichswahl {
    Fuellbereich bereich;
    const char* name;
    const char* text;
};

// The labels are only marked for translation here; erzeugeBereiche() passes them to tr(), whose
// context must stay the one named in the marks.
constexpr Bereichswahl bereichswahl[] = {
    {Fuellbereich::flaeche, "optFlaeche",
     QT_TRANSLATE_NOOP("rosette::Stoffpalette", "Nur diese Fläche")},
    {Fuellbereich::ringsum, "optRingsum",
     QT_TRANSLATE_NOOP("rosette::Stoffpalette", "Diese Fläche ringsum")},
    {Fuellbereich::jedeZweite, "optJedeZweite",
     QT_TRANSLATE_NOOP("rosette::Stoffpalette", "Jede zweite ringsum")},
    {Fuellbereich::jedeDritte, "optJedeDritte",
     QT_TRANSLATE_NOOP("rosette::Stoffpalette", "Jede dritte ringsum")},
    {Fuellbereich::ganzerRing, "optGanzerRing",
     QT_TRANSLATE_NOOP("rosette::Stoffpalette", "Den ganzen Ring")},
};

// A fabric with a photo shows a piece of it, one without its colour.
QIcon muster(const Stoff& stoff) {
    QPixmap bild(musterseite, musterseite);
    // The colour goes on first and stays visible if the photo cannot be had.
    bild.fill(QColor(stoff.farbe.rot, stoff.farbe.gruen, stoff.farbe.blau));
    QPainter maler(&bild);
    if (stoff.bild) {
        const QImage foto = Stoffbilder::vorrat().bild(stoff.bild->datei);
        if (!foto.isNull()) {
            // Takes the largest square from the photo's top left corner, so that it is not
            // squeezed: of 400 by 300 pixels, the left 300 by 300 are scaled to 16 by 16.
            maler.drawImage(QRect(0, 0, musterseite, musterseite), foto,
                            QRect(0, 0, std::min(foto.width(), foto.height()),
                                  std::min(foto.width(), foto.height())));
        }
    }
    maler.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the width it is given, so 15 keeps the frame
    // inside the 16 pixels.
    maler.drawRect(0, 0, musterseite - 1, musterseite - 1);
    // Painting has to end before the pixmap is handed to the icon.
    maler.end();
    // The same swatch in every mode: the style would tint a selected one with its highlight,
    // and the chosen fabric's colour is what the maker must see (orange is not tan).
    QIcon icon;
    for (const QIcon::Mode modus : {QIcon::Normal, QIcon::Selected, QIcon::Active}) {
        icon.addPixmap(bild, modus);
    }
    return icon;
}

QPushButton* knopf(QWidget& eltern, const char* name, const QString& text) {
    auto* k = new QPushButton(text, &eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

} // namespace

Stoffpalette::Stoffpalette(QWidget* eltern) : QDockWidget(tr("Stoffe"), eltern) {
    setObjectName(QStringLiteral("dckStoffe"));
    // Fixed beside the drawing: the client area to its left keeps its size and place.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* innen = new QWidget(this);
    auto* spalte = new QVBoxLayout(innen);
    // The list's handlers use the eraser and the photo fields, which are only made by the calls
    // below. This works because the list stays empty, and so silent, until zeigeStoffe().
    spalte->addWidget(erzeugeStoffliste(*innen), 1);
    spalte->addWidget(erzeugeKnoepfe(*innen));
    spalte->addWidget(erzeugeFoto(*innen));
    spalte->addWidget(erzeugeBereiche(*innen));
    setWidget(innen);
}

QWidget* Stoffpalette::erzeugeStoffliste(QWidget& innen) {
    liste_ = new QListWidget(&innen);
    liste_->setObjectName(QStringLiteral("lstStoffe"));
    liste_->setIconSize({musterseite, musterseite});
    liste_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    connect(liste_, &QListWidget::itemChanged, this, &Stoffpalette::aendere);
    // Choosing a fabric, also the one chosen before, ends the eraser.
    connect(liste_, &QListWidget::currentRowChanged, this, [this] {
        radierer_->setChecked(false);
        passeKnoepfeAn();
    });
    connect(liste_, &QListWidget::itemClicked, this, [this] { radierer_->setChecked(false); });
    liste_->setAcceptDrops(true);
    // Drags and drops reach the viewport rather than the list around it, so it must accept them,
    // and eventFilter() watches it.
    liste_->viewport()->setAcceptDrops(true);
    liste_->viewport()->installEventFilter(this);
    // The shortcut counts only while the list or a child of it has the focus; pasting elsewhere in
    // the window is left alone.
    auto* einfuegen = new QShortcut(QKeySequence::Paste, liste_, nullptr, nullptr,
                                    Qt::WidgetWithChildrenShortcut);
    connect(einfuegen, &QShortcut::activated, this, &Stoffpalette::fuegeEin);
    return liste_;
}

QWidget* Stoffpalette::erzeugeKnoepfe(QWidget& innen) {
    auto* feld = new QWidget(&innen);
    auto* raster = new QGridLayout(feld);
    raster->setContentsMargins(0, 0, 0, 0);
    farbe_ = knopf(*feld, "cmdStoffFarbe", tr("Farbe …"));
    umbenennen_ = knopf(*feld, "cmdStoffUmbenennen", tr("Umbenennen"));
    auto* neu = knopf(*feld, "cmdStoffNeu", tr("Neuer Stoff"));
    entfernen_ = knopf(*feld, "cmdStoffEntfernen", tr("Entfernen"));
    radierer_ = knopf(*feld, "cmdRadierer", tr("Radierer"));
    radierer_->setCheckable(true);
    radierer_->setToolTip(tr("Ein Klick nimmt den Flächen ihren Stoff"));
    raster->addWidget(farbe_, 0, 0);
    raster->addWidget(umbenennen_, 0, 1);
    raster->addWidget(neu, 1, 0);
    raster->addWidget(entfernen_, 1, 1);
    raster->addWidget(radierer_, 2, 0, 1, 2);
    // The row is asked for at the click, not now. passeKnoepfeAn() disables the button while no
    // fabric is chosen.
    connect(farbe_, &QPushButton::clicked, this, [this] { emit umfaerben(gewaehlt()); });
    // Only opens the editor in the list; the new name arrives through itemChanged in aendere(),
    // just as after a double click.
    connect(umbenennen_, &QPushButton::clicked, this,
            [this] { liste_->editItem(liste_->currentItem()); });
    connect(neu, &QPushButton::clicked, this, &Stoffpalette::hinzufuegen);
    connect(entfernen_, &QPushButton::clicked, this, [this] { emit entfernen(gewaehlt()); });
    return feld;
}

QWidget* Stoffpalette::erzeugeBereiche(QWidget& innen) {
    auto* gruppe = new QGroupBox(tr("Ein Klick färbt"), &innen);
    auto* spalte = new QVBoxLayout(gruppe);
    bereiche_ = new QButtonGroup(gruppe);
    for (const Bereichswahl& wahl : bereichswahl) {
        auto* knopf = new QRadioButton(tr(wahl.text), gruppe);
        knopf->setObjectName(QString::fromLatin1(wahl.name));
        // The button's id is the value of its Fuellbereich, so that bereich() can cast the checked
        // id back.
        bereiche_->addButton(knopf, static_cast<int>(wahl.bereich));
        spalte->addWidget(knopf);
    }
    // One button has to be checked from the start: with none, checkedId() is -1 and bereich()
    // would cast that.
    bereiche_->button(static_cast<int>(Fuellbereich::flaeche))->setChecked(true);
    return gruppe;
}

// The list's entries are kept and only their text and swatch set anew: a rename arrives here
// while its entry is still being edited.
void Stoffpalette::zeigeStoffe(const std::vector<Stoff>& stoffe) {
    // Setting a text or an icon emits itemChanged, which aendere() would take for an edit. The
    // block also holds back currentRowChanged, hence the direct call of passeKnoepfeAn() at the
    // end.
    const QSignalBlocker still(liste_);
    const int zahl = static_cast<int>(stoffe.size());
    while (liste_->count() > zahl) {
        // takeItem() hands the entry over to the caller, so it is deleted here. Entries always go
        // from the end: if the second of five fabrics is removed, the fifth entry is dropped and
        // the loop below moves the names up.
        delete liste_->takeItem(liste_->count() - 1);
    }
    while (liste_->count() < zahl) {
        // Made with the list as parent, the entry appends itself, which lets the loop's count
        // grow.
        auto* eintrag = new QListWidgetItem(liste_);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
    }
    for (int i = 0; i < zahl; ++i) {
        const Stoff& stoff = stoffe[static_cast<std::size_t>(i)];
        liste_->item(i)->setText(QString::fromStdString(stoff.name));
        liste_->item(i)->setIcon(muster(stoff));
    }
    // The maker's choice is kept; only a list without one, as after the first filling, starts at
    // the top.
    if (zahl > 0 && liste_->currentRow() < 0) {
        liste_->setCurrentRow(0);
    }
    // Comes before passeKnoepfeAn(), which reads the chosen fabric's photo from this copy.
    stoffe_ = stoffe;
    passeKnoepfeAn();
}

void Stoffpalette::aendere(QListWidgetItem* eintrag) {
    const int index = liste_->row(eintrag);
    const QString name = eintrag->text();
    // itemChanged tells of more than renames, so a name equal to the one in the copy ends here.
    if (index < 0 || static_cast<std::size_t>(index) >= stoffe_.size() ||
        name.toStdString() == stoffe_[static_cast<std::size_t>(index)].name) {
        return;
    }
    // A result means that the name is refused. The old one is put back from the copy, with the
    // list blocked so that this does not call aendere() again.
    if (pruefeStoffname(name.toStdString())) {
        const QSignalBlocker still(liste_);
        eintrag->setText(QString::fromStdString(stoffe_[static_cast<std::size_t>(index)].name));
        return; // a fabric without a name, or with a control character, cannot stand in a legend
    }
    emit umbenennen(index, name);
}

// Two rows beneath the palette's buttons, so that the palette keeps the window's height.
QWidget* Stoffpalette::erzeugeFoto(QWidget& innen) {
    auto* feld = new QWidget(&innen);
    auto* raster = new QGridLayout(feld);
    raster->setContentsMargins(0, 0, 0, 0);
    foto_ = knopf(*feld, "cmdStoffFoto", tr("Foto …"));
    foto_->setToolTip(tr("Ein Foto des Stoffs (PNG oder JPEG) wählen; eine Bilddatei lässt sich "
                         "auch auf den Stoff ziehen oder mit Strg+V einfügen"));
    ohneFoto_ = knopf(*feld, "cmdStoffOhneFoto", tr("Ohne Foto"));
    ohneFoto_->setToolTip(tr("Der Stoff zeigt wieder nur seine Farbe"));
    rapport_ = new QDoubleSpinBox(feld);
    rapport_->setObjectName(QStringLiteral("numRapport"));
    rapport_->setRange(rapportMinimum, rapportMaximum);
    rapport_->setDecimals(1);
    rapport_->setSuffix(tr(" cm breit"));
    rapport_->setToolTip(tr("Rapport: wie breit das Foto auf dem Stoff ist"));
    drehung_ = new QDoubleSpinBox(feld);
    drehung_->setObjectName(QStringLiteral("numDrehung"));
    drehung_->setRange(-180, 180);
    drehung_->setDecimals(0);
    // Stepping up from 180 goes on at -180, so the angle can be turned round without a stop.
    drehung_->setWrapping(true);
    drehung_->setSuffix(tr(" °"));
    drehung_->setToolTip(tr("Wie weit das Foto zum Fadenlauf gedreht ist, im Uhrzeigersinn"));
    for (QDoubleSpinBox* zahl : {rapport_, drehung_}) {
        // "10,0 cm breit" in German whatever the process's locale, a point in English.
        zahl->setLocale(zahlenschreibweise());
        // A typed number is reported once it is finished: 12.5 does not first arrive as 1 and then
        // as 12.
        zahl->setKeyboardTracking(false);
        connect(zahl, &QDoubleSpinBox::valueChanged, this, &Stoffpalette::meldeLage);
    }
    raster->addWidget(foto_, 0, 0);
    raster->addWidget(ohneFoto_, 0, 1);
    raster->addWidget(rapport_, 1, 0);
    raster->addWidget(drehung_, 1, 1);
    connect(foto_, &QPushButton::clicked, this, [this] { emit fotoWaehlen(gewaehlt()); });
    connect(ohneFoto_, &QPushButton::clicked, this, [this] { emit fotoEntfernen(gewaehlt()); });
    return feld;
}

// Both fields report here, and the signal carries both values whichever of them changed. Nothing
// is sent if the fabric has no photo or the values are those it already has.
void Stoffpalette::meldeLage() {
    const int index = gewaehlt();
    if (index < 0 || static_cast<std::size_t>(index) >= stoffe_.size()) {
        return;
    }
    const auto& bild = stoffe_[static_cast<std::size_t>(index)].bild;
    if (bild && (bild->rapport != rapport_->value() || bild->drehung != drehung_->value())) {
        emit fotoLage(index, rapport_->value(), drehung_->value());
    }
}

// A file copied in the file manager is taken as a file, a copied picture as a picture.
void Stoffpalette::fuegeEin() {
    const QMimeData* daten = QApplication::clipboard()->mimeData();
    if (gewaehlt() < 0 || daten == nullptr) {
        return;
    }
    // Of several files only the first is looked at. If it is not a local one, a picture on the
    // clipboard is still tried.
    if (daten->hasUrls() && daten->urls().constFirst().isLocalFile()) {
        emit fotoDatei(gewaehlt(), daten->urls().constFirst().toLocalFile());
    } else if (daten->hasImage()) {
        emit fotoBild(gewaehlt(), qvariant_cast<QImage>(daten->imageData()));
    }
}

// Only the viewport's events are handled here. Returning true ends an event, while false lets the
// viewport deal with it as usual.
bool Stoffpalette::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != liste_->viewport()) {
        return QDockWidget::eventFilter(objekt, ereignis);
    }
    if (ereignis->type() == QEvent::DragEnter || ereignis->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both kinds.
        auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
        const QMimeData* daten = ziehen->mimeData();
        if ((daten->hasUrls() && daten->urls().constFirst().isLocalFile()) || daten->hasImage()) {
            ziehen->acceptProposedAction();
            return true;
        }
        return false;
    }
    if (ereignis->type() == QEvent::Drop) {
        auto* fallen = static_cast<QDropEvent*>(ereignis);
        // The position is in the viewport's coordinates, as itemAt() expects. A drop on the empty
        // space beneath the entries counts for the chosen fabric.
        const QListWidgetItem* eintrag = liste_->itemAt(fallen->position().toPoint());
        const int index = eintrag != nullptr ? liste_->row(eintrag) : gewaehlt();
        const QMimeData* daten = fallen->mimeData();
        if (index >= 0 && daten->hasUrls() && daten->urls().constFirst().isLocalFile()) {
            // The fabric is chosen before the signal goes out, so the receiver already finds it
            // selected.
            waehle(index);
            emit fotoDatei(index, daten->urls().constFirst().toLocalFile());
        } else if (index >= 0 && daten->hasImage()) {
            waehle(index);
            emit fotoBild(index, qvariant_cast<QImage>(daten->imageData()));
        }
        fallen->acceptProposedAction();
        // Keeps the list from handling the drop itself.
        return true;
    }
    return QDockWidget::eventFilter(objekt, ereignis);
}

void Stoffpalette::passeKnoepfeAn() {
    const bool einer = gewaehlt() >= 0;
    farbe_->setEnabled(einer);
    umbenennen_->setEnabled(einer);
    entfernen_->setEnabled(einer);
    foto_->setEnabled(einer);
    // The row is checked against the copy as well, since the list and the copy are not changed in
    // the same step.
    const Stoff* stoff = einer && static_cast<std::size_t>(gewaehlt()) < stoffe_.size()
                             ? &stoffe_[static_cast<std::size_t>(gewaehlt())]
                             : nullptr;
    const bool mitFoto = stoff != nullptr && stoff->bild.has_value();
    ohneFoto_->setEnabled(mitFoto);
    rapport_->setEnabled(mitFoto);
    drehung_->setEnabled(mitFoto);
    // Showing another fabric's photo values must not reach meldeLage() as a change. Without a
    // photo the fields are disabled and show 10 and 0.
    const QSignalBlocker still1(rapport_);
    const QSignalBlocker still2(drehung_);
    rapport_->setValue(mitFoto ? stoff->bild->rapport : 10);
    drehung_->setValue(mitFoto ? stoff->bild->drehung : 0);
}

int Stoffpalette::gewaehlt() const {
    // -1 while no fabric is chosen, which the callers test for.
    return liste_->currentRow();
}

void Stoffpalette::waehle(int index) {
    liste_->setCurrentRow(index);
}

QPushButton* Stoffpalette::fuegeBefehlHinzu(QAction* aktion, const char* name) {
    // The panel given to setWidget() in the constructor; its layout must be a box layout, as it is
    // there.
    QWidget& innen = *widget();
    QPushButton* k = knopf(innen, name, aktion->text());
    // The commands share one row, so that the palette keeps within the window's height.
    if (befehle_ == nullptr) {
        // Made with the first command and kept for those that follow; the panel's layout takes it
        // over.
        befehle_ = new QHBoxLayout;
        qobject_cast<QBoxLayout*>(innen.layout())->addLayout(befehle_);
    }
    befehle_->addWidget(k);
    // The click goes through the action, so a disabled action does nothing.
    connect(k, &QPushButton::clicked, aktion, &QAction::trigger);
    return k;
}

// A choice set to what it already is says nothing, so the two palettes stop echoing at once.
void Stoffpalette::folge(Stoffpalette& andere) {
    // This palette first takes over the other's state, before anything is connected. The fabric
    // comes before the eraser, because a change of row switches the eraser off and would undo a
    // state copied earlier.
    waehle(andere.gewaehlt());
    radierer_->setChecked(andere.radiert());
    bereiche_->button(static_cast<int>(andere.bereich()))->setChecked(true);
    for (auto [von, nach] : {std::pair{this, &andere}, std::pair{&andere, this}}) {
        // Only the row number is passed on, so both palettes must show the same fabrics in the
        // same order.
        connect(von->liste_, &QListWidget::currentRowChanged, nach, &Stoffpalette::waehle);
        connect(von->radierer_, &QPushButton::toggled, nach->radierer_, &QPushButton::setChecked);
        connect(von->bereiche_, &QButtonGroup::idToggled, nach, [nach](int id, bool an) {
            // A change of button is told twice, once for the one going off and once for the one
            // going on. Only the second is passed on, and the other group unchecks its old button
            // itself.
            if (an) {
                nach->bereiche_->button(id)->setChecked(true);
            }
        });
    }
}

bool Stoffpalette::radiert() const {
    return radierer_->isChecked();
}

Stoffwahl Stoffpalette::stoff() const {
    // The eraser wins over the chosen fabric; no fabric chosen gives the same empty result.
    if (radiert() || gewaehlt() < 0) {
        return std::nullopt;
    }
    return gewaehlt();
}

Fuellbereich Stoffpalette::bereich() const {
    return static_cast<Fuellbereich>(bereiche_->checkedId());
}

} // namespace rosette

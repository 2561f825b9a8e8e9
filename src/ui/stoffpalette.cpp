#include "stoffpalette.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace rosette {

namespace {

constexpr int musterseite = 16; // pixels of a fabric's swatch in the list

struct Bereichswahl {
    Fuellbereich bereich;
    const char* name;
    const char* text;
};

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

QIcon muster(const Farbe& farbe) {
    QPixmap bild(musterseite, musterseite);
    bild.fill(QColor(farbe.rot, farbe.gruen, farbe.blau));
    QPainter maler(&bild);
    maler.setPen(Qt::black);
    maler.drawRect(0, 0, musterseite - 1, musterseite - 1);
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
    spalte->addWidget(erzeugeStoffliste(*innen), 1);
    spalte->addWidget(erzeugeKnoepfe(*innen));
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
    connect(farbe_, &QPushButton::clicked, this, [this] { emit umfaerben(gewaehlt()); });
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
        bereiche_->addButton(knopf, static_cast<int>(wahl.bereich));
        spalte->addWidget(knopf);
    }
    bereiche_->button(static_cast<int>(Fuellbereich::flaeche))->setChecked(true);
    return gruppe;
}

// The list's entries are kept and only their text and swatch set anew: a rename arrives here
// while its entry is still being edited.
void Stoffpalette::zeigeStoffe(const std::vector<Stoff>& stoffe) {
    const QSignalBlocker still(liste_);
    const int zahl = static_cast<int>(stoffe.size());
    while (liste_->count() > zahl) {
        delete liste_->takeItem(liste_->count() - 1);
    }
    while (liste_->count() < zahl) {
        auto* eintrag = new QListWidgetItem(liste_);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
    }
    for (int i = 0; i < zahl; ++i) {
        const Stoff& stoff = stoffe[static_cast<std::size_t>(i)];
        liste_->item(i)->setText(QString::fromStdString(stoff.name));
        liste_->item(i)->setIcon(muster(stoff.farbe));
    }
    if (zahl > 0 && liste_->currentRow() < 0) {
        liste_->setCurrentRow(0);
    }
    stoffe_ = stoffe;
    passeKnoepfeAn();
}

void Stoffpalette::aendere(QListWidgetItem* eintrag) {
    const int index = liste_->row(eintrag);
    const QString name = eintrag->text();
    if (index < 0 || static_cast<std::size_t>(index) >= stoffe_.size() ||
        name.toStdString() == stoffe_[static_cast<std::size_t>(index)].name) {
        return;
    }
    if (pruefeStoffname(name.toStdString())) {
        const QSignalBlocker still(liste_);
        eintrag->setText(QString::fromStdString(stoffe_[static_cast<std::size_t>(index)].name));
        return; // a fabric without a name, or with a control character, cannot stand in a legend
    }
    emit umbenennen(index, name);
}

void Stoffpalette::passeKnoepfeAn() {
    const bool einer = gewaehlt() >= 0;
    farbe_->setEnabled(einer);
    umbenennen_->setEnabled(einer);
    entfernen_->setEnabled(einer);
}

int Stoffpalette::gewaehlt() const {
    return liste_->currentRow();
}

void Stoffpalette::waehle(int index) {
    liste_->setCurrentRow(index);
}

QPushButton* Stoffpalette::fuegeBefehlHinzu(QAction* aktion, const char* name) {
    QWidget& innen = *widget();
    QPushButton* k = knopf(innen, name, aktion->text());
    qobject_cast<QBoxLayout*>(innen.layout())->addWidget(k);
    connect(k, &QPushButton::clicked, aktion, &QAction::trigger);
    return k;
}

// A choice set to what it already is says nothing, so the two palettes stop echoing at once.
void Stoffpalette::folge(Stoffpalette& andere) {
    waehle(andere.gewaehlt());
    radierer_->setChecked(andere.radiert());
    bereiche_->button(static_cast<int>(andere.bereich()))->setChecked(true);
    for (auto [von, nach] : {std::pair{this, &andere}, std::pair{&andere, this}}) {
        connect(von->liste_, &QListWidget::currentRowChanged, nach, &Stoffpalette::waehle);
        connect(von->radierer_, &QPushButton::toggled, nach->radierer_, &QPushButton::setChecked);
        connect(von->bereiche_, &QButtonGroup::idToggled, nach, [nach](int id, bool an) {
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
    if (radiert() || gewaehlt() < 0) {
        return std::nullopt;
    }
    return gewaehlt();
}

Fuellbereich Stoffpalette::bereich() const {
    return static_cast<Fuellbereich>(bereiche_->checkedId());
}

} // namespace rosette

#include "gestaltung.h"

#include "entwurf/fuellen.h"
#include "entwurf/grundrissbild.h"
#include "entwurfsdialoge.h"
#include "planview/grundriss_masse.h"
#include "rosette/grundriss_befehl.h"
#include "stoffbedarf/bogenbeigaben.h"
#include "stoffpalette.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QUndoCommand>
#include <QUndoStack>

namespace rosette {

// One change of the palette or the colouring, kept whole on either side: a design is small,
// and undo then restores exactly what was.
class Gestaltungsschritt final : public QUndoCommand {
public:
    Gestaltungsschritt(Gestaltung& gestaltung, const QString& text, Gestaltung::Zustand vorher,
                       Gestaltung::Zustand nachher)
        : QUndoCommand(text), gestaltung_(gestaltung), vorher_(std::move(vorher)),
          nachher_(std::move(nachher)) {}

    void redo() override { gestaltung_.stelleHer(nachher_); }
    void undo() override { gestaltung_.stelleHer(vorher_); }

private:
    Gestaltung& gestaltung_;
    Gestaltung::Zustand vorher_;
    Gestaltung::Zustand nachher_;
};

namespace {

// The window's own line below the advice, in its bold: it tells that colouring works here.
constexpr const char* faerbehinweis = "Oder hier per Klick färben.";

Text hinweiszeile(float zeilenhoehe) {
    const Zeichenpunkt ort{empfehlungLinks, empfehlungOben + empfehlungszeilen * zeilenhoehe};
    return Text{ort, faerbehinweis, Schriftrolle::fensterFett, 0, Anker::obenLinks, 0, Farbe{}};
}

// "Rückgängig: Färben", as German programs name the step; Qt's own action would leave out the
// colon.
QAction* schrittaktion(QUndoStack& stapel, const QString& text, const char* name,
                       void (QUndoStack::*ausfuehren)(), void (QUndoStack::*moeglich)(bool),
                       void (QUndoStack::*benannt)(const QString&)) {
    auto* aktion = new QAction(text, &stapel);
    aktion->setObjectName(QString::fromLatin1(name));
    aktion->setEnabled(false);
    QObject::connect(aktion, &QAction::triggered, &stapel, ausfuehren);
    QObject::connect(&stapel, moeglich, aktion, &QAction::setEnabled);
    QObject::connect(&stapel, benannt, aktion, [aktion, text](const QString& schritt) {
        aktion->setText(schritt.isEmpty() ? text : text + QStringLiteral(": ") + schritt);
    });
    return aktion;
}

Planpunkt imPlan(const GrundrissWerte& werte, QPointF punkt) {
    return {(punkt.x() - grundrissMitte.x) / werte.massstab,
            (punkt.y() - grundrissMitte.y) / werte.massstab};
}

} // namespace

Gestaltung::Gestaltung(Form1& fenster, Stoffpalette& palette, Entwurfsdialoge& dialoge)
    : QObject(&fenster), fenster_(fenster), palette_(palette), dialoge_(dialoge),
      stapel_(new QUndoStack(this)), zustand_{standardstoffe(), {}} {
    rueckgaengig_ =
        schrittaktion(*stapel_, QStringLiteral("Rückgängig"), "aktRueckgaengig", &QUndoStack::undo,
                      &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
    rueckgaengig_->setShortcut(QKeySequence::Undo);
    wiederholen_ =
        schrittaktion(*stapel_, QStringLiteral("Wiederholen"), "aktWiederholen", &QUndoStack::redo,
                      &QUndoStack::canRedoChanged, &QUndoStack::redoTextChanged);
    wiederholen_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    palette_.zeigeStoffe(zustand_.stoffe);
    verbindePalette();
    lassFelderRueckgaengigMachen();
    fenster_.installEventFilter(this);
    connect(&fenster_, &Form1::grundrissGezeigt, this, &Gestaltung::zeigeFlaechen);
    fenster_.setzeGrundrisszusatz(this);
}

Gestaltung::~Gestaltung() {
    stapel_->clear(); // its steps refer to this object
}

void Gestaltung::verbindePalette() {
    connect(&palette_, &Stoffpalette::umbenennen, this, &Gestaltung::umbenenne);
    connect(&palette_, &Stoffpalette::umfaerben, this, &Gestaltung::faerbeUm);
    connect(&palette_, &Stoffpalette::hinzufuegen, this, &Gestaltung::fuegeStoffHinzu);
    connect(&palette_, &Stoffpalette::entfernen, this, &Gestaltung::entferne);
}

// A field keeps Ctrl+Z for its own typing while it has any to undo; past that, and for
// Ctrl+Shift+Z or Ctrl+Y without typing to redo, the keys undo and redo the colouring.
void Gestaltung::lassFelderRueckgaengigMachen() {
    for (QLineEdit* feld : fenster_.findChildren<QLineEdit*>()) {
        feld->installEventFilter(this);
    }
}

bool Gestaltung::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &fenster_ && ereignis->type() == QEvent::MouseButtonPress) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        return maus->button() == Qt::LeftButton && klicke(maus->position());
    }
    const auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld == nullptr || ereignis->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool zurueck = taste->matches(QKeySequence::Undo) && !feld->isUndoAvailable();
    const bool vor = (taste->matches(QKeySequence::Redo) ||
                      taste->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) &&
                     !feld->isRedoAvailable();
    return zurueck || vor; // kept from the field, the keys go to the actions
}

void Gestaltung::beginne(Zustand zustand) {
    stapel_->clear();
    stelleHer(zustand);
}

void Gestaltung::schritt(const QString& text, Zustand neu) {
    if (!(neu == zustand_)) {
        stapel_->push(new Gestaltungsschritt(*this, text, zustand_, std::move(neu)));
    }
}

void Gestaltung::stelleHer(const Zustand& zustand) {
    zustand_ = zustand;
    palette_.zeigeStoffe(zustand_.stoffe);
    fenster_.update();
    emit geaendert();
}

void Gestaltung::zeigeFlaechen() {
    flaechen_ = grundrissFlaechen(*fenster_.gezeigterGrundriss());
    fenster_.update();
}

// The click leaves a field it finds in the fields, so that the next Ctrl+Z undoes it.
bool Gestaltung::klicke(QPointF punkt) {
    const auto& werte = fenster_.gezeigterGrundriss();
    if (!werte || (!palette_.radiert() && !palette_.stoff())) {
        return false;
    }
    const Flaeche* flaeche = flaecheBei(flaechen_, *werte, imPlan(*werte, punkt));
    if (flaeche == nullptr) {
        return false;
    }
    if (QWidget* fokus = QApplication::focusWidget(); qobject_cast<QLineEdit*>(fokus)) {
        fokus->clearFocus();
    }
    Zustand neu = zustand_;
    neu.faerbung =
        gefuellt(zustand_.faerbung, flaeche->ort(), palette_.bereich(), palette_.stoff());
    schritt(palette_.radiert() ? QStringLiteral("Radieren") : QStringLiteral("Färben"), neu);
    return true;
}

bool Gestaltung::hatStoff(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < zustand_.stoffe.size();
}

void Gestaltung::umbenenne(int index, const QString& name) {
    if (!hatStoff(index)) {
        return;
    }
    Zustand neu = zustand_;
    neu.stoffe.at(static_cast<std::size_t>(index)).name = name.toStdString();
    schritt(QStringLiteral("Stoff umbenennen"), neu);
}

void Gestaltung::faerbeUm(int index) {
    if (!hatStoff(index)) {
        return;
    }
    const Stoff& stoff = zustand_.stoffe.at(static_cast<std::size_t>(index));
    const auto farbe =
        dialoge_.frageFarbe(fenster_, QString::fromStdString(stoff.name), stoff.farbe);
    if (farbe) {
        Zustand neu = zustand_;
        neu.stoffe[static_cast<std::size_t>(index)].farbe = *farbe;
        schritt(QStringLiteral("Stofffarbe ändern"), neu);
    }
}

void Gestaltung::fuegeStoffHinzu() {
    Zustand neu = zustand_;
    const Farbe grau{0x9e, 0x9e, 0x9e}; // a new fabric's colour until the maker picks one
    neu.stoffe.push_back({neuerStoffname(neu.stoffe), grau, std::nullopt});
    schritt(QStringLiteral("Stoff hinzufügen"), neu);
    palette_.waehle(static_cast<int>(zustand_.stoffe.size()) - 1);
}

// A fabric that colours faces is removed only once the maker has said so, as its faces lose
// their colour with it.
void Gestaltung::entferne(int index) {
    if (!hatStoff(index)) {
        return;
    }
    const int flaechen = gefaerbteFlaechen(zustand_.faerbung, index);
    const QString name =
        QString::fromStdString(zustand_.stoffe[static_cast<std::size_t>(index)].name);
    if (flaechen > 0 && !dialoge_.frageStoffEntfernen(fenster_, name, flaechen)) {
        return;
    }
    Zustand neu = zustand_;
    neu.stoffe.erase(neu.stoffe.begin() + index);
    neu.faerbung = ohneStoff(zustand_.faerbung, index);
    schritt(QStringLiteral("Stoff entfernen"), neu);
}

void Gestaltung::setzeStoffbreite(int index, double breite) {
    if (!hatStoff(index)) {
        return;
    }
    Zustand neu = zustand_;
    neu.stoffe.at(static_cast<std::size_t>(index)).breite = breite;
    schritt(QStringLiteral("Stoffbreite ändern"), neu);
}

Zeichnung Gestaltung::mitZusatz(const Zeichnung& bild) const {
    Zeichnung mitHinweis = bild;
    mitHinweis.inhalt.elemente.emplace_back(hinweiszeile(fenster_.aufzeichnung().zeilenhoehe()));
    const Planfaerbung plan{*fenster_.gezeigterGrundriss(), flaechen_, zustand_.stoffe,
                            zustand_.faerbung};
    return gefaerbtesGrundrissbild(mitHinweis, plan, fenster_.aufzeichnung().zeilenhoehe());
}

// An uncoloured plan's picture is the window's; a coloured one leaves the advice out.
Zeichnung Gestaltung::alsBild(const Zeichnung& bild) const {
    if (ungefaerbt(zustand_.faerbung)) {
        return mitZusatz(bild);
    }
    const Planfaerbung plan{*fenster_.gezeigterGrundriss(), flaechen_, zustand_.stoffe,
                            zustand_.faerbung};
    return gefaerbtesBild(bild, plan, fenster_.aufzeichnung().zeilenhoehe());
}

std::function<Stofflagenergebnis(const Steuerung&)>
Gestaltung::stofflagenFuer(const Rosette& rosette, const Bogenwahl& bogen) const {
    if (ungefaerbt(zustand_.faerbung)) {
        return {};
    }
    return [rosette, bogen, z = zustand_](const Steuerung& s) {
        return legeStoffeAus(rosette, z.stoffe, z.faerbung, bogen, {}, s);
    };
}

Bogenbeigaben Gestaltung::bogenbeigabenFuer(const Rosette& rosette, const Bogenwahl& bogen,
                                            const Stofflagenergebnis& lagen) const {
    Bogenbeigaben beigaben = stoffbeigaben(rosette, zustand_.faerbung, lagen, 0, bogen.einheit);
    beigaben.grundriss = grundrissFuer(rosette);
    return beigaben;
}

Zeichnung Gestaltung::grundrissFuer(const Rosette& rosette) const {
    if (ungefaerbt(zustand_.faerbung)) {
        return gefaerbterGrundriss({rosette.grundriss, {}, zustand_.stoffe, zustand_.faerbung});
    }
    const std::vector<Flaeche> flaechen = grundrissFlaechen(rosette.grundriss);
    return gefaerbterGrundriss({rosette.grundriss, flaechen, zustand_.stoffe, zustand_.faerbung});
}

} // namespace rosette

/*
 * Keeps the design, and lets every change to it end in uebernimm, which finds the parts that
 * differ, recomputes the rosette if the texts did and emits geaendert once. The simple setters
 * copy the design, alter the copy and hand it over. Palette and colouring take a longer way:
 * gestalte pushes a step on the undo stack, and the step calls stelleHer, which leads to
 * uebernimm. The grey view is no part of the design and is signalled on its own.
 */
#include "entwurfsdokument.h"

#include "eingabe/eingabepruefung.h"
#include "eingabe/ringteilung.h"
#include "entwurf/helligkeit.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>

namespace rosette {

// One change of the palette or the colouring, kept whole on either side: a design is small,
// and undo then restores exactly what was. The texts are not part of it, so that undoing a
// colour never takes back what was typed since.
class Gestaltungsschritt final : public QUndoCommand {
public:
    Gestaltungsschritt(Entwurfsdokument& dokument, const QString& text, Gestaltungsstand vorher,
                       Gestaltungsstand nachher)
        : QUndoCommand(text), dokument_(dokument), vorher_(std::move(vorher)),
          nachher_(std::move(nachher)) {}

    // QUndoStack::push calls redo at once, so this also makes the change the first time, not just
    // after an undo.
    void redo() override { dokument_.stelleHer(nachher_); }
    void undo() override { dokument_.stelleHer(vorher_); }

private:
    Entwurfsdokument& dokument_;
    Gestaltungsstand vorher_;
    Gestaltungsstand nachher_;
};

namespace {

// A switch to another colourway counts as colouring. A member of Entwurf left out of these
// comparisons would be lost when it changed alone, since uebernimm stops if no flag is set.
Entwurfsteile unterschiede(const Entwurf& a, const Entwurf& b) {
    Entwurfsteile teile;
    teile.setFlag(Entwurfsteil::eingaben, a.eingaben != b.eingaben);
    teile.setFlag(Entwurfsteil::faerbung, a.faerbung != b.faerbung || a.varianten != b.varianten ||
                                              a.variante != b.variante);
    teile.setFlag(Entwurfsteil::stoffe, a.stoffe != b.stoffe);
    teile.setFlag(Entwurfsteil::bogen, a.bogen != b.bogen);
    teile.setFlag(Entwurfsteil::ansicht, a.ansicht != b.ansicht);
    return teile;
}

} // namespace

// The rosette is computed from entwurf_, which therefore has to be declared before rosette_ in the
// class.
Entwurfsdokument::Entwurfsdokument(QObject* eltern)
    : QObject(eltern), rosette_(rosetteAus(entwurf_.eingaben)), stapel_(new QUndoStack(this)) {}

Entwurfsdokument::~Entwurfsdokument() {
    stapel_->clear(); // its steps refer to this object
}

Entwurf Entwurfsdokument::zuSichern() const {
    Entwurf e = entwurf_;
    e.faerbung = normalisiert(e.faerbung);
    const Pruefergebnis eingabe = eingabepruefung(e.eingaben);
    // Refused texts give no number of rings, so the colouring is then kept for all rings rather
    // than cut.
    if (const auto* daten = std::get_if<Eingabedaten>(&eingabe)) {
        e.faerbung = bisRing(e.faerbung, ringteilung(*daten).ringe);
    }
    for (Farbvariante& v : e.varianten) {
        v.faerbung = normalisiert(v.faerbung);
        if (const auto* daten = std::get_if<Eingabedaten>(&eingabe)) {
            v.faerbung = bisRing(v.faerbung, ringteilung(*daten).ringe);
        }
    }
    return e;
}

// Every change goes through here: the rosette is computed once, before anyone is told.
void Entwurfsdokument::uebernimm(const Entwurf& neu) {
    const Entwurfsteile teile = unterschiede(entwurf_, neu);
    // An equal design is not announced, so a listener that writes back the value it was just told
    // does not start another round.
    if (!teile) {
        return;
    }
    entwurf_ = neu;
    if (teile & Entwurfsteil::eingaben) {
        rosette_ = rosetteAus(entwurf_.eingaben);
    }
    emit geaendert(teile);
}

void Entwurfsdokument::setzeEingabe(std::size_t feld, const std::string& text) {
    Entwurf neu = entwurf_;
    neu.eingaben.at(feld) = text;
    uebernimm(neu);
}

void Entwurfsdokument::gestalte(const QString& schritt, Gestaltungsstand neu) {
    // An unchanged state must not be pushed: it would leave a step without effect and discard the
    // steps that could still be redone.
    if (!(neu == gestaltung())) {
        stapel_->push(new Gestaltungsschritt(*this, schritt, gestaltung(), std::move(neu)));
    }
}

void Entwurfsdokument::setzeStoffbreite(int index, double breite) {
    // With three fabrics the indices 0 to 2 pass; -1 is caught before the cast would turn it into
    // a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= entwurf_.stoffe.size()) {
        return;
    }
    Gestaltungsstand neu = gestaltung();
    neu.stoffe[static_cast<std::size_t>(index)].breite = breite;
    gestalte(QStringLiteral("Stoffbreite ändern"), std::move(neu));
}

// Starts from the present design, so sheet choices and ring view changed since the step survive
// its undoing.
void Entwurfsdokument::stelleHer(const Gestaltungsstand& stand) {
    Entwurf neu = entwurf_;
    neu.stoffe = stand.stoffe;
    neu.faerbung = stand.faerbung;
    neu.varianten = stand.varianten;
    neu.variante = stand.variante;
    uebernimm(neu);
}

void Entwurfsdokument::setzeBogenwahl(const Bogenwahl& bogen) {
    Entwurf neu = entwurf_;
    neu.bogen = bogen;
    uebernimm(neu);
}

void Entwurfsdokument::setzeAnsicht(const Grundrissansicht& ansicht) {
    Entwurf neu = entwurf_;
    neu.ansicht = ansicht;
    uebernimm(neu);
}

void Entwurfsdokument::beginne(const Entwurf& entwurf, const QString& datei) {
    // The old steps hold the previous design's colours and must not be applied to the new one.
    // File and saved state are set before uebernimm, so a listener asking ungesichert during
    // geaendert already gets the new answer.
    stapel_->clear();
    datei_ = datei;
    gesichert_ = entwurf;
    uebernimm(entwurf);
    emit sicherungGeaendert();
}

// Leaves the undo stack alone, so steps from before saving can still be undone.
void Entwurfsdokument::gesichert(const Entwurf& entwurf, const QString& datei) {
    datei_ = datei;
    gesichert_ = entwurf;
    emit sicherungGeaendert();
}

bool Entwurfsdokument::ungesichert() const {
    // Compares contents, not steps: undoing back to the saved state counts as saved again. Since
    // gesichert_ is held against the form zuSichern gives, it should be in that form too.
    const Entwurf jetzt = zuSichern();
    const bool zaehlt =
        !datei_.isEmpty() || !ungefaerbt(jetzt.faerbung) || !jetzt.varianten.empty();
    return zaehlt && jetzt != gesichert_;
}

std::vector<Stoff> Entwurfsdokument::gezeigteStoffe() const {
    return grau_ ? inGrau(entwurf_.stoffe) : entwurf_.stoffe;
}

// Emitted directly because uebernimm compares designs and would see no difference.
void Entwurfsdokument::setzeGrau(bool grau) {
    if (grau != grau_) {
        grau_ = grau;
        emit geaendert(Entwurfsteil::grau);
    }
}

bool Entwurfsdokument::benannt() const {
    return !datei_.isEmpty() || !ungefaerbt(entwurf_.faerbung) || !entwurf_.varianten.empty();
}

QString dateistamm(const Entwurfsdokument& dokument) {
    if (!dokument.datei().isEmpty()) {
        // Drops only the last ending: "stern.v2.rosette" gives "stern.v2".
        return QFileInfo(dokument.datei()).completeBaseName();
    }
    QString stamm = QStringLiteral("rosette");
    for (const std::string& feld : dokument.entwurf().eingaben) {
        stamm += QLatin1Char('-') + QString::fromStdString(feld).trimmed();
    }
    // What a field holds besides a number must not make a folder or a hidden file of the name.
    for (QChar& c : stamm) {
        // A field "3/4" becomes "3_4", while "2,5" and "2.5" stay as typed.
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char(',') &&
            c != QLatin1Char('.')) {
            c = QLatin1Char('_');
        }
    }
    return stamm;
}

} // namespace rosette

#pragma once

#include "entwurf/entwurf.h"
#include "rosette/rosette.h"

#include <QFlags>
#include <QObject>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

class QUndoStack;

namespace rosette {

// The parts of a design one change can touch, so that a view redraws only for what it shows.
enum class Entwurfsteil {
    eingaben = 1, // the six field texts, and with them the rosette
    faerbung = 2,
    stoffe = 4,
    bogen = 8,    // the choices for the templates on paper
    ansicht = 16, // how the plan shows the rings
    grau = 32,    // whether the views show the fabrics in grey, a view of the moment only
};
Q_DECLARE_FLAGS(Entwurfsteile, Entwurfsteil)
Q_DECLARE_OPERATORS_FOR_FLAGS(Entwurfsteile)

// The palette and the colouring together, with the other colourways and which one is current:
// what a colouring step changes and undo restores.
struct Gestaltungsstand {
    std::vector<Stoff> stoffe;
    Faerbung faerbung;
    std::vector<Farbvariante> varianten = {};
    std::size_t variante = 0;
    friend bool operator==(const Gestaltungsstand&, const Gestaltungsstand&) = default;
};

// The design the window works on, in one place: the six texts as typed, the palette and the
// colouring, the sheet choices, how the plan shows the rings; the rosette of the texts, computed
// once per change of them (or the first field's refusal); the steps that can be undone; the file
// and what it last held.
// The fields and the palette edit it, every view, dialog and command reads it, and each change
// is told once, with the parts it touched.
class Entwurfsdokument final : public QObject {
    Q_OBJECT

public:
    explicit Entwurfsdokument(QObject* eltern = nullptr);
    ~Entwurfsdokument() override;

    // As held: the texts exactly as typed, the colouring whole, also of rings the inputs no
    // longer give, so that they come back as the inputs do.
    const Entwurf& entwurf() const { return entwurf_; }
    // As saving writes it: the colouring in its one spelling, held to the rings of the inputs.
    Entwurf zuSichern() const;
    // The rosette of the texts as they stand, or why they are refused.
    const Rosettenergebnis& rosette() const { return rosette_; }
    // The rosette, or none while the texts are refused.
    const Rosette* gueltigeRosette() const { return std::get_if<Rosette>(&rosette_); }
    Gestaltungsstand gestaltung() const {
        return {entwurf_.stoffe, entwurf_.faerbung, entwurf_.varianten, entwurf_.variante};
    }
    // The palette as the plan and the 3D view paint it: in the fabrics' greys while the
    // lightness is being checked, which is no part of the design and no step.
    std::vector<Stoff> gezeigteStoffe() const;
    bool grau() const { return grau_; }
    void setzeGrau(bool grau);

    // One field's text (0 for txtEingabe01), as the field has it now. The field keeps the
    // undoing of its own typing.
    void setzeEingabe(std::size_t feld, const std::string& text);
    // The palette and the colouring changed by one step that can be undone, named `schritt`
    // ("Färben"); nothing when they stay as they are.
    void gestalte(const QString& schritt, Gestaltungsstand neu);
    // The width of the fabric at `index` of the palette, a step that can be undone.
    void setzeStoffbreite(int index, double breite);
    void setzeBogenwahl(const Bogenwahl& bogen);
    void setzeAnsicht(const Grundrissansicht& ansicht);

    // Starts over with `entwurf`, as opened from `datei` (empty: new, without a file), with
    // nothing to undo and nothing unsaved.
    void beginne(const Entwurf& entwurf, const QString& datei);
    // `entwurf` was written to `datei`: what "unsaved" is measured against from now on.
    void gesichert(const Entwurf& entwurf, const QString& datei);
    // The design file, empty while there is none.
    const QString& datei() const { return datei_; }
    // Changes that closing would lose: to a design file, or a colouring yet unsaved. With no
    // file and nothing coloured nothing counts, so "Ende" ends at once as the window always did.
    bool ungesichert() const;
    // Whether the design goes by a name of its own: it has a file or a colour.
    bool benannt() const;

    QUndoStack& stapel() const { return *stapel_; }

signals:
    // The design has changed in `teile`, by an edit, a step or its undoing, or a new start.
    void geaendert(Entwurfsteile teile);
    // The file or what it holds has changed: after opening, saving and starting anew.
    void sicherungGeaendert();

private:
    friend class Gestaltungsschritt;

    void stelleHer(const Gestaltungsstand& stand);
    void uebernimm(const Entwurf& neu);

    Entwurf entwurf_;
    Rosettenergebnis rosette_;
    QUndoStack* stapel_ = nullptr;
    QString datei_;
    Entwurf gesichert_; // as last opened or saved
    bool grau_ = false;
};

// The name the design's files are named from: its file's ("stern" for stern.rosette), before a
// first save "rosette" and the six fields.
QString dateistamm(const Entwurfsdokument& dokument);

} // namespace rosette

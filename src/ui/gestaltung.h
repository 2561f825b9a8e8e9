#pragma once

#include "bogen/bogen.h"
#include "entwurf/faerbung.h"
#include "entwurf/stoff.h"
#include "form1.h"
#include "planview/grundriss_flaechen.h"
#include "rosette/rosette.h"
#include "stoffbedarf/stofflage.h"

#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QPointF;
class QUndoStack;

namespace rosette {

class Entwurfsdialoge;
class Gestaltungsschritt;
class Stoffpalette;

// The colouring of the plan view in the window: the palette and the colours of the faces,
// every change of them a step that can be undone. A click on a face of the plan that the
// window shows fills it as the palette says; the window paints the colours under the plan's
// lines.
class Gestaltung final : public QObject, public Grundrisszusatz {
    Q_OBJECT

public:
    // The palette and the colouring together: what a step changes and undo restores.
    struct Zustand {
        std::vector<Stoff> stoffe;
        Faerbung faerbung;
        friend bool operator==(const Zustand&, const Zustand&) = default;
    };

    // Belongs to `fenster`; `dialoge` must outlive it.
    Gestaltung(Form1& fenster, Stoffpalette& palette, Entwurfsdialoge& dialoge);
    ~Gestaltung() override;

    const Zustand& zustand() const { return zustand_; }
    // Starts over from `zustand`, with nothing to undo.
    void beginne(Zustand zustand);

    QAction* rueckgaengig() const { return rueckgaengig_; }
    QAction* wiederholen() const { return wiederholen_; }
    QUndoStack& stapel() const { return *stapel_; }

    // A click at `punkt` (the window's pixels): fills the face there as the palette says, if
    // the window shows the plan view and the point lies on a face. Whether one was hit.
    bool klicke(QPointF punkt);

    Zeichnung mitZusatz(const Zeichnung& bild) const override;
    Zeichnung alsBild(const Zeichnung& bild) const override;
    // The rosette's plan for the first sheet: coloured, or plain with nothing coloured.
    Zeichnung grundrissFuer(const Rosette& rosette) const;
    // The fabrics laid out for the sheets of these choices, as a job for a worker that holds
    // its own copy of the colouring; none where nothing is coloured.
    std::function<Stofflagenergebnis(const Steuerung&)>
    stofflagenFuer(const Rosette& rosette, const Bogenwahl& bogen) const;
    // What the colouring adds to the sheets, from those layouts: the plan as it colours it, the
    // pieces of segments cut from two fabrics, the fabric requirement for the first sheet.
    Bogenbeigaben bogenbeigabenFuer(const Rosette& rosette, const Bogenwahl& bogen,
                                    const Stofflagenergebnis& lagen) const;
    // Gives the fabric at `index` of the palette that width, a step that can be undone.
    void setzeStoffbreite(int index, double breite);

signals:
    // The palette or the colouring has changed, by a step or by its undoing.
    void geaendert();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    friend class Gestaltungsschritt;

    void verbindePalette();
    void lassFelderRueckgaengigMachen();
    void schritt(const QString& text, Zustand neu);
    void stelleHer(const Zustand& zustand);
    void zeigeFlaechen();
    bool hatStoff(int index) const;
    void umbenenne(int index, const QString& name);
    void faerbeUm(int index);
    void fuegeStoffHinzu();
    void entferne(int index);

    Form1& fenster_;
    Stoffpalette& palette_;
    Entwurfsdialoge& dialoge_;
    QUndoStack* stapel_ = nullptr;
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
    Zustand zustand_;
    std::vector<Flaeche> flaechen_; // of the plan the window shows
};

} // namespace rosette

#pragma once

#include "form1.h"
#include "grundriss/grundriss_flaechen.h"
#include "rosette/segmentnummern.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QPointF;

namespace rosette {

class Entwurfsdialoge;
class Entwurfsdokument;
class Stoffpalette;

// The colouring of the plan view in the window: the palette and the colours of the faces of
// the design, every change of them a step of the design that can be undone. A click on a face
// of the plan that the window shows fills it as the palette says; the window paints the
// colours under the plan's lines. The face under the pointer or the click is named, and a
// click on the base says that it is the base.
class Gestaltung final : public QObject, public Grundrisszusatz {
    Q_OBJECT

public:
    // Belongs to `fenster`, whose design it colours; `dialoge` must outlive it.
    Gestaltung(Form1& fenster, Stoffpalette& palette, Entwurfsdialoge& dialoge);

    // "Rückgängig" and "Wiederholen" of the design's steps.
    QAction* rueckgaengig() const { return rueckgaengig_; }
    QAction* wiederholen() const { return wiederholen_; }

    // A click at `punkt` (the window's pixels): fills the face there as the palette says, if
    // the window shows the plan view and the point lies on a face. Whether one was hit.
    bool klicke(QPointF punkt);

    Zeichnung mitZusatz(const Zeichnung& bild) const override;
    Zeichnung alsBild(const Zeichnung& bild) const override;

signals:
    // A line for the status bar: the name of the face under the pointer, or what a click on
    // the base is; empty once the pointer is on no face.
    void hinweis(const QString& text);

private:
    void verbindePalette();
    void folgeDemEntwurf();
    void zeigeFlaechen();
    // The face at `punkt` (the window's pixels) of the plan the window shows, as the seam table
    // numbers it; none off the plan's faces.
    std::optional<Flaechenort> ortBei(QPointF punkt) const;
    void benenneBei(QPointF punkt);
    void sageHinweis(const QString& text);
    bool hatStoff(int index) const;
    void umbenenne(int index, const QString& name);
    void faerbeUm(int index);
    void fuegeStoffHinzu();
    void entferne(int index);

    Form1& fenster_;
    Entwurfsdokument& dokument_;
    Stoffpalette& palette_;
    Entwurfsdialoge& dialoge_;
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
    std::vector<Flaeche> flaechen_;         // of the plan the window shows
    std::optional<Segmentnummern> nummern_; // of the same plan
    QString hinweis_;                       // the line last told
};

} // namespace rosette

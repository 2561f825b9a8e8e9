#pragma once

#include "files/dateischreiber.h"
#include "rosette/befehlsfenster.h"
#include "zeichnung/aufzeichnung.h"

#include "eingabe/eingabedaten.h"
#include "rosette/rosette.h"
#include "rosette/schablonen_befehl.h"

#include <QPointF>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace rosette {

class Entwurfsdokument;
class Meldungsanzeige;

// What the main window shows with the plan view beyond what "Grundriss" draws: the design's
// colours under its lines and what goes with them.
class Grundrisszusatz {
public:
    virtual ~Grundrisszusatz() = default;
    // `bild`, the surface's drawing of the plan view, as the window shows it.
    virtual Zeichnung mitZusatz(const Zeichnung& bild) const = 0;
    // `bild` as a picture of it shows it.
    virtual Zeichnung alsBild(const Zeichnung& bild) const = 0;
};

// The program's one window: six input fields, a status line, three buttons, and behind them
// the drawing surface on which the two commands draw. It only forwards: the fields edit the
// design document, and the click handlers hand its rosette to the commands.
class Form1 final : public QWidget, public Befehlsfenster {
    Q_OBJECT

public:
    // `dokument`, `schreiber` and `meldungen` must outlive the window.
    Form1(Entwurfsdokument& dokument, Dateischreiber& schreiber, Meldungsanzeige& meldungen);
    // With a design document of its own.
    Form1(Dateischreiber& schreiber, Meldungsanzeige& meldungen);

    Entwurfsdokument& dokument() const { return dokument_; }

    Zeichenflaeche& zeichenflaeche() override { return aufzeichnung_; }
    void setzeStatus(std::string_view text) override;
    void zeigeMeldung(std::string_view text) override;
    // After the box, the cursor stands in the refused field with its text selected.
    void zeigeAblehnung(const Eingabefehler& fehler) override;
    void dateiGeschrieben(const std::string& pfad) override;
    void ordnerAngelegt(const std::string& pfad) override;
    void nichtsGeschrieben() override;

    // Where "Schablonen" writes rotor.txt; the current working directory unless set.
    void setzeBerichtsort(Berichtsort ort) { berichtsort_ = std::move(ort); }

    const Aufzeichnung& aufzeichnung() const { return aufzeichnung_; }
    // What the window shows on its surface.
    Zeichnung zeichnung() const;
    // The surface as its pictures show it: a coloured plan without the advice to colour it.
    Zeichnung bild() const;
    // The six fields' texts as they stand.
    Feldtexte feldtexte() const;
    // The design's rosette for a command outside the window; none when the fields are refused,
    // which is told as "Schablonen" tells it.
    std::optional<Rosette> gepruefteRosette();
    // Whether the plan view shows its ring and segment numbers; off as the window starts, so
    // that it draws the plan view exactly as "Grundriss" does.
    void zeigeNummern(bool an);
    bool zeigtNummern() const { return nummernZeigen_; }
    // Draws the plan view as "Grundriss" does.
    void zeichneGrundriss() { cmdgrundr_Click(); }

    // The plan view the surface shows since "Grundriss" drew it, its rings turned as the design
    // shows them; none once "Schablonen" has cleared it.
    const GrundrissWerte* gezeigterGrundriss() const {
        return gezeigt_ ? &gezeigt_->grundriss : nullptr;
    }
    // What the window adds to a plan view it shows; none: the drawing alone.
    void setzeGrundrisszusatz(const Grundrisszusatz* zusatz);
    // Clears the surface, as it is at start.
    void leereFlaeche();

signals:
    // "Grundriss" has drawn a plan view, or the one shown was drawn again with its rings
    // turned otherwise; the surface no longer shows one.
    void grundrissGezeigt();
    void grundrissVerschwunden();
    // What the window did besides its drawing and its status line, for the bar below it:
    // every message it showed, the file a command wrote and a folder made for it, or that a
    // command drew without writing a file.
    void gemeldet(const QString& text);
    void geschrieben(const QString& pfad);
    void angelegt(const QString& pfad);
    void ohneDateiBeendet();
    // A press of the left button on the surface, at `punkt` in the window's pixels.
    void geklickt(QPointF punkt);
    // The pointer over the surface has moved to `punkt`, or has left the window.
    void bewegt(QPointF punkt);
    void verlassen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // The first time the window is shown, a missing font is told, once.
    void showEvent(QShowEvent* ereignis) override;

private:
    void erzeugeSteuerelemente();
    void legeBeschriftungenNachUnten();
    void legeFokusfolgeFest();
    void verbindeKnoepfe();
    void verbindeFelder();
    void zeigeEingaben();
    void zeigeGrundrissInAnsicht();

    void cmdRechnen_Click();
    void cmdgrundr_Click();
    void cmdEnde_Click();
    void fuegeNummernHinzu(Zeichnung& zeichnung) const;

    Entwurfsdokument& dokument_;
    Dateischreiber& schreiber_;
    Meldungsanzeige& meldungen_;
    Aufzeichnung aufzeichnung_;
    std::optional<Rosette> gezeichnet_; // the rosette whose plan view the surface shows
    std::optional<Rosette> gezeigt_;    // the same, turned as the plan shows its rings
    const Grundrisszusatz* zusatz_ = nullptr;
    Berichtsort berichtsort_;
    std::array<QLineEdit*, 6> eingabefelder_{};
    QLabel* statuszeile_ = nullptr;
    bool schriftGeprueft_ = false;
    bool nummernZeigen_ = false;
    bool zeigtEingaben_ = false; // while the fields take the document's texts
};

} // namespace rosette

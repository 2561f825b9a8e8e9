#pragma once

#include "bilddialoge.h"
#include "files/dateischreiber.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QMainWindow;

namespace rosette {

class Form1;
class Meldungsanzeige;
class Statusleiste;

// What a picture is taken of: the widget that shows it and asks the dialogs, the drawing it
// shows, how that drawing is painted there, and where a failure is told.
struct Bildquelle {
    QWidget* fenster = nullptr;
    std::function<Zeichnung()> zeichnung;
    std::function<Bildvorlage()> vorlage;
    std::function<void(const std::string&)> melde;
};

// The three commands that take a drawing out of the window: onto the clipboard, into a PNG,
// into an SVG. They paint the drawing as the window shows it; none re-computes it.
class Bildaktionen final : public QObject {
    Q_OBJECT

public:
    // The surface's current drawing; the actions belong to `fenster`. `dialoge` and
    // `schreiber` must outlive them.
    Bildaktionen(Form1& fenster, Bilddialoge& dialoge, Dateischreiber& schreiber);
    // Any other view's drawing; the actions belong to `eltern`.
    Bildaktionen(Bildquelle quelle, Bilddialoge& dialoge, Dateischreiber& schreiber,
                 QObject* eltern);

    QAction* kopieren() const { return kopieren_; }
    QAction* alsPng() const { return alsPng_; }
    QAction* alsSvg() const { return alsSvg_; }

    void kopiereBild();
    void speichereAlsPng();
    void speichereAlsSvg();

signals:
    // After a picture file was written: its path and its size.
    void gespeichert(const QString& pfad, const QString& umfang);
    // After the picture went onto the clipboard.
    void kopiert();

private:
    void erzeugeAktionen();
    QAction* erzeugeAktion(const QString& text, void (Bildaktionen::*ausfuehren)());
    void speichere(Bildformat format, Bildgroesse groesse);

    Bildquelle quelle_;
    Bilddialoge& dialoge_;
    Dateischreiber& schreiber_;
    QAction* kopieren_ = nullptr;
    QAction* alsPng_ = nullptr;
    QAction* alsSvg_ = nullptr;
};

// The picture commands of a window of its own beside the main window: taken of `ansicht`'s
// drawing, a failure told in the window's status bar and in a message, a written file and a
// copy announced in the status bar. The actions belong to `fenster`.
Bildaktionen* bildaktionenMitStatusleiste(QMainWindow& fenster, QWidget& ansicht,
                                          std::function<Zeichnung()> zeichnung,
                                          std::function<Bildvorlage()> vorlage,
                                          Statusleiste& leiste, Meldungsanzeige& meldungen,
                                          Bilddialoge& dialoge, Dateischreiber& schreiber);

} // namespace rosette

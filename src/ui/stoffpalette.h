#pragma once

#include "entwurf/fuellen.h"
#include "entwurf/stoff.h"

#include <QDockWidget>

#include <vector>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QDoubleSpinBox;
class QHBoxLayout;
class QImage;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace rosette {

// The fabrics beside the drawing: the palette to colour with, the eraser, and how far a click
// fills. It only shows and asks: every change of the palette goes out as a signal, and comes
// back through zeigeStoffe once the design has taken it, so that undo sees it.
class Stoffpalette final : public QDockWidget {
    Q_OBJECT

public:
    explicit Stoffpalette(QWidget* eltern);

    void zeigeStoffe(const std::vector<Stoff>& stoffe);

    // Whether a click takes the colour off rather than filling.
    bool radiert() const;
    // The fabric a click fills with; none while the eraser is chosen or no fabric is.
    Stoffwahl stoff() const;
    Fuellbereich bereich() const;
    // The fabric chosen in the list, eraser or not; -1 for none.
    int gewaehlt() const;
    void waehle(int index);

    // A command that goes with the colouring, as a button at the foot of the palette.
    QPushButton* fuegeBefehlHinzu(QAction* aktion, const char* name);
    // Takes and gives the choices of `andere`, another view's palette of the same design: the
    // fabric chosen, the eraser and how far a click fills are one choice in both.
    void folge(Stoffpalette& andere);

signals:
    void umbenennen(int index, const QString& name);
    void umfaerben(int index);
    void hinzufuegen();
    void entfernen(int index);
    // A photo for the fabric: to be chosen in a dialog, a file dropped on it or pasted, or an
    // image pasted; and without its photo, or with it laid anew.
    void fotoWaehlen(int index);
    void fotoDatei(int index, const QString& datei);
    void fotoBild(int index, const QImage& bild);
    void fotoEntfernen(int index);
    void fotoLage(int index, double rapport, double drehung);

protected:
    // Files and images dropped on the list give the fabric they are dropped on its photo.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* erzeugeStoffliste(QWidget& innen);
    QWidget* erzeugeKnoepfe(QWidget& innen);
    QWidget* erzeugeBereiche(QWidget& innen);
    QWidget* erzeugeFoto(QWidget& innen);
    void fuegeEin();
    void meldeLage();
    void aendere(QListWidgetItem* eintrag);
    void passeKnoepfeAn();

    QListWidget* liste_ = nullptr;
    QHBoxLayout* befehle_ = nullptr; // the row of the window's commands
    QPushButton* radierer_ = nullptr;
    QPushButton* farbe_ = nullptr;
    QPushButton* umbenennen_ = nullptr;
    QPushButton* entfernen_ = nullptr;
    QButtonGroup* bereiche_ = nullptr;
    QPushButton* foto_ = nullptr;
    QPushButton* ohneFoto_ = nullptr;
    QDoubleSpinBox* rapport_ = nullptr;
    QDoubleSpinBox* drehung_ = nullptr;
    std::vector<Stoff> stoffe_;
};

} // namespace rosette

#pragma once

#include "zeichnung/zeichnung.h"

#include <QObject>
#include <QWidget>

class QAction;
class QLabel;
class QPlainTextEdit;

namespace rosette {

class Form1;

// Paints a drawing of the core in the window's pixels, at its own size.
class Bildflaeche final : public QWidget {
    Q_OBJECT

public:
    explicit Bildflaeche(QWidget* eltern = nullptr);
    void zeige(Zeichnung zeichnung, QSize groesse);
    const Zeichnung& zeichnung() const { return zeichnung_; }
    QSize sizeHint() const override { return groesse_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Zeichnung zeichnung_;
    QSize groesse_;
};

// "Hilfe" → "Die sechs Zahlen": the rosette of the fields (the defaults while they are refused)
// from the side and one segment from above with the six numbers marked, and a short text for
// each. It follows the fields as they are typed.
class SechsZahlenFenster final : public QWidget {
    Q_OBJECT

public:
    SechsZahlenFenster(Form1& form, QWidget* eltern);
    Bildflaeche& bild() const { return *bild_; }
    void aktualisiere();

private:
    Form1& form_;
    Bildflaeche* bild_ = nullptr;
};

// "Hilfe" → "Nähanleitung": how the rosette of the fields is sewn, as the first sheets print it.
// It follows the fields as they are typed; while they are refused it says why.
class Naehanleitungsfenster final : public QWidget {
    Q_OBJECT

public:
    Naehanleitungsfenster(Form1& form, QWidget* eltern);
    QPlainTextEdit& text() const { return *text_; }
    void aktualisiere();

private:
    Form1& form_;
    QPlainTextEdit* text_ = nullptr;
};

// The menu "Hilfe": its two items (the first on F1) and their windows, made when first asked for.
class Hilfeaktionen final : public QObject {
    Q_OBJECT

public:
    Hilfeaktionen(Form1& form, QWidget& fenster);
    QAction* sechsZahlen() const { return sechsZahlen_; }
    QAction* naehanleitung() const { return naehanleitung_; }
    SechsZahlenFenster& sechsZahlenFenster();
    Naehanleitungsfenster& naehanleitungsfenster();

private:
    Form1& form_;
    QWidget& fenster_;
    QAction* sechsZahlen_ = nullptr;
    QAction* naehanleitung_ = nullptr;
    SechsZahlenFenster* sechsZahlenFenster_ = nullptr;
    Naehanleitungsfenster* naehanleitungsfenster_ = nullptr;
};

} // namespace rosette

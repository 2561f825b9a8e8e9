// The yardstick: a plain Qt main window with the same widgets as the program's, their texts and
// fonts, and nothing else: a menu bar with the program's menus, the seventeen controls, the
// palette dock with its list of the default fabrics, its five buttons and its group of five
// choices, and a status bar; no drawing surface, no commands, no translation.
#include "erstes_bild.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QDockWidget>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Sizes are in pixels, not points, so that the texts keep their proportion to the fixed pixel
// rectangles in fuelle() whatever the screen's resolution. The regular face is also set slightly
// narrower.
QFont schrift(bool fett) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(fett ? 13 : 11);
    schrift.setBold(fett);
    schrift.setStretch(fett ? 100 : 95);
    return schrift;
}

// Works for any widget built from a text and a parent. The parent owns the widget and deletes it,
// so no pointer is kept. The texts hold umlauts, hence fromUtf8.
template <typename T> void setze(QWidget& fenster, const char* text, QRect ort, bool fett) {
    auto* widget = new T(QString::fromUtf8(text), &fenster);
    widget->setFont(schrift(fett));
    widget->setGeometry(ort);
}

// Places everything by fixed coordinates without a layout. Where rectangles overlap, the widget
// created later lies on top, so the order of the calls matters.
void fuelle(QWidget& fenster) {
    setze<QLabel>(fenster, "    Berechnung  eines Rotors", {16, 8, 225, 17}, true);
    setze<QLabel>(fenster, "Durchmesser in cm ........  ( 15 bis 500)", {16, 40, 185, 17}, false);
    setze<QLabel>(fenster, "Anzahl der Ringe ................( 3 bis 10 )", {16, 56, 185, 17},
                  false);
    setze<QLabel>(fenster, "Höhe im   Mittelpunkt in cm .( 1 bis 20)", {16, 72, 185, 17}, false);
    setze<QLabel>(fenster, "Höhe am Aussenrand in cm ( 3 bis 75 )", {16, 88, 193, 17}, false);
    setze<QLabel>(fenster, "Winkel der tang. Flächen . (15 bis 45 )", {16, 104, 185, 17}, false);
    setze<QLabel>(fenster, "Winkel der rad.   Flächen  ( 15 bis 45 )", {16, 120, 185, 17}, false);
    const char* werte[] = {"60", "03", "05", "15", "35", "35"};
    // The rows are 16 pixels apart, level with the labels: field 0 at y = 40, field 5 at y = 120.
    // Each field is 19 high and so reaches 3 pixels into the next row.
    for (int i = 0; i < 6; ++i) {
        setze<QLineEdit>(fenster, werte[i], {200, 40 + 16 * i, 41, 19}, true);
    }
    // Shows nothing but is one of the seventeen controls. It reaches down to y = 161, under the
    // two buttons that start at 152.
    setze<QLabel>(fenster, " ", {16, 136, 225, 25}, true);
    setze<QPushButton>(fenster, "Schablonen", {16, 152, 105, 25}, true);
    setze<QPushButton>(fenster, "Grundriss", {128, 152, 97, 25}, true);
    setze<QPushButton>(fenster, "Ende", {80, 184, 73, 25}, true);
}

// Each menu gets a single entry that is connected to nothing.
void menues(QMainWindow& fenster) {
    const char* titel[] = {"&Datei", "&Bearbeiten", "&Ansicht"};
    for (const char* t : titel) {
        QMenu* menue = fenster.menuBar()->addMenu(QString::fromUtf8(t));
        menue->addAction(QStringLiteral("Eintrag"));
    }
}

// Builds the dock's content from top to bottom: list, buttons, choices. Everything hangs below
// eltern in Qt's ownership, so the caller has nothing to delete.
QWidget* palette(QWidget& eltern) {
    auto* innen = new QWidget(&eltern);
    auto* spalte = new QVBoxLayout(innen);
    auto* liste = new QListWidget(innen);
    // The twelve fabrics a new design starts with, each with its swatch.
    for (int i = 1; i <= 12; ++i) {
        QPixmap muster(16, 16);
        // Hues run from 0 to 359, so the remainder turns the twelfth fabric's 360 into 0. The
        // steps of 30 give twelve different colours.
        muster.fill(QColor::fromHsv(i * 30 % 360, 200, 200));
        liste->addItem(new QListWidgetItem(QIcon(muster), QStringLiteral("Stoff %1").arg(i)));
    }
    // The only entry with a stretch, so the list takes the spare height.
    spalte->addWidget(liste, 1);
    auto* knoepfe = new QWidget(innen);
    auto* raster = new QGridLayout(knoepfe);
    const char* texte[] = {"Farbe …", "Umbenennen", "Neuer Stoff", "Entfernen", "Radierer"};
    for (int i = 0; i < 5; ++i) {
        // Two buttons a row: i = 3 lands in row 1, column 1. The fifth stands alone in row 2 and
        // spans both columns.
        raster->addWidget(new QPushButton(QString::fromUtf8(texte[i]), knoepfe), i / 2, i % 2, 1,
                          i == 4 ? 2 : 1);
    }
    spalte->addWidget(knoepfe);
    auto* gruppe = new QGroupBox(QStringLiteral("Ein Klick färbt"), innen);
    auto* wahl = new QVBoxLayout(gruppe);
    auto* knopfgruppe = new QButtonGroup(gruppe);
    for (const char* text : {"Nur diese Fläche", "Diese Fläche ringsum", "Jede zweite ringsum",
                             "Jede dritte ringsum", "Den ganzen Ring"}) {
        auto* knopf = new QRadioButton(QString::fromUtf8(text), gruppe);
        knopfgruppe->addButton(knopf);
        wahl->addWidget(knopf);
    }
    // A button group is exclusive by default, so exactly one choice is checked from the start.
    knopfgruppe->buttons().front()->setChecked(true);
    spalte->addWidget(gruppe);
    return innen;
}

} // namespace

int main(int argc, char* argv[]) {
    // Gives -1 when the variable is not set; the write after the first frame then fails and aborts
    // the program. It is meant to be started by the measuring program.
    const int meldeweg = rosette::startzeit::meldeweg();
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Eingabedaten_Rotor  Wendhaker"));
    // Needs no parent here, as setCentralWidget() hands it to the window.
    auto* flaeche = new QWidget;
    flaeche->setFixedSize(792, 573);
    fuelle(*flaeche);
    fenster.setCentralWidget(flaeche);
    menues(fenster);
    auto* dock = new QDockWidget(QStringLiteral("Stoffe"), &fenster);
    // The dock can be neither closed, moved nor floated.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setWidget(palette(*dock));
    fenster.addDockWidget(Qt::RightDockWidgetArea, dock);
    fenster.statusBar()->showMessage(QStringLiteral("Bereit"));
    // The window takes the size its layout asks for and cannot be resized.
    fenster.layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Must be in place before show(), or the first paint event could go unnoticed. Declared after
    // the window, it is also destroyed before it.
    rosette::startzeit::ErstesBild erstesBild(fenster, meldeweg);
    fenster.show();
    // Returns once ErstesBild has reported the frame and called quit(). The measuring program
    // accepts a run only with exit status 0.
    return QApplication::exec();
}

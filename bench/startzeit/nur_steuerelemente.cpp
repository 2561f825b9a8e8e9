// The yardstick: a plain Qt window with the same seventeen controls, their texts and fonts,
// and nothing else: no drawing surface, no commands, no translation.
#include "erstes_bild.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Sizes are in pixels, not points, because the controls sit in fixed pixel rectangles; a size in
// points would grow with the screen's resolution and could outgrow them. Regular text is also
// narrowed to 95 % of its normal width.
QFont schrift(bool fett) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(fett ? 13 : 11);
    schrift.setBold(fett);
    schrift.setStretch(fett ? 100 : 95);
    return schrift;
}

// T is a class that can be built from a text and a parent. The window, as parent, owns the new
// control and deletes it, so the raw pointer needs no cleanup here.
template <typename T> void setze(QWidget& fenster, const char* text, QRect ort, bool fett) {
    auto* widget = new T(QString::fromUtf8(text), &fenster);
    widget->setFont(schrift(fett));
    widget->setGeometry(ort);
}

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
    for (int i = 0; i < 6; ++i) {
        // Field i shares its row with label i: tops run from 40 to 120 in steps of 16. At 19 high,
        // each field reaches 3 pixels into the next row.
        setze<QLineEdit>(fenster, werte[i], {200, 40 + 16 * i, 41, 19}, true);
    }
    // Spans y 136 to 161 and so overlaps the two buttons at 152; created before them, it lies
    // beneath.
    setze<QLabel>(fenster, " ", {16, 136, 225, 25}, true);
    setze<QPushButton>(fenster, "Schablonen", {16, 152, 105, 25}, true);
    setze<QPushButton>(fenster, "Grundriss", {128, 152, 97, 25}, true);
    setze<QPushButton>(fenster, "Ende", {80, 184, 73, 25}, true);
}

} // namespace

int main(int argc, char* argv[]) {
    // Runs before QApplication is built, since that constructor removes the arguments it
    // recognises from argc and argv.
    const int meldeweg = rosette::startzeit::meldeweg(argc, argv);
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Eingabedaten_Rotor  Wendhaker"));
    fenster.setFixedSize(792, 573);
    fuelle(fenster);
    // Set up before show(), so it exists before the window can paint its first frame.
    rosette::startzeit::ErstesBild erstesBild(fenster, meldeweg);
    fenster.show();
    return QApplication::exec();
}

// Shows the projector window on the current X display, at 1280 × 720 like a projector's
// picture, with the canvas of 60 3 5 15 35 35, its calibration frame and the two calibration
// marks, and stores a screenshot taken with ImageMagick's import as the file given. Run it under
// xvfb-run (see scripts/bildschirmfotos.sh); not a ctest entry, since it needs a display.

#include "bogen/bogen.h"
#include "ui/projektorfenster.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    int qtArgumente = 1;
    QApplication anwendung(qtArgumente, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Bilddatei>\n", argv[0]);
        return 2;
    }
    const rosette::Rosette r =
        std::get<rosette::Rosette>(rosette::rosetteAus({"60", "3", "5", "15", "35", "35"}));
    auto quelle = [&r](const rosette::Ringauswahl& ringe) {
        return std::get<rosette::Blatt>(rosette::erstelleLeinwand(r, {}, ringe));
    };
    rosette::Projektoransicht ansicht;
    ansicht.pixelProZentimeter = 12;
    ansicht.links = {-1, -1};
    rosette::Projektorfenster fenster(quelle, r.teilung.ringe, ansicht);
    rosette::Projektorwahl wahl;
    wahl.rahmen = true;
    fenster.setzeWahl(wahl);
    fenster.resize(1280, 720);
    fenster.move(0, 0);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) {
        return 1;
    }
    fenster.beginneKalibrierung();
    QTest::qWait(500);
    const QString kennung = QStringLiteral("0x%1").arg(fenster.winId(), 0, 16);
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), kennung, QString::fromLocal8Bit(argv[1])});
}

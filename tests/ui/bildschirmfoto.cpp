// Shows the real window on the current X display and takes screenshots with ImageMagick's
// import: after "Schablonen" (with the status bar naming the report), after "Grundriss", with
// the design docs/stern.rosette opened, the same in grey ("Helligkeit prüfen"), and of the template
// overview with a face height that falls towards the rim (60 3 20 3 45 45), beside the main window
// whose own drawing runs off its top, and of the 3D view with the design and with 100 10 20 75 45
// 15 coloured ring by ring and the same in "Grundriss groß", and of the help window "Die sechs
// Zahlen" with the default inputs; then clicks "Ende". Run it under xvfb-run with a screen that
// holds both windows side by side (see scripts/bildschirmfotos.sh); not a ctest entry, since it
// needs a display.

#include "ui/ansicht3dfenster.h"
#include "ui/entwurfsaktionen.h"
#include "ui/entwurfsdokument.h"
#include "ui/gestaltung.h"
#include "ui/grundrissfenster.h"
#include "ui/grundrissflaeche.h"
#include "ui/hauptfenster.h"
#include "ui/helligkeitspruefung.h"
#include "ui/hilfefenster.h"
#include "ui/programm.h"
#include "ui/uebersichtsfenster.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Only the window, by its X id, so that the other window beside it stays out of the picture.
bool knipse(const QWidget& fenster, const QString& datei) {
    QTest::qWait(500); // let the X server show the repainted window
    const QString kennung = QStringLiteral("0x%1").arg(fenster.winId(), 0, 16);
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), kennung, datei}) == 0;
}

void klicke(QWidget& fenster, const char* name) {
    QTest::mouseClick(fenster.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

void tippe(QWidget& fenster, const QStringList& texte) {
    for (int i = 0; i < texte.size(); ++i) {
        auto* feld = fenster.findChild<QLineEdit*>(QStringLiteral("txtEingabe0%1").arg(i + 1));
        feld->setText(texte[i]);
    }
}

// A quilter's colouring of every ring of a rosette: the tangential faces ring by ring in
// turn, the radial faces in every second segment, the base linen.
rosette::Gestaltungsstand ringweise(const rosette::Gestaltungsstand& vorher) {
    using rosette::Flaechenart;
    rosette::Gestaltungsstand zustand = vorher;
    zustand.faerbung.clear();
    const int tangential[] = {0, 1, 3, 2, 5, 0, 1, 3, 2, 5};
    for (int ring = 1; ring <= 10; ++ring) {
        auto& faerbung = zustand.faerbung[ring];
        faerbung[Flaechenart::tangential] = {tangential[ring - 1]};
        faerbung[Flaechenart::radial] = {ring % 2 == 0 ? 4 : 3, 1};
        faerbung[Flaechenart::grund] = {4};
    }
    return zustand;
}

// The pictures change the design opened; whenever the window asks whether to save it (opening
// it again, "Ende"), the changes are discarded, so that the run ends by itself.
void verwirfWennGefragt(QObject& eltern) {
    auto* wache = new QTimer(&eltern);
    QObject::connect(wache, &QTimer::timeout, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr && box->objectName() == QLatin1String("boxSichern")) {
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdVerwerfen")),
                              Qt::LeftButton);
        }
    });
    wache->start(100);
}

// The 3D view beside the main window, taken by itself.
bool knipse3d(rosette::Hauptfenster& haupt, const QString& datei) {
    rosette::Ansicht3dFenster& ansicht = haupt.ansicht3d();
    ansicht.move(haupt.frameGeometry().right() + 1, 0);
    ansicht.zeigeUndHoleNachVorn();
    const bool gezeigt = QTest::qWaitForWindowExposed(&ansicht) &&
                         QTest::qWaitFor([&ansicht] { return !ansicht.rechnet(); }, 30000);
    QApplication::processEvents();
    return gezeigt && knipse(ansicht, datei);
}

// "Grundriss groß" beside the main window, zoomed twice towards the rim on the right, where the
// faces are smallest.
bool knipseGrundrissGross(rosette::Hauptfenster& haupt, const QString& datei) {
    rosette::Grundrissfenster& gross = haupt.grundrissGross();
    gross.move(haupt.frameGeometry().right() + 1, 0);
    gross.resize(900, 700);
    gross.zeigeUndHoleNachVorn();
    const bool gezeigt = QTest::qWaitForWindowExposed(&gross);
    rosette::Grundrissflaeche& flaeche = gross.flaeche();
    flaeche.passeEin();
    flaeche.zoome(1.25 * 1.25, QPointF(flaeche.width() * 0.8, flaeche.height() * 0.45));
    QApplication::processEvents();
    const bool geknipst = gezeigt && knipse(gross, datei);
    gross.close();
    return geknipst;
}

} // namespace

// The application is given the program's name alone: the window would take the folder named
// after it for a design file to open.
int main(int argc, char* argv[]) {
    int qtArgumente = 1;
    QApplication anwendung(qtArgumente, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner der Bilder>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    // The report lands here, not in the source tree, and the design is opened from here: one
    // folder of a fixed, plain name, so that the status bar in the pictures names no folder of
    // the machine they were taken on and no random one ("/tmp/Rotor/stern.rosette geöffnet").
    const QString neutral = QDir::tempPath() + QStringLiteral("/Rotor");
    if (QDir(neutral).exists()) {
        std::fprintf(stderr, "%s gibt es schon; bitte entfernen\n", qPrintable(neutral));
        return 1;
    }
    QDir().mkpath(neutral);
    QDir::setCurrent(neutral);
    const QString entwurf = QDir::current().filePath(QStringLiteral("stern.rosette"));
    QFile::copy(ziel.filePath(QStringLiteral("stern.rosette")), entwurf);

    rosette::Programm programm;
    programm.zeige();
    verwirfWennGefragt(programm);
    bool erfolg = false;
    // The clicks run inside the event loop, as a user's would, so that "Ende" ends it.
    QTimer::singleShot(0, [&] {
        QWidget& haupt = programm.hauptfenster();
        erfolg = QTest::qWaitForWindowExposed(&haupt);
        klicke(programm.fenster(), "cmdRechnen");
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("schablonen.png"))) && erfolg;
        klicke(programm.fenster(), "cmdgrundr");
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("grundriss.png"))) && erfolg;
        erfolg = programm.hauptfenster().entwurfsaktionen().oeffne(entwurf) && erfolg;
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("faerbung.png"))) && erfolg;
        QAction* helligkeit = programm.hauptfenster().helligkeitspruefung().pruefen();
        helligkeit->setChecked(true);
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("helligkeit.png"))) && erfolg;
        helligkeit->setChecked(false);

        tippe(programm.fenster(), {"60", "3", "20", "3", "45", "45"});
        klicke(programm.fenster(), "cmdRechnen");
        rosette::Uebersichtsfenster& uebersicht = programm.hauptfenster().uebersicht();
        uebersicht.move(haupt.frameGeometry().right() + 1, 0);
        uebersicht.zeigeUndHoleNachVorn();
        erfolg = QTest::qWaitForWindowExposed(&uebersicht) && erfolg;
        erfolg = knipse(uebersicht, ziel.filePath(QStringLiteral("uebersicht.png"))) && erfolg;
        uebersicht.close();

        erfolg = programm.hauptfenster().entwurfsaktionen().oeffne(entwurf) && erfolg;
        erfolg =
            knipse3d(programm.hauptfenster(), ziel.filePath(QStringLiteral("ansicht3d.png"))) &&
            erfolg;
        tippe(programm.fenster(), {"100", "10", "20", "75", "45", "15"});
        rosette::Entwurfsdokument& dokument = programm.hauptfenster().dokument();
        dokument.gestalte(QStringLiteral("Färben"), ringweise(dokument.gestaltung()));
        erfolg =
            knipse3d(programm.hauptfenster(), ziel.filePath(QStringLiteral("ansicht3d_n10.png"))) &&
            erfolg;
        programm.hauptfenster().ansicht3d().close();
        erfolg = knipseGrundrissGross(programm.hauptfenster(),
                                      ziel.filePath(QStringLiteral("grundriss_gross.png"))) &&
                 erfolg;
        tippe(programm.fenster(), {"60", "3", "5", "15", "35", "35"});
        programm.hauptfenster().ansicht3d().dehnungZeigen()->setChecked(true);
        erfolg = knipse3d(programm.hauptfenster(), ziel.filePath(QStringLiteral("dehnung.png"))) &&
                 erfolg;
        tippe(programm.fenster(), {"100", "10", "20", "75", "45", "45"});
        erfolg =
            knipse3d(programm.hauptfenster(), ziel.filePath(QStringLiteral("dehnung_n10.png"))) &&
            erfolg;
        programm.hauptfenster().ansicht3d().dehnungZeigen()->setChecked(false);
        tippe(programm.fenster(), {"60", "03", "05", "15", "35", "35"});
        rosette::SechsZahlenFenster& hilfe = programm.hauptfenster().hilfe().sechsZahlenFenster();
        hilfe.move(haupt.frameGeometry().right() + 1, 0);
        hilfe.show();
        erfolg = QTest::qWaitForWindowExposed(&hilfe) && erfolg;
        erfolg = knipse(hilfe, ziel.filePath(QStringLiteral("sechszahlen.png"))) && erfolg;
        hilfe.close();
        klicke(programm.fenster(), "cmdEnde");
    });
    const int ende = QApplication::exec();
    QDir::setCurrent(ziel.path());
    QDir(neutral).removeRecursively();
    return erfolg && ende == 0 ? 0 : 1;
}

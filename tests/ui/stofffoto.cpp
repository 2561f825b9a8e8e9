// Shows the real window on the current X display and takes screenshots with ImageMagick's
// import of fabric photos and colourways: the design docs/stern.rosette with three of its
// fabrics as photos (made here, a rose print, a stripe and a gingham), in the plan
// (docs/stofffotos.png) and in the 3D view (docs/stofffotos3d.png), and with three colourways
// side by side in the strip "Farbvarianten" (docs/farbvarianten.png); then clicks "Ende". Run
// it under xvfb-run as scripts/bildschirmfotos.sh does; not a ctest entry, since it needs a
// display.

#include "entwurf/farbvarianten.h"
#include "entwurf/stofftausch.h"
#include "entwurfsdatei/entwurfsdatei.h"
#include "ui/ansicht3dfenster.h"
#include "ui/entwurfsaktionen.h"
#include "ui/farbvariantenleiste.h"
#include "ui/hauptfenster.h"
#include "ui/programm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool knipse(const QWidget& fenster, const QString& datei) {
    QTest::qWait(500); // let the X server show the repainted window
    const QString kennung = QStringLiteral("0x%1").arg(fenster.winId(), 0, 16);
    return QProcess::execute(QStringLiteral("import"),
                             {QStringLiteral("-window"), kennung, datei}) == 0;
}

// A rose print: pink and white blossoms with leaves on the red ground, 10 cm of it.
QImage rosen() {
    QImage bild(400, 400, QImage::Format_RGB32);
    bild.fill(QColor(0xa9, 0x2b, 0x24));
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QPoint orte[] = {{60, 70}, {250, 40}, {170, 200}, {330, 250}, {70, 320}, {260, 370}};
    for (const QPoint& ort : orte) {
        maler.setBrush(QColor(0x2f, 0x6b, 0x3a));
        maler.setPen(Qt::NoPen);
        maler.drawEllipse(ort + QPoint(34, 18), 26, 12);
        maler.setBrush(QColor(0xf4, 0xb6, 0xc8));
        maler.drawEllipse(ort, 36, 36);
        maler.setBrush(QColor(0xfb, 0xe8, 0xee));
        maler.drawEllipse(ort, 18, 18);
        maler.setBrush(QColor(0xd9, 0x6a, 0x8c));
        maler.drawEllipse(ort, 7, 7);
    }
    return bild;
}

// Navy stripes on white across the picture.
QImage streifen() {
    QImage bild(300, 300, QImage::Format_RGB32);
    bild.fill(QColor(0xf4, 0xf1, 0xe8));
    QPainter maler(&bild);
    for (int x = 0; x < 300; x += 60) {
        maler.fillRect(x, 0, 24, 300, QColor(0x1f, 0x3a, 0x68));
        maler.fillRect(x + 36, 0, 6, 300, QColor(0xe1, 0xa9, 0x1a));
    }
    return bild;
}

// A green gingham: crossing bands of half the colour.
QImage karo() {
    QImage bild(200, 200, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    const QColor halb(0x1e, 0x6b, 0x52, 120);
    for (int k = 0; k < 200; k += 40) {
        maler.fillRect(k, 0, 20, 200, halb);
        maler.fillRect(0, k, 200, 20, halb);
    }
    return bild;
}

// docs/stern.rosette with photos of three fabrics, and two more colourways of it.
bool schreibeFotoentwurf(const QString& vorlage, const QString& ordner, const QString& datei) {
    const rosette::Entwurfsergebnis gelesen = rosette::leseEntwurf(vorlage.toStdString());
    if (!std::holds_alternative<rosette::Entwurf>(gelesen)) {
        return false;
    }
    rosette::Entwurf e = std::get<rosette::Entwurf>(gelesen);
    const struct {
        int stoff;
        const char* name;
        QImage bild;
        double rapport;
        double drehung;
    } fotos[] = {{0, "rosen.png", rosen(), 8, 0},
                 {3, "streifen.png", streifen(), 4, 0},
                 {2, "karo.png", karo(), 3, 45}};
    for (const auto& foto : fotos) {
        const QString pfad = QDir(ordner).filePath(QString::fromLatin1(foto.name));
        if (!foto.bild.save(pfad, "PNG")) {
            return false;
        }
        e.stoffe[static_cast<std::size_t>(foto.stoff)].bild =
            rosette::Stoffbild{pfad.toStdString(), foto.rapport, foto.drehung};
    }
    const rosette::Faerbung erste = e.faerbung;
    e = rosette::mitNeuerVariante(e, "Getauscht", rosette::getauscht(erste, 0, 3));
    e = rosette::mitNeuerVariante(e, "Hell", rosette::getauscht(erste, 3, 4));
    e = rosette::mitVariante(e, 0);
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) &&
           f.write(QByteArray::fromStdString(rosette::entwurfstext(e))) > 0;
}

} // namespace

int main(int argc, char* argv[]) {
    int qtArgumente = 1;
    QApplication anwendung(qtArgumente, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner der Bilder>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    const QString neutral = QDir::tempPath() + QStringLiteral("/Rotor");
    if (QDir(neutral).exists()) {
        std::fprintf(stderr, "%s gibt es schon; bitte entfernen\n", qPrintable(neutral));
        return 1;
    }
    QDir().mkpath(neutral);
    QDir::setCurrent(neutral);
    const QString entwurf = QDir::current().filePath(QStringLiteral("stofffotos.rosette"));
    if (!schreibeFotoentwurf(ziel.filePath(QStringLiteral("stern.rosette")), neutral, entwurf)) {
        std::fprintf(stderr, "Der Entwurf mit Fotos lässt sich nicht anlegen\n");
        return 1;
    }
    rosette::Programm programm;
    programm.zeige();
    bool erfolg = false;
    QTimer::singleShot(0, [&] {
        rosette::Hauptfenster& haupt = programm.hauptfenster();
        erfolg = QTest::qWaitForWindowExposed(&haupt);
        erfolg = haupt.entwurfsaktionen().oeffne(entwurf) && erfolg;
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("stofffotos.png"))) && erfolg;
        rosette::Ansicht3dFenster& ansicht = haupt.ansicht3d();
        ansicht.move(haupt.frameGeometry().right() + 1, 0);
        ansicht.zeigeUndHoleNachVorn();
        erfolg = QTest::qWaitForWindowExposed(&ansicht) &&
                 QTest::qWaitFor([&ansicht] { return !ansicht.rechnet(); }, 30000) && erfolg;
        QApplication::processEvents();
        erfolg = knipse(ansicht, ziel.filePath(QStringLiteral("stofffotos3d.png"))) && erfolg;
        ansicht.close();
        haupt.farbvarianten().show();
        QTest::qWait(300);
        erfolg = knipse(haupt, ziel.filePath(QStringLiteral("farbvarianten.png"))) && erfolg;
        QTest::mouseClick(programm.fenster().findChild<QPushButton*>(QStringLiteral("cmdEnde")),
                          Qt::LeftButton);
    });
    const int ende = QApplication::exec();
    QDir::setCurrent(ziel.path());
    QDir(neutral).removeRecursively();
    return erfolg && ende == 0 ? 0 : 1;
}

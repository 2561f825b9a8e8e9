// The 3D view: opened from the menu and from beside the plan, turned, zoomed and brought back,
// following the fields and the colouring, its pictures, and the model file.
#include "stuetze/hauptfenstertest.h"

#include "grundriss/grundriss_flaechen.h"
#include "grundriss/grundriss_masse.h"
#include "modell3d/dehnung.h"
#include "modell3d/kamerafuehrung.h"
#include "modell3d/modell3d.h"
#include "ui/ansicht3dfenster.h"
#include "ui/ansicht3dflaeche.h"
#include "ui/bildaktionen.h"
#include "ui/gestaltung.h"
#include "ui/modellaktionen.h"
#include "ui/statusleiste.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace rosette::test {
namespace {

// Answers the model's file dialog as a test tells it, and counts the questions.
class Modellfang final : public Modelldialoge {
public:
    std::optional<QString> frageObjDatei(QWidget& /*fenster*/) override {
        ++gefragt;
        return datei;
    }
    std::optional<QString> datei;
    int gefragt = 0;
};

// Projected pixels after a few multiplications and additions.
constexpr double pixeltoleranz = 1e-6;

const Gruppe& ebeneNamens(const Zeichnung& z, const std::string& name) {
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == name) {
            return g;
        }
    }
    throw std::runtime_error("keine Ebene " + name);
}

// The fills of the rosette's pieces, in painting order.
std::vector<Farbe> fuellungen(const Zeichnung& z) {
    std::vector<Farbe> farben;
    for (const Element& e : ebeneNamens(z, "Rosette").elemente) {
        const auto& linie = std::get<Linienzug>(e);
        if (linie.fuellung) {
            farben.push_back(*linie.fuellung);
        }
    }
    return farben;
}

std::size_t bunte(const std::vector<Farbe>& farben) {
    return static_cast<std::size_t>(std::count_if(farben.begin(), farben.end(), [](const Farbe& f) {
        return f.rot != f.gruen || f.gruen != f.blau;
    }));
}

// The width of the rosette's pieces in the picture.
double bildbreite(const Zeichnung& z) {
    double links = 1e9, rechts = -1e9;
    for (const Element& e : ebeneNamens(z, "Rosette").elemente) {
        for (const Zeichenpunkt& p : std::get<Linienzug>(e).punkte) {
            links = std::min(links, p.x);
            rechts = std::max(rechts, p.x);
        }
    }
    return rechts - links;
}

class Ansicht3d : public Hauptfenstertest {
protected:
    Ansicht3dFenster& oeffne() {
        aktion("aktAnsicht3d").trigger();
        Ansicht3dFenster& a = haupt().ansicht3d();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&a));
        warte();
        return a;
    }
    // The model is assembled on a worker thread; the view shows it once it is ready.
    void warte() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !haupt().ansicht3d().rechnet(); }, 10000));
        QCoreApplication::processEvents();
    }
    void tippeUndWarte(const char* feld, const QString& text) {
        tippeImHauptfenster(feld, text);
        warte();
    }
    Ansicht3dFlaeche& flaeche() { return haupt().ansicht3d().flaeche(); }
    QImage bild() { return flaeche().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void ziehe(QPoint von, QPoint bis) {
        QTest::mousePress(&flaeche(), Qt::LeftButton, Qt::NoModifier, von);
        QTest::mouseMove(&flaeche(), (von + bis) / 2);
        QTest::mouseMove(&flaeche(), bis);
        QTest::mouseRelease(&flaeche(), Qt::LeftButton, Qt::NoModifier, bis);
    }
    QAbstractButton& knopfStartansicht() {
        auto* leiste = haupt().ansicht3d().findChild<QToolBar*>(QStringLiteral("tlbAnsicht3d"));
        return *qobject_cast<QAbstractButton*>(
            leiste->widgetForAction(haupt().ansicht3d().startansicht()));
    }
    // A click with the whole-ring scope on a face of ring `ring` in the plan.
    void faerbeRing(int ring) {
        klickeImHauptfenster("cmdgrundr");
        QTest::mouseClick(haupt().findChild<QRadioButton*>(QStringLiteral("optGanzerRing")),
                          Qt::LeftButton);
        const GrundrissWerte& w = *form().gezeigterGrundriss();
        for (const Flaeche& f : grundrissFlaechen(w)) {
            if (f.ring == ring && f.art == Flaechenart::tangential) {
                const Planpunkt p = innererPunkt(f.teile.front());
                ASSERT_TRUE(haupt().gestaltung().klicke(QPointF(
                    w.massstab * p.x + grundrissMitte.x, w.massstab * p.y + grundrissMitte.y)));
                return;
            }
        }
    }

    Modellfang modellfang;
};

// "Ansicht" → "3D-Ansicht" and the button under the palette open one window of its own, titled
// so, while the main window's client area keeps its size.
TEST_F(Ansicht3d, OeffnetSichAusDemMenueUndNebenDemGrundriss) {
    const QSize haupt0 = haupt().size();
    Ansicht3dFenster& a = oeffne();
    EXPECT_TRUE(a.isWindow());
    EXPECT_EQ(a.windowTitle(), QStringLiteral("3D-Ansicht"));
    a.close();
    auto* knopf = haupt().findChild<QPushButton*>(QStringLiteral("cmdAnsicht3d"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("3D-Ansicht"));
    EXPECT_NE(qobject_cast<QDockWidget*>(knopf->parentWidget()->parentWidget()), nullptr)
        << "beside the plan, in the palette";
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(&haupt().ansicht3d(), &a);
    EXPECT_EQ(form().size(), QSize(792, 573));
    EXPECT_EQ(haupt().size(), haupt0);
}

// The view starts 30 degrees above the horizontal. A drag turns and tilts the rosette and
// changes the picture; "Startansicht" brings back the very picture of the start.
TEST_F(Ansicht3d, ZiehenDrehtUndStartansichtKehrtZurueck) {
    oeffne();
    EXPECT_EQ(flaeche().kamera().neigung, 30);
    EXPECT_EQ(flaeche().kamera().drehung, 0);
    const QImage anfang = bild();
    ziehe({300, 200}, {360, 230});
    EXPECT_DOUBLE_EQ(flaeche().kamera().drehung, 60 * gradJePixel);
    EXPECT_DOUBLE_EQ(flaeche().kamera().neigung, 30 + 30 * gradJePixel);
    const QImage gedreht = bild();
    EXPECT_NE(gedreht, anfang);
    ziehe({300, 200}, {300, 900});
    EXPECT_EQ(flaeche().kamera().neigung, hoechsteNeigung) << "looking straight down at most";
    EXPECT_NE(bild(), gedreht);
    QTest::mouseClick(&knopfStartansicht(), Qt::LeftButton);
    EXPECT_EQ(bild(), anfang);
    ziehe({300, 200}, {100, 100});
    QTest::mouseDClick(&flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(bild(), anfang) << "a double click brings it back too";
}

QWheelEvent rad(QPointF wo, int achtelGrad) {
    return QWheelEvent(wo, wo, QPoint(), QPoint(0, achtelGrad), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

// A notch of the wheel draws the rosette a quarter larger about the picture's middle, within
// limits.
TEST_F(Ansicht3d, DasRadZoomt) {
    oeffne();
    const double vorher = bildbreite(flaeche().zeichnung());
    QWheelEvent hinein = rad({100, 100}, 120);
    QApplication::sendEvent(&flaeche(), &hinein);
    EXPECT_NEAR(bildbreite(flaeche().zeichnung()), 1.25 * vorher, pixeltoleranz);
    for (int k = 0; k < 30; ++k) {
        QWheelEvent weiter = rad({100, 100}, 120);
        QApplication::sendEvent(&flaeche(), &weiter);
    }
    EXPECT_EQ(flaeche().kamera().zoom, groessterBlickzoom);
    QTest::mouseClick(&knopfStartansicht(), Qt::LeftButton);
    EXPECT_NEAR(bildbreite(flaeche().zeichnung()), vorher, pixeltoleranz);
}

// Typing in the fields builds the rosette anew; a refusal stands in the middle of the view,
// without a box. Colouring the plan colours the rosette, undoing it takes the colour off.
TEST_F(Ansicht3d, FolgtDenFeldernUndDenFarben) {
    oeffne();
    const std::size_t drei = fuellungen(flaeche().zeichnung()).size();
    tippeUndWarte("txtEingabe02", QStringLiteral("5"));
    EXPECT_GT(fuellungen(flaeche().zeichnung()).size(), drei);
    tippeUndWarte("txtEingabe02", QStringLiteral("2"));
    std::vector<std::string> texte;
    fuerJedenText(flaeche().zeichnung(), [&](const Text& t) { texte.push_back(t.text); });
    EXPECT_EQ(texte, std::vector<std::string>{"unzulässige Anzahl Ringe"});
    EXPECT_TRUE(fang.meldungen.empty());
    tippeUndWarte("txtEingabe02", QStringLiteral("3"));
    EXPECT_EQ(fuellungen(flaeche().zeichnung()).size(), drei);
    EXPECT_EQ(bunte(fuellungen(flaeche().zeichnung())), 0u) << "grey where uncoloured";

    faerbeRing(2);
    warte();
    EXPECT_GT(bunte(fuellungen(flaeche().zeichnung())), 0u);
    haupt().gestaltung().rueckgaengig()->trigger();
    warte();
    EXPECT_EQ(bunte(fuellungen(flaeche().zeichnung())), 0u);
    EXPECT_TRUE(dateien().isEmpty()) << "the view writes nothing";
}

std::vector<std::string> gruppennamen(const Zeichnung& z) {
    std::vector<std::string> namen;
    for (const Gruppe& g : z.inhalt.gruppen) {
        namen.push_back(g.name);
    }
    return namen;
}

std::vector<std::string> texteVon(const Zeichnung& z) {
    std::vector<std::string> texte;
    fuerJedenText(z, [&](const Text& t) { texte.push_back(t.text); });
    return texte;
}

// "Dehnung zeigen" colours the faces by their stretch with a legend and tells the largest and
// the mean under the view, as the model measures them; the finished size stands there always.
// While a new model is assembled the view keeps showing the last one.
TEST_F(Ansicht3d, DehnungZeigenUndDieFertigeGroesse) {
    Ansicht3dFenster& a = oeffne();
    const Modell3d modell = baueModell(berechneRosette(Eingabedaten{}));
    const std::string groesse = fertigmasszeile(modell.durchmesser, modell.hoehe);
    EXPECT_EQ(texteVon(flaeche().zeichnung()), std::vector<std::string>{groesse});
    EXPECT_EQ(gruppennamen(flaeche().zeichnung()),
              (std::vector<std::string>{"Boden", "Rosette", "Masse"}));
    const std::size_t grau = bunte(fuellungen(flaeche().zeichnung()));

    ASSERT_NE(a.dehnungZeigen(), nullptr);
    a.dehnungZeigen()->trigger();
    warte();
    const Zeichnung mit = flaeche().zeichnung();
    EXPECT_EQ(gruppennamen(mit),
              (std::vector<std::string>{"Boden", "Rosette", "Masse", "Legende"}));
    const std::vector<std::string> texte = texteVon(mit);
    EXPECT_NE(std::find(texte.begin(), texte.end(), dehnungszeile(modell.dehnung)), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(),
                        "gr\xC3\xB6\xC3\x9F"
                        "te Dehnung 5,9 % (Ring 1, "
                        "radiale Fl\xC3\xA4"
                        "che), im Mittel 1,9 %"),
              texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "unter 1 %"), texte.end());
    EXPECT_GT(bunte(fuellungen(mit)), grau) << "the faces in the colours of their stretch";

    haupt().findChild<QLineEdit*>(QStringLiteral("txtEingabe01"))->setText(QStringLiteral("100"));
    EXPECT_GT(fuellungen(flaeche().zeichnung()).size(), 0u) << "the last model meanwhile";
    warte();
    const Modell3d hundert = baueModell(berechneRosette(Eingabedaten{100, 3, 5, 15, 35, 35}));
    const std::vector<std::string> danach = texteVon(flaeche().zeichnung());
    EXPECT_NE(std::find(danach.begin(), danach.end(),
                        fertigmasszeile(hundert.durchmesser, hundert.hoehe)),
              danach.end());
    a.dehnungZeigen()->trigger();
    warte();
    EXPECT_EQ(gruppennamen(flaeche().zeichnung()),
              (std::vector<std::string>{"Boden", "Rosette", "Masse"}));
}

// The picture commands take the view as it is painted: the clipboard gets its very pixels,
// the PNG its size, the SVG its two layers.
TEST_F(Ansicht3d, BilderZeigenDieAnsicht) {
    Ansicht3dFenster& a = oeffne();
    ziehe({300, 200}, {340, 220});
    QGuiApplication::clipboard()->clear();
    a.bildaktionen().kopieren()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), bild());

    dialoge.datei = pfad(QStringLiteral("ansicht.png"));
    a.bildaktionen().alsPng()->trigger();
    EXPECT_EQ(QImage(*dialoge.datei).size(), flaeche().size());
    EXPECT_TRUE(a.statusleiste().text().startsWith(QFileInfo(*dialoge.datei).absoluteFilePath() +
                                                   QStringLiteral(" gespeichert – ")));
    dialoge.datei = pfad(QStringLiteral("ansicht.svg"));
    a.bildaktionen().alsSvg()->trigger();
    QFile svg(*dialoge.datei);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("id=\"Boden\"")) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains("id=\"Rosette\""));
}

// "3D-Modell als OBJ speichern …" in "Datei" and in the view's "Bild": the model file and its
// material file, told in the status bar.
TEST_F(Ansicht3d, DasModellAlsObjMitSeinerMaterialdatei) {
    haupt().modellaktionen().setzeDialoge(modellfang);
    faerbeRing(1);
    modellfang.datei = pfad(QStringLiteral("rosette.obj"));
    aktion("aktModellObj").trigger();
    EXPECT_EQ(dateien(), (QStringList{"rosette.mtl", "rosette.obj"}));
    QFile obj(*modellfang.datei);
    ASSERT_TRUE(obj.open(QIODevice::ReadOnly));
    const QByteArray text = obj.readAll();
    EXPECT_EQ(text.count("\no Ring_"), 3);
    EXPECT_TRUE(text.contains("\nmtllib rosette.mtl\n"));
    QFile mtl(pfad(QStringLiteral("rosette.mtl")));
    ASSERT_TRUE(mtl.open(QIODevice::ReadOnly));
    EXPECT_EQ(mtl.readAll().count("newmtl "), 2) << "the fabric of ring 1 and grey";
    const QString status = haupt().statusleiste().text();
    EXPECT_TRUE(status.startsWith(QFileInfo(*modellfang.datei).absoluteFilePath() +
                                  QStringLiteral(" gespeichert – ")))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral(", die Stoffe in rosette.mtl")));

    Ansicht3dFenster& a = oeffne();
    bool imBildmenue = false;
    for (const QAction* menue : a.menuBar()->actions()) {
        imBildmenue =
            imBildmenue || menue->menu()->actions().contains(haupt().modellaktionen().alsObj());
    }
    EXPECT_TRUE(imBildmenue);
}

// Refused fields are told as "Schablonen" tells them, before any dialog; a file that cannot
// be written is told in the German message, and nothing is left.
TEST_F(Ansicht3d, AblehnungUndSchreibfehler) {
    haupt().modellaktionen().setzeDialoge(modellfang);
    tippeImHauptfenster("txtEingabe02", QStringLiteral("2"));
    modellfang.datei = pfad(QStringLiteral("r.obj"));
    aktion("aktModellObj").trigger();
    EXPECT_EQ(modellfang.gefragt, 0);
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(fang.meldungen[0].trimmed(), QStringLiteral("unzulässige Anzahl Ringe"));

    tippeImHauptfenster("txtEingabe02", QStringLiteral("3"));
    modellfang.datei = pfad(QStringLiteral("fehlt/r.obj"));
    aktion("aktModellObj").trigger();
    ASSERT_EQ(fang.meldungen.size(), 2u);
    EXPECT_TRUE(fang.meldungen[1].startsWith(QStringLiteral("Die Datei „")));
    EXPECT_TRUE(
        fang.meldungen[1].contains(QStringLiteral("r.mtl“ konnte nicht geschrieben werden")))
        << fang.meldungen[1].toStdString();
    EXPECT_TRUE(dateien().isEmpty());
}

} // namespace
} // namespace rosette::test

/*
 * Drives the overview of the templates through the main window, by typed fields, wheel and mouse
 * events, and reads back the drawing that the overview's surface reports. umrisse and texte reduce
 * that drawing to ring outlines and labels, which the tests check or compare before and after an
 * action. The tests call oeffne before they touch the surface, as it also waits for the window to
 * be exposed. Outlines are in pixels of the current view, so zooming, dragging, resizing or typing
 * makes earlier copies stale and the tests fetch them again.
 */
#include "stuetze/hauptfenstertest.h"

#include "ui/bildaktionen.h"
#include "ui/statusleiste.h"
#include "ui/uebersichtsfenster.h"
#include "ui/uebersichtsflaeche.h"
#include "zeichnung/aufzeichnung.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QWheelEvent>

#include <cmath>

namespace rosette::test {
namespace {

// Pixels after the view's few multiplications and additions.
constexpr double pixeltoleranz = 1e-6;

// Keeps only closed lines that have a stroke, in drawing order. The tests count these as one per
// ring and index them by ring, so a further closed, stroked shape in the drawing would upset both
// the counts and the indices.
std::vector<std::vector<Zeichenpunkt>> umrisse(const Zeichnung& z) {
    std::vector<std::vector<Zeichenpunkt>> u;
    fuerJedenLinienzug(z, [&](const Linienzug& l) {
        if (l.geschlossen && l.strich) {
            u.push_back(l.punkte);
        }
    });
    return u;
}

std::vector<std::string> texte(const Zeichnung& z) {
    std::vector<std::string> t;
    fuerJedenText(z, [&](const Text& text) { t.push_back(text.text); });
    return t;
}

// Compares whole strings: "Ring 1" is not found in a text "Ring 10".
bool enthaelt(const std::vector<std::string>& t, const std::string& text) {
    return std::find(t.begin(), t.end(), text) != t.end();
}

class Uebersicht : public Hauptfenstertest {
protected:
    Uebersichtsfenster& oeffne() {
        aktion("aktSchablonenuebersicht").trigger();
        Uebersichtsfenster& u = haupt().uebersicht();
        // EXPECT, not ASSERT, because ASSERT needs a function returning void; a window that never
        // shows is reported and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&u));
        return u;
    }
    Uebersichtsflaeche& flaeche() { return haupt().uebersicht().flaeche(); }
    void tippeWerte(const QStringList& werte) {
        for (int i = 0; i < werte.size(); ++i) {
            // The fields count from 1, so werte[0] goes to txtEingabe01. The fixed 0 in the name
            // limits this to nine values.
            const QByteArray name = QStringLiteral("txtEingabe0%1").arg(i + 1).toLatin1();
            tippeImHauptfenster(name.constData(), werte[i]);
        }
    }
    // Corner 3 of ring 2, where the view shows it now.
    Zeichenpunkt ecke3VonRing2() { return umrisse(flaeche().zeichnung()).at(1).at(2); }
    void pruefeGanzImBild(std::size_t ringe) {
        const auto u = umrisse(flaeche().zeichnung());
        // A wrong count ends only this helper, not the test that called it.
        ASSERT_EQ(u.size(), ringe);
        for (const auto& umriss : u) {
            for (const Zeichenpunkt& p : umriss) {
                // The edges count as inside: x may equal the width and y the height.
                EXPECT_TRUE(p.x >= 0 && p.x <= flaeche().width() && p.y >= 0 &&
                            p.y <= flaeche().height())
                    << p.x << ", " << p.y;
            }
        }
    }
};

// With the face height falling towards the rim, the window's own drawing runs above its top
// (ring 1's corner 4 at y = -166.9, as the drawing has always done) and stays so; the overview
// shows all three templates whole, each with its ring and size.
TEST_F(Uebersicht, ZeigtBeiFallenderHoeheAlleSchablonenGanz) {
    tippeWerte({"60", "3", "20", "3", "45", "45"});
    klickeImHauptfenster("cmdRechnen");
    // A copy, taken before the overview opens, so that the comparison at the end can show a
    // change.
    const auto zeichnung = form().aufzeichnung().operationen();
    float oberstesY = 0;
    for (const auto& op : zeichnung) {
        if (const auto* linie = std::get_if<LinienOperation>(&op)) {
            // Starting from 0, the minimum moves only for line ends above the window's top, where
            // y is negative.
            oberstesY = std::min({oberstesY, linie->y1, linie->y2});
        }
    }
    EXPECT_NEAR(oberstesY, -166.9, 0.05);

    Uebersichtsfenster& u = oeffne();
    EXPECT_EQ(u.windowTitle(), QStringLiteral("Schablonenübersicht"));
    EXPECT_TRUE(u.isWindow());
    pruefeGanzImBild(3);
    const auto t = texte(flaeche().zeichnung());
    for (const char* ring : {"Ring 1", "Ring 2", "Ring 3"}) {
        EXPECT_TRUE(enthaelt(t, ring)) << ring;
    }
    EXPECT_TRUE(enthaelt(t, "46,6 × 32,9 cm"));
    EXPECT_EQ(form().aufzeichnung().operationen(), zeichnung) << "the window's drawing stays";
    EXPECT_EQ(form().size(), QSize(792, 573));
}

// Typing in the main window's fields redraws the overview; a refusal stands in its middle,
// without a box and without moving the cursor out of the field being typed in.
TEST_F(Uebersicht, FolgtDenFeldernUndNenntEineAblehnung) {
    oeffne();
    pruefeGanzImBild(3);
    // The second field is the number of rings, hence five outlines.
    tippeImHauptfenster("txtEingabe02", QStringLiteral("5"));
    pruefeGanzImBild(5);
    tippeImHauptfenster("txtEingabe02", QStringLiteral("2"));
    EXPECT_TRUE(umrisse(flaeche().zeichnung()).empty());
    // The refusal must be the only text: no ring label may be left over from the five rings.
    EXPECT_EQ(texte(flaeche().zeichnung()), std::vector<std::string>{"unzulässige Anzahl Ringe"});
    EXPECT_TRUE(fang.meldungen.empty());
    EXPECT_TRUE(dateien().isEmpty()) << "the overview writes nothing";
}

// Qt counts wheel turns in eighths of a degree, so 120 is one usual notch of 15 degrees; positive
// zooms in here.
QWheelEvent rad(QPointF wo, int achtelGrad) {
    return QWheelEvent(wo, wo, QPoint(), QPoint(0, achtelGrad), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

TEST_F(Uebersicht, DasRadZoomtUmDenPunktUnterDerMaus) {
    tippeWerte({"60", "3", "20", "3", "45", "45"});
    oeffne();
    const double vorher = flaeche().ansicht().massstab;
    const Zeichenpunkt ecke = ecke3VonRing2();
    QWheelEvent hinein = rad({ecke.x, ecke.y}, 120);
    QApplication::sendEvent(&flaeche(), &hinein);
    EXPECT_NEAR(flaeche().ansicht().massstab, 1.25 * vorher, 1e-9);
    EXPECT_NEAR(ecke3VonRing2().x, ecke.x, pixeltoleranz);
    EXPECT_NEAR(ecke3VonRing2().y, ecke.y, pixeltoleranz);
    // Two notches back after one forward: at 1.25 a notch the scale would fall to 1.25 / 1.5625 =
    // 0.8 of the first one, so the limit has to hold it at vorher.
    QWheelEvent hinaus = rad({ecke.x, ecke.y}, -240);
    QApplication::sendEvent(&flaeche(), &hinaus);
    EXPECT_NEAR(flaeche().ansicht().massstab, vorher, 1e-9) << "never smaller than all in view";
}

TEST_F(Uebersicht, ZiehenVerschiebtUndEinDoppelklickZeigtWiederAlles) {
    oeffne();
    const auto eingepasst = umrisse(flaeche().zeichnung());
    QTest::mousePress(&flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(&flaeche(), QPoint(140, 130));
    // The second move goes back in y, from 130 to 125. Only the net way from the press counts, 50
    // and 25; adding up each move's distance from the press would give 90 and 55.
    QTest::mouseMove(&flaeche(), QPoint(150, 125));
    QTest::mouseRelease(&flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 125));
    const auto gezogen = umrisse(flaeche().zeichnung());
    for (std::size_t i = 0; i < eingepasst.size(); ++i) {
        for (std::size_t k = 0; k < eingepasst[i].size(); ++k) {
            EXPECT_NEAR(gezogen[i][k].x, eingepasst[i][k].x + 50, pixeltoleranz);
            EXPECT_NEAR(gezogen[i][k].y, eingepasst[i][k].y + 25, pixeltoleranz);
        }
    }
    QTest::mouseDClick(&flaeche(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Compared without a tolerance: the fitted view has to come back exactly, not merely close to
    // it.
    EXPECT_EQ(umrisse(flaeche().zeichnung()), eingepasst);
}

TEST_F(Uebersicht, EinGroesseresFensterZeigtAllesGroesser) {
    Uebersichtsfenster& u = oeffne();
    const double vorher = flaeche().ansicht().massstab;
    // Both sides grow, since the tighter one limits how large the whole drawing can be shown.
    u.resize(u.width() + 300, u.height() + 200);
    // The new size may arrive only with later events, so the scale is polled instead of read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return flaeche().ansicht().massstab > vorher; }));
    pruefeGanzImBild(3);
}

// The picture commands work on the overview as it stands in its view.
TEST_F(Uebersicht, BilderZeigenDieUebersicht) {
    Uebersichtsfenster& u = oeffne();
    // Emptied first, so that a picture left from before cannot pass for the copied one.
    QGuiApplication::clipboard()->clear();
    u.bildaktionen().kopieren()->trigger();
    const QImage bild = QGuiApplication::clipboard()->image();
    EXPECT_EQ(bild.size(), flaeche().size());
    const Zeichenpunkt ecke = umrisse(flaeche().zeichnung()).at(0).at(0);
    // The corner lies between pixels and is rounded to the nearest, 12.6 to 13; a grey below 128
    // counts as drawn.
    EXPECT_LT(qGray(bild.pixel(QPoint(static_cast<int>(std::lround(ecke.x)),
                                      static_cast<int>(std::lround(ecke.y))))),
              128)
        << "corner 1 of ring 1 is drawn";

    // Has to be set before the trigger; the picture is read back from this path.
    dialoge.datei = pfad(QStringLiteral("uebersicht.png"));
    u.bildaktionen().alsPng()->trigger();
    QImage gespeichert(*dialoge.datei);
    // A missing or unreadable file loads as a null image of size 0 × 0, so this also shows that
    // the file was written.
    EXPECT_EQ(gespeichert.size(), flaeche().size());
    EXPECT_TRUE(u.statusleiste().text().startsWith(QFileInfo(*dialoge.datei).absoluteFilePath() +
                                                   QStringLiteral(" gespeichert – ")));
}

} // namespace
} // namespace rosette::test

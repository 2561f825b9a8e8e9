/*
 * Tests copying the drawing to the clipboard and saving it as PNG or SVG, with preset answers in
 * place of the file and size dialogs. One fixture attaches the picture actions to the bare form,
 * the other goes through the menu of the complete main window; both create their object on first
 * use and wait until the window is active, because key shortcuts depend on that. The clipboard is
 * shared by the whole process, so tests that judge a shortcut by its content clear it first. Both
 * fixtures release what they built before the base class tears down.
 */
#include "stuetze/fenstertest.h"

#include "ui/bildaktionen.h"
#include "ui/hauptfenster.h"
#include "ui/schablonendialoge.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QtMath>

namespace rosette::test {
namespace {

// Answers the picture dialogs as a test tells it, and counts the questions.
class Dialogantworten final : public Bilddialoge {
public:
    // Counts the question even if the answer is "cancelled", so a test can tell how far a command
    // got.
    std::optional<Bildgroesse> frageGroesse(QWidget& /*fenster*/) override {
        ++fragen;
        return groesse;
    }
    std::optional<QString> frageDatei(QWidget& /*fenster*/, Bildformat format) override {
        ++fragen;
        // Keeps the order of the file questions, so a test can check which command asked for which
        // format.
        formate.push_back(format);
        return datei;
    }

    // By default the size question is answered and the file question is cancelled; a test that
    // saves must set the path.
    std::optional<Bildgroesse> groesse = Bildgroesse::einfach;
    std::optional<QString> datei;
    int fragen = 0;
    std::vector<Bildformat> formate;
};

constexpr int dunkel = 64;            // a grey level below this counts as a drawn line
constexpr double ersterKreis = 78.7;  // radius of ring 1's circle in pixels, about
constexpr double kreisToleranz = 1.5; // the chords cut inside the circle by under a pixel

// Accepts a dark pixel anywhere in the 3 × 3 block around the rounded point, as a line may land
// one pixel off. The point must lie at least one pixel inside the picture, since the neighbours
// are read without a bounds check.
bool tintenah(const QImage& bild, QPointF punkt) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = punkt.toPoint() + QPoint(dx, dy);
            if (qGray(bild.pixel(p)) < dunkel) {
                return true;
            }
        }
    }
    return false;
}

class Bildbefehle : public Fenstertest {
protected:
    // Created on first use and then kept. Adding the actions to the window is what lets their
    // shortcuts work there, so a test that presses keys has to call this first, even if it ignores
    // the result.
    Bildaktionen& aktionen() {
        if (!aktionen_) {
            aktionen_ = std::make_unique<Bildaktionen>(fenster(), antworten, *schreiber);
            fenster().addActions({aktionen_->kopieren(), aktionen_->alsPng(), aktionen_->alsSvg()});
            fenster().activateWindow();
            // EXPECT rather than ASSERT, because the function returns a reference; a failed wait
            // is reported and the test goes on.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster()));
        }
        return *aktionen_;
    }
    QImage zwischenablage() const { return QGuiApplication::clipboard()->image(); }
    void TearDown() override {
        // The actions were built on the window, so they go before the base class tears down.
        aktionen_.reset();
        Fenstertest::TearDown();
    }

    Dialogantworten antworten;

private:
    std::unique_ptr<Bildaktionen> aktionen_;
};

TEST_F(Bildbefehle, KopierenNachGrundrissLegtDasBildAufDieZwischenablage) {
    // Removes what an earlier test left, so an old picture cannot pass for the new one.
    QGuiApplication::clipboard()->clear();
    klicke("cmdgrundr");
    aktionen().kopieren()->trigger();
    const QImage bild = zwischenablage();
    ASSERT_EQ(bild.size(), QSize(792, 573));
    // The circle's corners lie every 4 degrees around (450, 300).
    for (int grad = 0; grad < 360; grad += 20) {
        SCOPED_TRACE(grad);
        // Steps of 20 degrees are multiples of 4, so the points fall on corners of the circle, not
        // on the chords between them, which run slightly further in.
        const double winkel = qDegreesToRadians(static_cast<double>(grad));
        const QPointF ecke(450 + ersterKreis * std::cos(winkel),
                           300 + ersterKreis * std::sin(winkel));
        EXPECT_TRUE(tintenah(bild, ecke));
        // A point well inside the line: radius 78.7 − 4.5 = 74.2 pixels, turned by 0.03 rad, which
        // puts it about 2.2 pixels beside the ray to the corner. It must show plain background, so
        // a filled or smeared circle fails.
        const QPointF innen(450 + (ersterKreis - 3 * kreisToleranz) * std::cos(winkel + 0.03),
                            300 + (ersterKreis - 3 * kreisToleranz) * std::sin(winkel + 0.03));
        EXPECT_EQ(bild.pixelColor(innen.toPoint()), fenster().palette().color(QPalette::Window));
    }
}

TEST_F(Bildbefehle, KopierenZeigtWasDieFlaecheZeigt) {
    klicke("cmdRechnen");
    aktionen().kopieren()->trigger();
    QImage fensterbild(fenster().size(), QImage::Format_RGB32);
    fenster().render(&fensterbild);
    // Both pictures need the same pixel format before they can be compared as equal.
    const QImage bild = zwischenablage().convertToFormat(QImage::Format_RGB32);
    // Right of the controls, the picture has the window's very pixels.
    const QRect zeichnung(250, 0, 542, 573);
    // The rectangle starts at x = 250 and is 542 wide, so it reaches the picture's right edge at
    // 792.
    EXPECT_EQ(bild.copy(zeichnung), fensterbild.copy(zeichnung));
}

TEST_F(Bildbefehle, StrgCImFeldMitAuswahlKopiertDenText) {
    // Called for its side effect: the shortcut must exist and the window be active before the
    // field gets the focus.
    aktionen();
    klicke("cmdgrundr");
    auto& feld = element<QLineEdit>("txtEingabe01");
    feld.setFocus();
    feld.selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("60"));
    // The text alone may be on the clipboard; a picture there would mean that the window's command
    // ran as well.
    EXPECT_TRUE(zwischenablage().isNull());
}

TEST_F(Bildbefehle, StrgCOhneAuswahlKopiertDasBild) {
    aktionen();
    klicke("cmdgrundr");
    auto& feld = element<QLineEdit>("txtEingabe01");
    feld.setFocus();
    // The missing selection is what sets this test apart from the previous one; the same key must
    // now yield the picture.
    feld.deselect();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(zwischenablage().size(), QSize(792, 573));
}

TEST_F(Bildbefehle, AlsPngInDerGewaehltenGroesse) {
    klicke("cmdgrundr");
    antworten.groesse = Bildgroesse::doppelt;
    antworten.datei = ordner.filePath(QStringLiteral("bild.png"));
    aktionen().alsPng()->trigger();
    // Twice the plain size in both directions: 2 × 792 = 1584 and 2 × 573 = 1146.
    EXPECT_EQ(QImage(*antworten.datei).size(), QSize(1584, 1146));
    EXPECT_EQ(antworten.formate, std::vector<Bildformat>{Bildformat::png});
    EXPECT_TRUE(fang.meldungen.empty());
}

TEST_F(Bildbefehle, AlsSvgMitDenLinienDerZeichnung) {
    klicke("cmdgrundr");
    antworten.datei = ordner.filePath(QStringLiteral("bild.svg"));
    aktionen().alsSvg()->trigger();
    QFile datei(*antworten.datei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Pins the number of line elements, so lines lost or doubled on the way into the SVG are
    // noticed.
    EXPECT_EQ(datei.readAll().count("<polyline "), 558);
    EXPECT_EQ(antworten.fragen, 1); // an SVG has no size to choose
}

TEST_F(Bildbefehle, AbbrechenSchreibtNichts) {
    klicke("cmdgrundr");
    // Cancels at the first question, the size.
    antworten.groesse.reset();
    aktionen().alsPng()->trigger();
    EXPECT_EQ(antworten.fragen, 1); // no file is asked for once the size is cancelled
    antworten.groesse = Bildgroesse::einfach;
    // The size is answered now, but no path is set, so both commands are cancelled at the file
    // question.
    aktionen().alsPng()->trigger();
    aktionen().alsSvg()->trigger();
    EXPECT_TRUE(dateien().isEmpty());
    EXPECT_TRUE(fang.meldungen.empty());
}

TEST_F(Bildbefehle, SchreibfehlerWirdGemeldet) {
    klicke("cmdgrundr");
    // The subfolder "fehlt" is never created, so the write has to fail.
    antworten.datei = ordner.filePath(QStringLiteral("fehlt/bild.svg"));
    aktionen().alsSvg()->trigger();
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(fang.meldungen[0].toStdString(),
              schreibfehlerMeldung(antworten.datei->toStdString(), "Der Ordner existiert nicht"));
}

// Never asked in these tests: the templates' dialogs.
class KeineSchablonendialoge final : public Schablonendialoge {
public:
    std::optional<Schablonenoptionen> frageOptionen(QWidget&, Schablonenziel,
                                                    const Schablonenoptionen&,
                                                    const Optionenhinweis&) override {
        // ADD_FAILURE marks the test as failed but lets it run on, which a function with a return
        // value needs; the answer then counts as cancelled.
        ADD_FAILURE();
        return std::nullopt;
    }
    std::optional<QString> frageDatei(QWidget&, Schablonenziel, const QString&) override {
        ADD_FAILURE();
        return std::nullopt;
    }
    bool frageDrucker(QWidget&, QPrinter&) override {
        ADD_FAILURE();
        return false;
    }
};

// The picture commands as the maker reaches them: in the main window's "Datei" menu.
class Bildmenue : public Fenstertest {
protected:
    // Builds the main window on first use with the preset dialogs, and shows and activates it so
    // that menu shortcuts respond.
    Hauptfenster& haupt() {
        if (!haupt_) {
            haupt_ = std::make_unique<Hauptfenster>(*schreiber, fang, schablonen, antworten);
            haupt_->show();
            haupt_->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(haupt_.get()));
        }
        return *haupt_;
    }
    // Searches by object name, so a changed menu text does not matter; an unknown name throws, as
    // there is no action to return a reference to.
    QAction& menuepunkt(const char* name) {
        auto* menue = haupt().menuBar()->findChild<QMenu*>(QStringLiteral("mnuDatei"));
        for (QAction* aktion : menue->actions()) {
            if (aktion->objectName() == QLatin1String(name)) {
                return *aktion;
            }
        }
        throw std::runtime_error(std::string("kein Menüpunkt ") + name);
    }
    void klickeImHauptfenster(const char* knopf) {
        // The buttons belong to the form inside the main window, so the search starts there.
        QTest::mouseClick(haupt().form1().findChild<QPushButton*>(QLatin1String(knopf)),
                          Qt::LeftButton);
    }
    void TearDown() override {
        // The window was given references to the dialogs and the writer, so it is destroyed before
        // the base class tears down.
        haupt_.reset();
        Fenstertest::TearDown();
    }

    KeineSchablonendialoge schablonen;
    Dialogantworten antworten;

private:
    // Declared after the dialogs, so it would be destroyed before them even without the reset in
    // TearDown.
    std::unique_ptr<Hauptfenster> haupt_;
};

TEST_F(Bildmenue, BildKopierenNachGrundrissMitStrgC) {
    klickeImHauptfenster("cmdgrundr");
    EXPECT_EQ(menuepunkt("aktBildKopieren").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QGuiApplication::clipboard()->clear();
    // The key goes to the main window itself, not to a field, so the menu's shortcut has to catch
    // it.
    QTest::keyClick(&haupt(), Qt::Key_C, Qt::ControlModifier);
    const QImage bild = QGuiApplication::clipboard()->image();
    // The picture covers the form alone, without the menu and status bar around it.
    ASSERT_EQ(bild.size(), haupt().form1().size());
    // The rightmost point of ring 1's circle, at about x = 450 + 78.7 = 528.7.
    EXPECT_TRUE(tintenah(bild, QPointF(450 + ersterKreis, 300)));
}

TEST_F(Bildmenue, SpeichernUeberDasMenue) {
    klickeImHauptfenster("cmdgrundr");
    antworten.datei = ordner.filePath(QStringLiteral("bild.png"));
    menuepunkt("aktBildPng").trigger();
    EXPECT_EQ(QImage(*antworten.datei).size(), QSize(792, 573));
    antworten.datei = ordner.filePath(QStringLiteral("bild.svg"));
    menuepunkt("aktBildSvg").trigger();
    // One file question for each command, in the order in which they were triggered.
    EXPECT_EQ(antworten.formate, (std::vector<Bildformat>{Bildformat::png, Bildformat::svg}));
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("bild.png"), QStringLiteral("bild.svg")}));
}

} // namespace
} // namespace rosette::test

// Colouring the plan view in the window: clicks on faces with each scope, the eraser, the
// palette, undo and redo.
#include "entwurfsfenster.h"

#include "entwurf/faerbungsbild.h"
#include "rosette/segmentnummern.h"

#include "ui/bildaktionen.h"
#include "ui/schablonenaktionen.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <set>

namespace rosette::test {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;
constexpr auto grund = Flaechenart::grund;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Gestaltungstest : public Entwurfsfenster {};

// The faces of the plan that carry fabric `stoff`, of one ring or of all, as the plan numbers
// them; the colouring numbers them as the seam table does.
std::set<Planort> gefaerbt(const std::vector<Flaeche>& flaechen, const Faerbung& f,
                           Stoffwahl stoff = 0, int ring = 0) {
    const Segmentnummern nummern(berechneRosette(Eingabedaten{}).grundriss);
    std::set<Planort> orte;
    for (const Flaeche& flaeche : flaechen) {
        if (stoffBei(f, nummern.nahtort(flaeche.ort())) == stoff &&
            (ring == 0 || flaeche.ring == ring)) {
            orte.insert(flaeche.ort());
        }
    }
    return orte;
}

std::set<Planort> segmente(int ring, Flaechenart art, std::initializer_list<int> nummern) {
    std::set<Planort> orte;
    for (const int j : nummern) {
        orte.insert({ring, j, art});
    }
    return orte;
}

std::set<Planort> ringsum(int ring, std::initializer_list<Flaechenart> arten) {
    std::set<Planort> orte;
    for (const Flaechenart art : arten) {
        for (int j = 1; j <= 6 * ring; ++j) {
            orte.insert({ring, j, art});
        }
    }
    return orte;
}

TEST_F(Gestaltungstest, EinKlickFaerbtJeNachBereich) {
    const struct {
        const char* knopf;
        Planort geklickt;
        std::set<Planort> erwartet;
    } faelle[] = {
        {"optFlaeche", {2, 5, tang}, segmente(2, tang, {5})},
        {"optFlaeche", {3, 18, rad}, segmente(3, rad, {18})},
        {"optFlaeche", {1, 2, grund}, segmente(1, grund, {2})},
        {"optRingsum", {2, 5, tang}, ringsum(2, {tang})},
        {"optJedeZweite", {1, 2, rad}, segmente(1, rad, {2, 4, 6})},
        {"optJedeDritte", {3, 1, tang}, segmente(3, tang, {1, 4, 7, 10, 13, 16})},
        {"optGanzerRing", {1, 3, rad}, ringsum(1, {tang, rad, grund})},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        dokument().beginne(Entwurf{}, QString());
        zeigeGrundriss();
        waehleBereich(fall.knopf);
        palette().waehle(0);
        klickeAuf(flaeche(fall.geklickt.ring, fall.geklickt.segment, fall.geklickt.art));
        EXPECT_EQ(gefaerbt(zeigeGrundriss(), faerbung()), fall.erwartet);
    }
}

TEST_F(Gestaltungstest, DieFarbenStehenImBildDesFenstersUnterDenLinien) {
    const auto& flaechen = zeigeGrundriss();
    palette().waehle(5);
    klickeAuf(flaeche(2, 7, tang));
    const Zeichnung z = form().zeichnung();
    ASSERT_EQ(z.inhalt.gruppen.size(), 3u);
    EXPECT_EQ(z.inhalt.gruppen[0].name, "Färbung");
    ASSERT_EQ(z.inhalt.gruppen[0].gruppen.size(), 1u);
    // The plan draws ring 2's seam segment 1 as its segment 11, so drawn 7 is seam segment 9.
    EXPECT_EQ(z.inhalt.gruppen[0].gruppen[0].name, "ring2-segment09-tangential");
    EXPECT_EQ(z.inhalt.gruppen[1].name, "Grundriss");
    EXPECT_EQ(z.inhalt.gruppen[2].name, "Legende");
    // Sampled from the picture: the face has the fabric's colour, its neighbour none.
    const Bildvorlage vorlage{form().size(), form().font(),
                              form().palette().color(QPalette::Window)};
    const QImage bild = malBild(z, vorlage);
    const Farbe blau = standardstoffe()[5].farbe;
    const GrundrissWerte& w = *form().gezeigterGrundriss();
    auto punkt = [&](const Flaeche& f) {
        const Planpunkt p = innererPunkt(f.teile.front());
        return QPoint(static_cast<int>(std::lround(w.massstab * p.x + 450)),
                      static_cast<int>(std::lround(w.massstab * p.y + 300)));
    };
    EXPECT_EQ(bild.pixel(punkt(flaeche(2, 7, tang))), qRgb(blau.rot, blau.gruen, blau.blau));
    EXPECT_EQ(bild.pixel(punkt(flaeche(2, 8, tang))), vorlage.hintergrund.rgb());
    static_cast<void>(flaechen);
}

TEST_F(Gestaltungstest, OhneFarbenZeigtDasFensterDenGrundrissUndEineZeileDazu) {
    zeigeGrundriss();
    const Zeichnung z = form().zeichnung();
    const Zeichnung aufgezeichnet = alsZeichnung(form().aufzeichnung());
    // The window's drawing is the recorded one with a single element added at the end; the
    // comparison below covers everything before it.
    ASSERT_EQ(z.inhalt.elemente.size(), aufgezeichnet.inhalt.elemente.size() + 1);
    EXPECT_TRUE(std::equal(aufgezeichnet.inhalt.elemente.begin(),
                           aufgezeichnet.inhalt.elemente.end(), z.inhalt.elemente.begin()));
    const Text& zeile = std::get<Text>(z.inhalt.elemente.back());
    EXPECT_EQ(zeile.text, "Oder hier per Klick färben.");
    EXPECT_EQ(zeile.rolle, Schriftrolle::fensterFett);
    const Text& letzte = std::get<Text>(aufgezeichnet.inhalt.elemente.back());
    EXPECT_EQ(letzte.text, "farbig anlegen.");
    EXPECT_EQ(zeile.ort.x, letzte.ort.x);
    // The added line continues the recorded text: same left edge, one line height further down.
    EXPECT_EQ(zeile.ort.y, letzte.ort.y + form().aufzeichnung().zeilenhoehe());
    EXPECT_TRUE(z.inhalt.gruppen.empty());
    // "Schablonen" draws its templates as ever: no line of the plan's, no colour.
    palette().waehle(0);
    // A face is coloured first; without it, the missing colour after "Schablonen" would prove
    // nothing.
    klickeAuf(flaeche(1, 1, tang));
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdRechnen")), Qt::LeftButton);
    EXPECT_EQ(form().zeichnung(), alsZeichnung(form().aufzeichnung()));
    EXPECT_FALSE(form().gezeigterGrundriss());
}

TEST_F(Gestaltungstest, DerRadiererNimmtDieFarbeWeg) {
    const auto& flaechen = zeigeGrundriss();
    waehleBereich("optGanzerRing");
    // Colours all of ring 3, so that every face found without a fabric afterwards was erased.
    klickeAuf(flaeche(3, 1, tang));
    waehleBereich("optJedeZweite");
    palette().findChild<QPushButton*>(QStringLiteral("cmdRadierer"))->click();
    // While the eraser is on, the palette reports no fabric at all. A click then stores that
    // absence, with the same scopes as a colour.
    EXPECT_FALSE(palette().stoff());
    klickeAuf(flaeche(3, 2, rad));
    // The erasing starts at segment 2 and takes every second radial face up to 18. The search is
    // limited to ring 3 because the other rings never had a colour.
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), std::nullopt, 3),
              segmente(3, rad, {2, 4, 6, 8, 10, 12, 14, 16, 18}));
    // Choosing a fabric ends the eraser.
    palette().waehle(3);
    EXPECT_EQ(palette().stoff(), 3);
}

TEST_F(Gestaltungstest, KlicksNebenDenGrundrissOderNachSchablonenFaerbenNichts) {
    zeigeGrundriss();
    QTest::mouseClick(&form(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 40));
    // This point is (450, 530), 230 pixels straight below the plan's centre.
    QTest::mouseClick(&form(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 300) + QPoint(0, 230));
    EXPECT_TRUE(faerbung().empty());
    QTest::mouseClick(form().findChild<QPushButton*>(QStringLiteral("cmdRechnen")), Qt::LeftButton);
    // Only 20 pixels below the centre of the former plan, but "Schablonen" has replaced it, so the
    // click finds no face.
    QTest::mouseClick(&form(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 320));
    EXPECT_TRUE(faerbung().empty());
    // A click that colours nothing must not leave an empty undo step behind.
    EXPECT_FALSE(gestaltung().rueckgaengig()->isEnabled());
}

TEST_F(Gestaltungstest, RueckgaengigUndWiederholenMitDenTasten) {
    const auto& flaechen = zeigeGrundriss();
    palette().waehle(1);
    klickeAuf(flaeche(1, 1, tang));
    palette().waehle(2);
    waehleBereich("optRingsum");
    klickeAuf(flaeche(2, 1, rad));
    // This has to be a copy: faerbung() returns a reference to the current state, which the undo
    // steps below change.
    const Faerbung beide = faerbung();
    // Keyboard shortcuts work only in the active window.
    QApplication::setActiveWindow(&haupt());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt()));

    QTest::keyClick(&haupt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), 1), segmente(1, tang, {1}));
    EXPECT_TRUE(gefaerbt(flaechen, faerbung(), 2).empty());
    QTest::keyClick(&haupt(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(faerbung().empty());
    // Redo is reached by two shortcuts, and each of them brings back one step: Ctrl+Shift+Z the
    // first colour, Ctrl+Y the second.
    QTest::keyClick(&haupt(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), 1), segmente(1, tang, {1}));
    QTest::keyClick(&haupt(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(faerbung(), beide);
    EXPECT_EQ(gestaltung().rueckgaengig()->text(), QStringLiteral("Rückgängig: Färben"));
}

// Typing in a field keeps its own undo; once the field has none, the keys undo colours.
TEST_F(Gestaltungstest, EinFeldBehaeltSeinRueckgaengig) {
    zeigeGrundriss();
    palette().waehle(0);
    klickeAuf(flaeche(1, 1, tang));
    QApplication::setActiveWindow(&haupt());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt()));
    auto* feld = form().findChild<QLineEdit*>(QStringLiteral("txtEingabe01"));
    feld->setFocus();
    // With the old text selected, typing replaces it, and one undo in the field brings "60" back.
    feld->selectAll();
    QTest::keyClicks(feld, QStringLiteral("70"));
    QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), QStringLiteral("60"));
    EXPECT_FALSE(faerbung().empty());
    // The field has nothing left to undo, so the same key now takes back the colour while the text
    // stays.
    QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(faerbung().empty());
    EXPECT_EQ(feld->text(), QStringLiteral("60"));
}

// A focused field uses Ctrl+Z for its own typing first. Giving up the focus on a click in the plan
// lets the key undo the colour just set.
TEST_F(Gestaltungstest, EinKlickAufDenGrundrissNimmtDenFeldernDenFokus) {
    zeigeGrundriss();
    QApplication::setActiveWindow(&haupt());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt()));
    auto* feld = form().findChild<QLineEdit*>(QStringLiteral("txtEingabe03"));
    feld->setFocus();
    palette().waehle(0);
    klickeAuf(flaeche(2, 2, tang));
    EXPECT_FALSE(feld->hasFocus());
}

// The window's pictures and sheets show the colours: the SVG by its groups, the PDF's first
// sheet by the fabric's colour in its plan copy, rendered by Poppler, and by its fabric table
// and the parts of segments cut from two fabrics.
TEST_F(Gestaltungstest, BildUndBogenZeigenDieFarben) {
    zeigeGrundriss();
    waehleBereich("optRingsum");
    palette().waehle(0);
    klickeAuf(flaeche(3, 1, tang));
    ausgaben.datei = pfad("bild.svg");
    haupt().bildaktionen().speichereAlsSvg();
    QFile svg(pfad("bild.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(text.contains(R"(<g id="ring3-segment18-tangential")"));
    EXPECT_TRUE(text.contains(">Stoff 1: 18 Flächen<"));
    // A picture of a coloured plan no longer advises colouring it, nor clicking to.
    EXPECT_FALSE(text.contains("Oder hier per Klick färben."));
    EXPECT_FALSE(text.contains("Paint"));
    EXPECT_FALSE(text.contains("E M P F E H L U N G"));

    ausgaben.datei = pfad("bogen.pdf");
    haupt().schablonenaktionen().speichereAlsPdf();
    QProcess poppler;
    poppler.setWorkingDirectory(ordner.path());
    poppler.start(QStringLiteral("pdftoppm"),
                  {"-r", "40", "-f", "1", "-l", "1", "-singlefile", "-png", "bogen.pdf", "seite"});
    ASSERT_TRUE(poppler.waitForFinished(60000) && poppler.exitCode() == 0);
    const QImage seite = QImage(pfad("seite.png")).convertToFormat(QImage::Format_RGB32);
    const Farbe rot = standardstoffe()[0].farbe;
    int rote = 0;
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            const QColor c = seite.pixelColor(x, y);
            rote += std::abs(c.red() - rot.rot) < 16 && std::abs(c.green() - rot.gruen) < 16 &&
                            std::abs(c.blue() - rot.blau) < 16
                        ? 1
                        : 0;
        }
    }
    EXPECT_GT(rote, 20);

    // Ring 3's tangential faces are coloured, its radial ones not: the sheets print its two
    // parts, and the first tells the fabric to buy.
    QProcess pdftext;
    pdftext.setWorkingDirectory(ordner.path());
    pdftext.start(QStringLiteral("pdftotext"), {"bogen.pdf", "-"});
    ASSERT_TRUE(pdftext.waitForFinished(60000) && pdftext.exitCode() == 0);
    const QString bogen = QString::fromUtf8(pdftext.readAllStandardOutput());
    EXPECT_TRUE(bogen.contains("Stoffbedarf"));
    EXPECT_TRUE(bogen.contains("Ring 3 Teil a"));
    EXPECT_TRUE(bogen.contains("Ring 3 Teil b"));
}

// The sheets of a large coloured design: its fabrics are laid out off the window's thread,
// which goes on with its events meanwhile; after half a second a progress bar with
// "Abbrechen" stands over the window, and cancelling ends the command with nothing asked,
// written or told.
TEST_F(Gestaltungstest, DieStoffeDerBogenWerdenNebenDemFensterGelegtUndLassenSichAbbrechen) {
    for (const auto& [feld, text] : {std::pair{"txtEingabe01", "15"},
                                     {"txtEingabe02", "10"},
                                     {"txtEingabe03", "1"},
                                     {"txtEingabe04", "75"},
                                     {"txtEingabe05", "15"},
                                     {"txtEingabe06", "45"}}) {
        tippe(feld, QString::fromLatin1(text));
    }
    zeigeGrundriss();
    waehleBereich("optGanzerRing");
    palette().waehle(0);
    klickeAuf(flaeche(5, 1, tang));
    ausgaben.datei = pfad("gross.pdf");
    // The command waits in an event loop of its own: the window's timers run there, and so
    // does this one, which cancels the run once its progress shows.
    bool fertig = false;
    bool gezeigt = false;
    QTimer wache;
    wache.setInterval(20);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* anzeige = form().findChild<QDialog*>(QStringLiteral("dlgFortschritt"));
        if (anzeige != nullptr && anzeige->isVisible() && !gezeigt) {
            gezeigt = true;
            QTest::mouseClick(anzeige->findChild<QPushButton*>(QStringLiteral("btnAbbrechen")),
                              Qt::LeftButton);
        }
    });
    wache.start();
    QTimer::singleShot(0, &haupt(), [&] {
        haupt().schablonenaktionen().speichereAlsPdf();
        fertig = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(fertig, 60000);
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(QFile::exists(*ausgaben.datei));
    EXPECT_TRUE(fang.meldungen.empty());
}

QListWidget& liste(Stoffpalette& p) {
    return *p.findChild<QListWidget*>(QStringLiteral("lstStoffe"));
}

// The chosen fabric's swatch shows its own colour, not the style's highlight over it: in the
// list as drawn, the selected entry holds pixels of exactly the fabric's colour.
TEST_F(Gestaltungstest, DasMusterDesGewaehltenStoffsZeigtSeineFarbe) {
    haupt();
    QListWidget& l = liste(palette());
    for (const int index : {0, 4, 9}) {
        SCOPED_TRACE(index);
        palette().waehle(index);
        const Farbe f = dokument().entwurf().stoffe.at(static_cast<std::size_t>(index)).farbe;
        const QImage bild = l.viewport()->grab().toImage();
        const QRect eintrag = l.visualItemRect(l.item(index));
        int treffer = 0;
        for (int y = eintrag.top(); y <= eintrag.bottom(); ++y) {
            for (int x = eintrag.left(); x <= eintrag.right(); ++x) {
                treffer += bild.pixelColor(x, y) == QColor(f.rot, f.gruen, f.blau) ? 1 : 0;
            }
        }
        EXPECT_GE(treffer, 14 * 14) << "the swatch's inside, untinted";
    }
}

TEST_F(Gestaltungstest, DiePaletteHatZwoelfStoffeUndLaesstSichBearbeiten) {
    haupt();
    EXPECT_EQ(liste(palette()).count(), 12);
    EXPECT_EQ(liste(palette()).item(0)->text(), QStringLiteral("Stoff 1"));

    palette().findChild<QPushButton*>(QStringLiteral("cmdStoffNeu"))->click();
    ASSERT_EQ(dokument().entwurf().stoffe.size(), 13u);
    EXPECT_EQ(dokument().entwurf().stoffe.back().name, "Stoff 13");
    EXPECT_EQ(palette().gewaehlt(), 12);

    liste(palette()).item(12)->setText(QStringLiteral("Leinen natur"));
    EXPECT_EQ(dokument().entwurf().stoffe.back().name, "Leinen natur");
    liste(palette()).item(12)->setText(QStringLiteral("  "));
    EXPECT_EQ(dokument().entwurf().stoffe.back().name, "Leinen natur") << "no empty names";
    EXPECT_EQ(liste(palette()).item(12)->text(), QStringLiteral("Leinen natur"));
    for (const char* steuer : {"Lein\x01", "zwei\nZeilen", "Glocke\a", "C1 \xC2\x85"}) {
        liste(palette()).item(12)->setText(QString::fromUtf8(steuer));
        EXPECT_EQ(dokument().entwurf().stoffe.back().name, "Leinen natur") << steuer;
        EXPECT_EQ(liste(palette()).item(12)->text(), QStringLiteral("Leinen natur"));
    }

    antworten.farbe = Farbe{1, 2, 3};
    palette().findChild<QPushButton*>(QStringLiteral("cmdStoffFarbe"))->click();
    EXPECT_EQ(dokument().entwurf().stoffe.back().farbe, (Farbe{1, 2, 3}));
    antworten.farbe.reset(); // the dialog cancelled
    palette().findChild<QPushButton*>(QStringLiteral("cmdStoffFarbe"))->click();
    EXPECT_EQ(dokument().entwurf().stoffe.back().farbe, (Farbe{1, 2, 3}));

    // Each edit is a step of its own.
    for (const char* text : {"Rückgängig: Stofffarbe ändern", "Rückgängig: Stoff umbenennen",
                             "Rückgängig: Stoff hinzufügen"}) {
        EXPECT_EQ(gestaltung().rueckgaengig()->text(), QString::fromUtf8(text));
        gestaltung().rueckgaengig()->trigger();
    }
    EXPECT_EQ(dokument().entwurf().stoffe, standardstoffe());
    EXPECT_EQ(liste(palette()).count(), 12);
}

TEST_F(Gestaltungstest, EinEntfernterStoffNimmtSeineFarbenMit) {
    const auto& flaechen = zeigeGrundriss();
    waehleBereich("optRingsum");
    palette().waehle(3);
    klickeAuf(flaeche(1, 1, tang));
    palette().waehle(7);
    klickeAuf(flaeche(2, 1, tang));
    palette().waehle(3);
    Frage frage;
    beantworteFrage(frage, "cmdEntfernen");
    palette().findChild<QPushButton*>(QStringLiteral("cmdStoffEntfernen"))->click();
    EXPECT_TRUE(frage.gestellt);
    EXPECT_EQ(frage.text, QStringLiteral("Stoff 'Stoff 4' färbt 6 Flächen – trotzdem entfernen?"));
    EXPECT_EQ(dokument().entwurf().stoffe.size(), 11u);
    EXPECT_TRUE(gefaerbt(flaechen, faerbung(), 3).empty());
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), 6), ringsum(2, {tang})); // was fabric 7
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), std::nullopt, 1), ringsum(1, {tang, rad, grund}));
    gestaltung().rueckgaengig()->trigger();
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), 3), ringsum(1, {tang}));
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), 7), ringsum(2, {tang}));
}

// Removing a fabric that colours faces is asked first, by its name and the faces it colours:
// cancelled, it stays with its colours and no step is taken; one that colours nothing goes at
// once.
TEST_F(Gestaltungstest, EinStoffDerFlaechenFaerbtWirdErstNachFrageEntfernt) {
    const auto& flaechen = zeigeGrundriss();
    waehleBereich("optRingsum");
    palette().waehle(5);
    klickeAuf(flaeche(2, 1, tang));
    emit palette().umbenennen(5, QStringLiteral("Rosé"));
    Frage frage;
    beantworteFrage(frage, "cmdAbbrechen");
    palette().findChild<QPushButton*>(QStringLiteral("cmdStoffEntfernen"))->click();
    EXPECT_TRUE(frage.gestellt);
    EXPECT_EQ(frage.text, QStringLiteral("Stoff 'Rosé' färbt 12 Flächen – trotzdem entfernen?"));
    EXPECT_EQ(dokument().entwurf().stoffe.size(), 12u);
    EXPECT_EQ(gefaerbt(flaechen, faerbung(), 5), ringsum(2, {tang}));
    EXPECT_EQ(gestaltung().rueckgaengig()->text(), QStringLiteral("Rückgängig: Stoff umbenennen"));

    palette().waehle(8);
    Frage keine;
    beantworteFrage(keine, "cmdAbbrechen");
    palette().findChild<QPushButton*>(QStringLiteral("cmdStoffEntfernen"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(keine.gestellt);
    EXPECT_EQ(dokument().entwurf().stoffe.size(), 11u);
}

TEST(Stoffentfernen, DieFrageZaehltDieFlaechen) {
    EXPECT_EQ(stoffEntfernenFrage(QStringLiteral("Rosé"), 12),
              QStringLiteral("Stoff 'Rosé' färbt 12 Flächen – trotzdem entfernen?"));
    EXPECT_EQ(stoffEntfernenFrage(QStringLiteral("Blau"), 1),
              QStringLiteral("Stoff 'Blau' färbt 1 Fläche – trotzdem entfernen?"));
}

} // namespace
} // namespace rosette::test

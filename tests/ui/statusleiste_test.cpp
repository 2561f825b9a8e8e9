#include "stuetze/hauptfenstertest.h"
#include "stuetze/pdfseiten.h"

#include "ui/statusleiste.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QUrl>

namespace rosette::test {
namespace {

const QString ergebnis = QStringLiteral("Ergebnis in der Datei Rotor.txt");

// Stands in for the desktop's file manager: remembers what it was asked to open.
class Dateimanager final : public QObject {
    Q_OBJECT

public:
    // The registration holds for the whole process and finds the slot by its name, so "oeffne"
    // must match the slot below, which also needs Q_OBJECT and the moc include at the end.
    Dateimanager() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "oeffne"); }
    // Gives file URLs back to the platform; the test that expects no file manager depends on no
    // handler being left over.
    ~Dateimanager() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    Dateimanager(const Dateimanager&) = delete;
    Dateimanager& operator=(const Dateimanager&) = delete;

    QList<QUrl> geoeffnet;

public slots:
    // Only records the URL, so nothing opens on the machine running the tests.
    void oeffne(const QUrl& url) { geoeffnet.push_back(url); }
};

class Statuszeile : public Hauptfenstertest {
protected:
    Statusleiste& leiste() { return haupt().statusleiste(); }
    // Makes the path absolute without needing the file to exist, so it also serves for expected
    // texts.
    QString absolut(const QString& name) const {
        return QFileInfo(ordner.filePath(name)).absoluteFilePath();
    }
};

TEST_F(Statuszeile, StehtUnterDerClientflaecheUndIstAnfangsLeer) {
    EXPECT_EQ(haupt().statusBar(), &leiste());
    // The bar's y counts from the main window, so the form's origin is mapped into the same
    // coordinates before the 573 pixels are added.
    EXPECT_EQ(leiste().y(), form().mapTo(&haupt(), QPoint(0, 0)).y() + 573);
    EXPECT_TRUE(leiste().text().isEmpty());
    EXPECT_FALSE(aktion("aktOrdnerOeffnen").isEnabled());
}

// The status line keeps its own text; the bar below names the file with its full path.
TEST_F(Statuszeile, NachSchablonenStehtDerBerichtMitGanzemPfad) {
    klickeImHauptfenster("cmdRechnen");
    // The form's label says "Rotor.txt" with a capital, while the bar must give the name in lower
    // case.
    EXPECT_EQ(form().findChild<QLabel*>(QStringLiteral("lblAnzeige08"))->text(), ergebnis);
    EXPECT_EQ(leiste().text(),
              absolut(QStringLiteral("rotor.txt")) + QStringLiteral(" geschrieben"));
    // The expected text above comes from a helper; this checks independently that the path really
    // starts at the root.
    EXPECT_TRUE(leiste().text().startsWith(QLatin1Char('/')));
    EXPECT_TRUE(aktion("aktOrdnerOeffnen").isEnabled());
    EXPECT_EQ(leiste().letzteDatei(), absolut(QStringLiteral("rotor.txt")));
}

// Drawing replaces the bar's text but not the remembered file, so the folder command stays
// enabled.
TEST_F(Statuszeile, NachGrundrissSagtSieDassNichtsGeschriebenWurde) {
    klickeImHauptfenster("cmdRechnen");
    klickeImHauptfenster("cmdgrundr");
    EXPECT_EQ(leiste().text(), QStringLiteral("Gezeichnet – keine Datei geschrieben"));
    EXPECT_TRUE(aktion("aktOrdnerOeffnen").isEnabled()) << "the report is still there";
}

// The PDF's page count, read from the file, is the count the bar tells.
TEST_F(Statuszeile, NachDemSpeichernStehenDateiUndBlaetter) {
    dialoge.datei = pfad(QStringLiteral("schablonen.pdf"));
    aktion("aktSchablonenPdf").trigger();
    const int seiten = seitenzahl(*dialoge.datei);
    // The plural "Blätter" expected below fits only more than one page.
    ASSERT_GT(seiten, 1);
    EXPECT_EQ(leiste().text(), absolut(QStringLiteral("schablonen.pdf")) +
                                   QStringLiteral(" gespeichert – %1 Blätter").arg(seiten));
    EXPECT_EQ(leiste().letzteDatei(), absolut(QStringLiteral("schablonen.pdf")));
}

// A picture's size in kilobytes of 1000 bytes, one decimal, German comma.
TEST_F(Statuszeile, NachDemBildStehtSeineGroesse) {
    klickeImHauptfenster("cmdgrundr");
    dialoge.datei = pfad(QStringLiteral("grundriss.png"));
    aktion("aktBildPng").trigger();
    const auto treffer = QRegularExpression(QStringLiteral("^(.*) gespeichert – (\\d+),(\\d) kB$"))
                             .match(leiste().text());
    ASSERT_TRUE(treffer.hasMatch()) << leiste().text().toStdString();
    EXPECT_EQ(treffer.captured(1), absolut(QStringLiteral("grundriss.png")));
    // Joins the two captured numbers: "12,3" gives 12 + 3 / 10 = 12.3. Rounding to one decimal may
    // be off by up to 0.05, so a file of 12345 bytes (12.345) still matches.
    const double kilobyte = treffer.captured(2).toDouble() + treffer.captured(3).toDouble() / 10;
    EXPECT_NEAR(kilobyte, QFileInfo(*dialoge.datei).size() / 1000.0, 0.05);
}

// The one canvas of an SVG is told by its size; a copied picture is told too.
TEST_F(Statuszeile, NachDemSvgStehtSeineGroesseUndNachDemKopierenDieZwischenablage) {
    dialoge.datei = pfad(QStringLiteral("schablonen.svg"));
    aktion("aktSchablonenSvg").trigger();
    // The path is escaped because its dots would otherwise match any character. Only the form of
    // the size is checked here, not its value.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^%1 gespeichert – \\d+,\\d kB$")
                        .arg(QRegularExpression::escape(absolut(QStringLiteral("schablonen.svg")))))
                    .match(leiste().text())
                    .hasMatch())
        << leiste().text().toStdString();
    klickeImHauptfenster("cmdgrundr");
    aktion("aktBildKopieren").trigger();
    EXPECT_EQ(leiste().text(), QStringLiteral("Bild in die Zwischenablage kopiert"));
}

TEST_F(Statuszeile, EinFehlerBeimSpeichernStehtAuchInDerLeiste) {
    // The folder "fehlt" is never created, so the save must fail.
    dialoge.datei = pfad(QStringLiteral("fehlt/schablonen.pdf"));
    aktion("aktSchablonenPdf").trigger();
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(leiste().text(), fang.meldungen.front());
    EXPECT_TRUE(fang.meldungen.front().contains(QStringLiteral("Der Ordner existiert nicht")));
}

// One refused input: the field's object name, the text typed into it and the expected message,
// compared exactly, down to a leading blank.
struct Ablehnung {
    const char* feld;
    const char* text;
    const char* meldung;
};

// Every field's refusal: the box with its exact message, the same line in the bar, and the
// cursor in that field with its text selected, whichever command refused it.
const Ablehnung ablehnungen[] = {
    {"txtEingabe01", "10", "unzulässiger Wert für Durchmesser"},
    {"txtEingabe02", "2", "unzulässige Anzahl Ringe"},
    {"txtEingabe03", "0,5", "unzulässiger Wert für Höhe im Mittelpunkt"},
    {"txtEingabe04", "80", " Unzulässiger Wert für Höhe am Aussenrand"},
    {"txtEingabe05", "x", "unzulässiger Wert für tangentialen Neigingswinkel"},
    {"txtEingabe06", "", "unzulässiger Wert für radialen Neigungswinkel"},
};

class Feldablehnung : public Statuszeile, public ::testing::WithParamInterface<Ablehnung> {
protected:
    // Expects exactly one message and clears the list at the end, so that the next command can be
    // checked from an empty one. For the row with empty text the selection check compares two
    // empty strings, leaving the focus check to tell.
    void pruefeFokusUndMeldung() {
        const Ablehnung& a = GetParam();
        ASSERT_EQ(fang.meldungen, std::vector<QString>{QString::fromUtf8(a.meldung)});
        EXPECT_EQ(leiste().text(), QString::fromUtf8(a.meldung));
        auto* feld = form().findChild<QLineEdit*>(QString::fromLatin1(a.feld));
        EXPECT_EQ(form().focusWidget(), feld);
        EXPECT_EQ(feld->selectedText(), feld->text());
        EXPECT_EQ(feld->text(), QString::fromUtf8(a.text));
        fang.meldungen.clear();
    }
    void setzeFehler() {
        tippeImHauptfenster(GetParam().feld, QString::fromUtf8(GetParam().text));
        // Moves the focus away after typing; otherwise the cursor would already be in the field
        // and the focus check would prove nothing.
        form().findChild<QPushButton*>(QStringLiteral("cmdEnde"))->setFocus();
    }
};

// The fault is set anew before each command, because the refusal before it has left the focus in
// the field.
TEST_P(Feldablehnung, DerCursorStehtImAbgelehntenFeld) {
    setzeFehler();
    klickeImHauptfenster("cmdRechnen");
    pruefeFokusUndMeldung();
    setzeFehler();
    klickeImHauptfenster("cmdgrundr");
    pruefeFokusUndMeldung();
    setzeFehler();
    aktion("aktSchablonenPdf").trigger();
    pruefeFokusUndMeldung();
    EXPECT_TRUE(dateien().isEmpty());
}

// The field name becomes the test's name suffix, so it must be unique: a second row for the same
// field would clash.
INSTANTIATE_TEST_SUITE_P(JedesFeld, Feldablehnung, ::testing::ValuesIn(ablehnungen),
                         [](const ::testing::TestParamInfo<Ablehnung>& info) {
                             return std::string(info.param.feld);
                         });

TEST_F(Statuszeile, DerOrdnerDerLetztenDateiGehtImDateimanagerAuf) {
    Dateimanager dateimanager;
    klickeImHauptfenster("cmdRechnen");
    aktion("aktOrdnerOeffnen").trigger();
    ASSERT_EQ(dateimanager.geoeffnet.size(), 1);
    // The URL must name the folder, not the report inside it.
    EXPECT_EQ(dateimanager.geoeffnet.front(),
              QUrl::fromLocalFile(QFileInfo(ordner.path()).absoluteFilePath()));
    EXPECT_TRUE(fang.meldungen.empty());
}

// The test platform has no file manager, as a machine without one: a German message in a box
// and in the bar, and the window goes on.
TEST_F(Statuszeile, OhneDateimanagerEineMeldungUndEsGehtWeiter) {
    klickeImHauptfenster("cmdRechnen");
    aktion("aktOrdnerOeffnen").trigger();
    const QString erwartet = QStringLiteral("Der Ordner „%1“ ließ sich nicht öffnen: Es ist kein "
                                            "Dateimanager eingerichtet, der ihn zeigen könnte.")
                                 .arg(QFileInfo(ordner.path()).absoluteFilePath());
    EXPECT_EQ(fang.meldungen, std::vector<QString>{erwartet});
    EXPECT_EQ(leiste().text(), erwartet);
    // A later command must work and replace the error text in the bar.
    klickeImHauptfenster("cmdRechnen");
    EXPECT_EQ(leiste().text(),
              absolut(QStringLiteral("rotor.txt")) + QStringLiteral(" geschrieben"));
}

TEST_F(Statuszeile, EinVerschwundenerOrdnerWirdGenannt) {
    Dateimanager dateimanager;
    // A subfolder is used so that it can vanish while the test's own folder stays. The save into
    // it makes it the folder to open.
    QDir(ordner.path()).mkdir(QStringLiteral("weg"));
    dialoge.datei = pfad(QStringLiteral("weg/schablonen.svg"));
    aktion("aktSchablonenSvg").trigger();
    ASSERT_TRUE(QDir(pfad(QStringLiteral("weg"))).removeRecursively());
    aktion("aktOrdnerOeffnen").trigger();
    // With a handler registered, an empty list shows that the missing folder was noticed before
    // any attempt to open it.
    EXPECT_TRUE(dateimanager.geoeffnet.isEmpty());
    EXPECT_EQ(
        fang.meldungen,
        std::vector<QString>{QStringLiteral("Den Ordner „%1“ gibt es nicht mehr.")
                                 .arg(QFileInfo(pfad(QStringLiteral("weg"))).absoluteFilePath())});
}

// A long path is shortened in the middle; the window keeps its width.
TEST_F(Statuszeile, EinLangerPfadMachtDasFensterNichtBreiter) {
    const int breite = haupt().width();
    // Reports a made-up path directly; no such file needs to exist.
    leiste().dateiGeschrieben(QStringLiteral("/") + QString(400, QLatin1Char('a')) +
                              QStringLiteral("/rotor.txt"));
    // Lets pending layout events run first, since a widening would only show after them.
    QApplication::processEvents();
    EXPECT_EQ(haupt().width(), breite);
    const QString gezeigt = leiste().findChild<QLabel*>(QStringLiteral("lblStatusleiste"))->text();
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("rotor.txt geschrieben")));
    EXPECT_TRUE(gezeigt.contains(QChar(0x2026))) << gezeigt.toStdString();
}

// A line break in a file name must not break the message: it appears as a backslash and an n, and
// the quotation marks show that the path is written with escapes. An ordinary path stays
// unchanged.
TEST(VollerPfad, ZeigtDenPfadOderSeineEscapesInAnfuehrungszeichen) {
    EXPECT_EQ(vollerPfad(QStringLiteral("/home/anna/rotor.txt")),
              QStringLiteral("/home/anna/rotor.txt"));
    EXPECT_EQ(vollerPfad(QStringLiteral("/tmp/zwei\nZeilen.pdf")),
              QStringLiteral("„/tmp/zwei\\nZeilen.pdf“"));
}

} // namespace
} // namespace rosette::test

#include "statusleiste_test.moc"

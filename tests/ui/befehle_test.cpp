/*
 * Clicks the two drawing buttons of the window and compares the report file, the status text, the
 * messages and the recorded drawing with what the core computes from the same inputs. The fixture
 * reads the window's live recording, while the helpers above it build the expected drawing
 * independently of the window. Accepted inputs are covered first, then a table of rejected values
 * runs through both commands. The two differ on rejection: one has already cleared the drawing and
 * leaves the status, the other has blanked the status and leaves the drawing.
 */
#include "stuetze/fenstertest.h"

#include "eingabe/eingabepruefung.h"
#include "eingabe/ringteilung.h"
#include "rosette/rosette.h"
#include "schablonen/bericht.h"
#include "schablonen/schablone.h"
#include "schablonen/schablonen_zeichnung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>

namespace rosette::test {
namespace {

// The status text expected after a successful "cmdRechnen", and also after a rejected one that
// follows it.
const QString ergebnis = QStringLiteral("Ergebnis in der Datei Rotor.txt");

// std::get throws if the check rejects the default texts, so a broken default ends the test
// instead of comparing nonsense.
Eingabedaten standarddaten() {
    return std::get<Eingabedaten>(eingabepruefung(standardFeldtexte()));
}

// Draws the templates into a recording of its own. The line height must be the window's, as text
// positions depend on it and the operations are compared for equality.
std::vector<Zeichenoperation> schablonenzeichnung(float zeilenhoehe) {
    Aufzeichnung aufzeichnung(zeilenhoehe);
    const Eingabedaten daten = standarddaten();
    zeichneSchablonen(aufzeichnung, berechneSchablonen(daten, ringteilung(daten)));
    return aufzeichnung.operationen();
}

// The pointers lead into the vector passed in, so it must outlive them and stay unchanged; never
// pass a temporary, and fetch them again after a click that redraws.
std::vector<const TextOperation*> texte(const std::vector<Zeichenoperation>& operationen) {
    std::vector<const TextOperation*> ergebnis;
    for (const auto& operation : operationen) {
        if (const auto* text = std::get_if<TextOperation>(&operation)) {
            ergebnis.push_back(text);
        }
    }
    return ergebnis;
}

class Befehle : public Fenstertest {
protected:
    // A reference to the live recording: a test that compares before and after must copy it before
    // the next click.
    const std::vector<Zeichenoperation>& zeichnung() {
        return fenster().aufzeichnung().operationen();
    }
    float zeilenhoehe() { return fenster().aufzeichnung().zeilenhoehe(); }
};

TEST_F(Befehle, SchablonenSchreibtDenBerichtDesKernsUndZeichnetDieSchablonen) {
    klicke("cmdRechnen");
    EXPECT_EQ(bericht().toStdString(), erstelleBericht(berechneRosette(standarddaten())));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("rotor.txt")});
    EXPECT_EQ(status(), ergebnis);
    EXPECT_TRUE(fang.meldungen.empty());
    EXPECT_EQ(zeichnung(), schablonenzeichnung(zeilenhoehe()));
}

// A field takes a text as long as rosette-export may be given (Linux passes up to 128 KiB in
// one argument), here a number behind many zeros, and hands it to the command whole, so the
// window and the command line read the same number.
TEST_F(Befehle, EinLangerFeldtextKommtGanzBeimBefehlAn) {
    // 32767 is QLineEdit's default maximum length and 32768 the first value beyond it; 131071 is
    // 128 KiB less one byte, which a command line argument needs for its terminating zero.
    for (const qsizetype laenge : {32767, 32768, 100000, 131071}) {
        SCOPED_TRACE(laenge);
        auto& feld = element<QLineEdit>("txtEingabe01");
        // Leading zeros do not change the number, so the text still means 60, the default
        // diameter, and the default report is expected.
        feld.setText(QString(laenge - 2, QLatin1Char('0')) + QStringLiteral("60"));
        EXPECT_EQ(feld.text().size(), laenge);
        klicke("cmdRechnen");
        // The message text is evaluated only if the check fails, and then the list is not empty,
        // so front() is valid.
        EXPECT_TRUE(fang.meldungen.empty()) << fang.meldungen.front().toStdString();
        EXPECT_EQ(bericht().toStdString(), erstelleBericht(berechneRosette(standarddaten())));
        // Keeps a message from one length from failing the next ones too.
        fang.meldungen.clear();
    }
}

// What another program left under the name the first temporary file once had stays.
TEST_F(Befehle, EineFremdeDateiNebenDemBerichtBleibt) {
    const QString fremd =
        QStringLiteral("rotor.txt.tmp-%1-0").arg(QCoreApplication::applicationPid());
    QFile datei(fremd);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("wertvoll");
    // Closing flushes the bytes to disk before the command runs.
    datei.close();
    klicke("cmdRechnen");
    EXPECT_EQ(status(), ergebnis);
    // The complete list also shows that the command left no temporary file of its own behind.
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("rotor.txt"), fremd}));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "wertvoll");
}

TEST_F(Befehle, SchablonenZweimalGibtDieselbeDatei) {
    klicke("cmdRechnen");
    const QByteArray erster = bericht();
    klicke("cmdRechnen");
    // Equal bytes mean that the second run replaced the report rather than appending to it.
    EXPECT_EQ(bericht(), erster);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("rotor.txt")});
}

TEST_F(Befehle, TextzeileRuecktUmEineZeileDerFensterschriftVor) {
    klicke("cmdgrundr");
    const auto zeilen = texte(zeichnung());
    // ASSERT rather than EXPECT, since the lines are indexed next.
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1]->y - zeilen[0]->y,
              static_cast<float>(QFontMetrics(fenster().font()).lineSpacing()));
}

TEST_F(Befehle, GrundrissErsetztDieSchablonenUndUmgekehrt) {
    klicke("cmdRechnen");
    klicke("cmdgrundr");
    const auto zeilen = texte(zeichnung());
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0]->text, "E M P F E H L U N G !!");
    EXPECT_EQ(zeilen[0]->x, 20.0f);
    EXPECT_EQ(zeilen[0]->y, 215.0f);
    EXPECT_EQ(zeilen[2]->text, "\"Paint\" übertragen und");
    for (const TextOperation* zeile : zeilen) {
        EXPECT_TRUE(zeile->fett) << zeile->text;
    }
    EXPECT_EQ(status(), QStringLiteral(" "));
    // auto copies the recording here; a reference would follow the clicks below and end up
    // compared with itself.
    const auto grundriss = zeichnung();

    klicke("cmdRechnen");
    EXPECT_EQ(zeichnung(), schablonenzeichnung(zeilenhoehe()));
    EXPECT_EQ(status(), ergebnis);
    klicke("cmdgrundr");
    EXPECT_EQ(zeichnung(), grundriss);
}

// The window paints what it recorded: black where the drawing has lines, also after being
// painted anew (grab() runs paintEvent again, as uncovering the window would).
TEST_F(Befehle, FensterMaltDieAufzeichnung) {
    // Looks at the 3 × 3 pixels around the point, so a line that rounding or smoothing moves by
    // one pixel is still found.
    auto dunkelUm = [](const QImage& bild, QPoint mitte) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (qGray(bild.pixel(mitte + QPoint(dx, dy))) < 100) {
                    return true;
                }
            }
        }
        return false;
    };
    const QPoint ringAussenRechts(450 + 225, 300); // the outer circle of the plan view
    // The spot must be light before the drawing, otherwise the dark pixels found later would prove
    // nothing.
    EXPECT_FALSE(dunkelUm(fenster().grab().toImage(), ringAussenRechts));
    klicke("cmdgrundr");
    EXPECT_TRUE(dunkelUm(fenster().grab().toImage(), ringAussenRechts));
    EXPECT_TRUE(dunkelUm(fenster().grab().toImage(), ringAussenRechts));
}

// One row per field: a value outside its range and the message the user gets.
struct Ablehnung {
    const char* feld;
    const char16_t* text;
    const char16_t* meldung;
};

// The messages are compared character for character, including the leading blank in the fourth
// row.
const Ablehnung ablehnungen[] = {
    {"txtEingabe01", u"10", u"unzulässiger Wert für Durchmesser"},
    {"txtEingabe02", u"2", u"unzulässige Anzahl Ringe"},
    {"txtEingabe03", u"0,5", u"unzulässiger Wert für Höhe im Mittelpunkt"},
    {"txtEingabe04", u"80", u" Unzulässiger Wert für Höhe am Aussenrand"},
    {"txtEingabe05", u"50", u"unzulässiger Wert für tangentialen Neigingswinkel"},
    {"txtEingabe06", u"50", u"unzulässiger Wert für radialen Neigungswinkel"},
};

class Abgelehnt : public Befehle, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(Abgelehnt, SchablonenZeigtDieMeldungUndLaesstDateiUndStatusStehen) {
    // A valid run first, so that there is a report, a status and a drawing which the rejected run
    // could damage.
    klicke("cmdRechnen");
    const QByteArray alt = bericht();
    const QDateTime geaendert = QFileInfo(QStringLiteral("rotor.txt")).lastModified();
    tippe(GetParam().feld, QString::fromUtf16(GetParam().text));
    klicke("cmdRechnen");
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(fang.meldungen[0], QString::fromUtf16(GetParam().meldung));
    EXPECT_EQ(status(), ergebnis);
    EXPECT_EQ(bericht(), alt);
    // Rewriting the file with equal bytes would pass the comparison above; the modification time
    // is there to reveal it.
    EXPECT_EQ(QFileInfo(QStringLiteral("rotor.txt")).lastModified(), geaendert);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("rotor.txt")});
    EXPECT_TRUE(zeichnung().empty()); // cleared before the check
}

TEST_P(Abgelehnt, GrundrissZeigtDieMeldungUndLaesstDieZeichnungStehen) {
    klicke("cmdRechnen");
    // A copy, since the click below may change the recording.
    const auto vorher = zeichnung();
    tippe(GetParam().feld, QString::fromUtf16(GetParam().text));
    klicke("cmdgrundr");
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(fang.meldungen[0], QString::fromUtf16(GetParam().meldung));
    EXPECT_EQ(status(), QStringLiteral(" ")); // blanked before the check
    EXPECT_EQ(zeichnung(), vorher);
}

// The field's name becomes the test's name, so it must be unique: a second row for the same field
// needs another naming scheme, as GoogleTest refuses duplicates.
INSTANTIATE_TEST_SUITE_P(JedesFeld, Abgelehnt, ::testing::ValuesIn(ablehnungen),
                         [](const auto& info) { return std::string(info.param.feld); });

} // namespace
} // namespace rosette::test

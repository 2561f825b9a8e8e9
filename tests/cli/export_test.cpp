#include "bogen/bogen.h"
#include "eingabe/eingabepruefung.h"
#include "exportordner.h"
#include "replay/bild.h"
#include "replay/bogen_svg.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/schablonen_befehl.h"
#include "schablonen/bericht.h"
#include "stuetze/svg_lesen.h"
#include "stuetze/testgeometrie.h"
#include "ui/schriften.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace rosette::test {
namespace {

// A window as the commands see it, keeping what they draw and write.
class Fenster final : public Befehlsfenster, public Dateischreiber {
public:
    // Hands out the recording itself, so whatever a command draws stays readable after it returns.
    // Each case makes a new window, which keeps drawings and files of different inputs apart.
    Zeichenflaeche& zeichenflaeche() override { return aufzeichnung; }
    void setzeStatus(std::string_view /*text*/) override {}
    void zeigeMeldung(std::string_view /*text*/) override {}
    std::optional<Schreibfehler> schreibe(const std::string& pfad,
                                          std::string_view inhalt) override {
        // The text is copied because the view may not outlive the call. A second write to the same
        // path replaces the first, as in a real folder, and the empty result below reports success
        // to the command.
        dateien[pfad] = std::string(inhalt);
        return std::nullopt;
    }

    Aufzeichnung aufzeichnung = leereAufzeichnung(fensterschrift());
    std::map<std::string, std::string> dateien;
};

// Passes the texts on unchanged, with their blanks, commas and leading zeros, so the window's
// check sees exactly what the program is given. The list needs an entry for every field, since
// at() does not allow an index past the end; further entries are ignored.
Feldtexte felder(const QStringList& zahlen) {
    Feldtexte texte;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = zahlen.at(static_cast<qsizetype>(i)).toStdString();
    }
    return texte;
}

// In the order the help gives, D N hM hA αt αr: diameter 60, 3 rings, height 5 in the middle and
// 15 at the rim, both angles 35.
const QStringList standard{"60", "03", "05", "15", "35", "35"};

using Exportprogramm = Exportordner;

// Both sides get the same texts, not parsed numbers, so a difference in reading a comma or
// surrounding blanks would show in the report as well.
TEST_F(Exportprogramm, BerichtGleichtDemDerSchablonenByteFuerByte) {
    const QStringList eingaben[] = {
        standard,
        {"500", "10", "20", "75", "45", "15"},
        {"60", "3,6", "5", "15", "35", "35"}, // a fractional count, with a comma
        {" 42.5 ", "7", "1", "3", "15", "45"},
    };
    for (const QStringList& zahlen : eingaben) {
        SCOPED_TRACE(zahlen.join(QLatin1Char(' ')).toStdString());
        Fenster fenster;
        schablonenBefehl(rosetteAus(felder(zahlen)), fenster, fenster);
        // The "--" ends the options, so whatever the texts look like they are taken as the six
        // numbers.
        const Programmlauf lauf = starte(QStringList{"--bericht", "r.txt", "--"} + zahlen);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.fehler.isEmpty()) << lauf.fehler.toStdString();
        // at() throws if the command wrote no report, for example because it rejected the input,
        // so a missing report cannot pass as an empty one.
        EXPECT_EQ(datei("r.txt").toStdString(), fenster.dateien.at(berichtsdatei));
    }
}

TEST_F(Exportprogramm, GrundrissAlsSvgHaeltDieLinienDerZeichnung) {
    const Programmlauf lauf = starte(QStringList{"--grundriss", "g.svg"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const SvgInhalt svg = leseSvg(datei("g.svg"));
    ASSERT_TRUE(svg.gueltig);
    // 3 times 90 is 270 and 36 times 8 is 288, together 558. The count is fixed on its own, so a
    // line missing from both the file and the recording would still be noticed.
    EXPECT_EQ(svg.linien.size(), 558u); // 3 circles of 90 chords, 36 segments of 8 lines
    EXPECT_EQ(svg.viewBox, QRectF(0, 0, 792, 573));
    EXPECT_EQ(svg.texte.size(), 4u); // the advice
    Fenster fenster;
    grundrissBefehl(rosetteAus(felder(standard)), fenster);
    erwarteGleicheLinien(svg, fenster.aufzeichnung);
}

// With a face height that falls towards the rim the templates reach above the window.
TEST_F(Exportprogramm, SchablonenbildAlsSvgHaeltAuchWasUeberDenRandRagt) {
    // The height is 20 in the middle and 3 at the rim, the reverse of the standard case, where it
    // rises from 5 to 15.
    const QStringList zahlen{"60", "3", "20", "3", "45", "45"};
    const Programmlauf lauf = starte(QStringList{"--schablonenbild", "s.svg"} + zahlen);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const SvgInhalt svg = leseSvg(datei("s.svg"));
    ASSERT_TRUE(svg.gueltig);
    // A negative top means the view box starts above the window's upper edge. If it began at 0, an
    // SVG viewer would cut off the part of the template that lies higher.
    EXPECT_LT(svg.viewBox.top(), -166.9); // ring 1's corner 4
    EXPECT_EQ(svg.texte.size(), 18u);     // a label for every corner of the three templates
    Fenster fenster;
    schablonenBefehl(rosetteAus(felder(zahlen)), fenster, fenster);
    erwarteGleicheLinien(svg, fenster.aufzeichnung);
}

// Without an option a picture has the size of the window's drawing area, 792 by 573, the same as
// the plan's view box. With --doppelt both sides double, to 1584 by 1146.
TEST_F(Exportprogramm, PngInDerGroesseDerFlaecheOderDoppelt) {
    const Programmlauf lauf =
        starte(QStringList{"--schablonenbild", "s.png", "--grundriss", "g.png"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(QImage::fromData(datei("s.png")).size(), QSize(792, 573));
    EXPECT_EQ(QImage::fromData(datei("g.png")).size(), QSize(792, 573));
    const Programmlauf doppelt =
        starte(QStringList{"--doppelt", "--grundriss", "d.png"} + standard);
    ASSERT_EQ(doppelt.status, 0) << doppelt.fehler.toStdString();
    EXPECT_EQ(QImage::fromData(datei("d.png")).size(), QSize(1584, 1146));
}

// The six messages as the window shows them, each for a value just outside its field's range.
TEST_F(Exportprogramm, AbgelehnteEingabeMitDerMeldungDesFeldes) {
    struct Fall {
        int feld;
        const char* wert;
        const char* meldung;
    };
    // The first number is the field's index in the list, and only that text is replaced, so the
    // other five stay valid and cannot cause the refusal. The messages are compared exactly,
    // including the blank at the start of one of them.
    const Fall faelle[] = {
        {0, "14,9", "unzulässiger Wert für Durchmesser"},
        {1, "10.1", "unzulässige Anzahl Ringe"},
        {2, "0.9", "unzulässiger Wert für Höhe im Mittelpunkt"},
        {3, "76", " Unzulässiger Wert für Höhe am Aussenrand"},
        {4, "45.01", "unzulässiger Wert für tangentialen Neigingswinkel"},
        {5, "14", "unzulässiger Wert für radialen Neigungswinkel"},
        {0, "abc", "unzulässiger Wert für Durchmesser"}, // not a number at all
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        QStringList zahlen = standard;
        zahlen[fall.feld] = QString::fromUtf8(fall.wert);
        const Programmlauf lauf = starte(QStringList{"--bericht", "r.txt"} + zahlen);
        EXPECT_EQ(lauf.status, 2);
        // A rejected field gives the window's message alone, without the program's name in front
        // or the hint at --help behind, although the status is 2 as for a wrong call.
        EXPECT_EQ(lauf.fehler.toStdString(), std::string(fall.meldung) + "\n");
        EXPECT_TRUE(dateien().isEmpty());
    }
}

// Both calls end with status 2, so only the message shows the difference: after "--" the -15
// reaches the check of its field, without it the number is taken for an option.
TEST_F(Exportprogramm, NachDoppelstrichDarfEineZahlMitMinusBeginnen) {
    const Programmlauf lauf =
        starte({"--bericht", "r.txt", "--", "60", "3", "5", "-15", "35", "35"});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler.toStdString(), " Unzulässiger Wert für Höhe am Aussenrand\n");
    // Without "--" the minus sign makes an option of it, and the call is wrong.
    const Programmlauf ohne = starte({"--bericht", "r.txt", "60", "3", "5", "-15", "35", "35"});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_TRUE(ohne.fehler.startsWith("rosette-export: Unbekannte Option „-15“"))
        << ohne.fehler.toStdString();
    EXPECT_TRUE(dateien().isEmpty());
}

TEST_F(Exportprogramm, UnschreibbareDateiNenntDateiUndGrund) {
    const QString pfad = ordner.filePath(QStringLiteral("fehlt/r.txt"));
    const Programmlauf lauf =
        starte(QStringList{"--bericht", pfad, "--grundriss", "g.png"} + standard);
    EXPECT_EQ(lauf.status, 1);
    // The message repeats the path as it was given, here an absolute one, and names the missing
    // folder as the reason.
    EXPECT_EQ(lauf.fehler.toStdString(), "Die Datei „" + pfad.toStdString() +
                                             "“ konnte nicht geschrieben werden: Der Ordner "
                                             "existiert nicht.\n");
    EXPECT_EQ(dateien(), QStringList{"g.png"}); // the other file is written all the same
}

TEST_F(Exportprogramm, UnschreibbaresBildNenntDateiUndGrund) {
    // A folder already has the name the picture should get, so the new file cannot take its place.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.svg")));
    const Programmlauf lauf = starte(QStringList{"--grundriss", "ordner.svg"} + standard);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler.toStdString(), "Die Datei „ordner.svg“ konnte nicht geschrieben "
                                         "werden: Unter diesem Namen steht ein Ordner.\n");
    // The folder ordner.svg is still there, so the list used here leaves folders out, unlike the
    // one in the Dateischutz tests.
    EXPECT_TRUE(dateien().isEmpty()); // no temporary file left behind
}

// Qt writes one "/Type /Page" object per page, besides the "/Type /Pages" tree.
int pdfSeiten(const QByteArray& pdf) {
    // The shorter text is also found inside the longer one, so the tree has to be subtracted.
    // Three pages and one tree give 4 matches minus 1, which is 3.
    return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

TEST_F(Exportprogramm, BoegenAlsPdfUndSvg) {
    const Programmlauf lauf = starte(QStringList{"--pdf", "s.pdf", "--svg", "s.svg", "--papier",
                                                 "A3", "--quer", "--nahtzugabe", "1,5"} +
                                     standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const Eingabedaten daten = std::get<Eingabedaten>(eingabepruefung(felder(standard)));
    // The expected sheets use the same paper, orientation and allowance as the call, where 1,5 is
    // written with a comma. Their number must match the pages of the PDF.
    const auto bogen =
        testgeometrie::bogen(daten, {seite(Papierformat::a3, Ausrichtung::querformat), 1.5});
    const QByteArray pdf = datei("s.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfSeiten(pdf), static_cast<int>(bogen.size()));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 1191.000000 842.000000]")) << "A3 landscape";
    // The SVG holds everything on one canvas instead of pages, so it depends on the seam allowance
    // but not on --papier or --quer.
    EXPECT_EQ(datei("s.svg").toStdString(), blattAlsSvg(testgeometrie::leinwand(daten, 1.5)));
}

// The grainline chosen on the command line reaches every template of the SVG and the PDF.
TEST_F(Exportprogramm, FadenlaufParallelZurUnterkante) {
    const Programmlauf lauf = starte(
        QStringList{"--svg", "s.svg", "--pdf", "s.pdf", "--fadenlauf", "unterkante"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const Rosette r = berechneRosette(std::get<Eingabedaten>(eingabepruefung(felder(standard))));
    // The call names no seam allowance, so the 0.75 here also fixes the value the program uses by
    // itself.
    EXPECT_EQ(datei("s.svg").toStdString(),
              blattAlsSvg(std::get<Blatt>(erstelleLeinwand(r, {0.75, Fadenlauf::unterkante}))));
    // Guards the comparison above: if the grainline made no difference to the drawing, an ignored
    // option would pass unnoticed.
    EXPECT_NE(datei("s.svg").toStdString(), blattAlsSvg(std::get<Blatt>(erstelleLeinwand(r))));
    EXPECT_TRUE(datei("s.pdf").startsWith("%PDF-"));
}

TEST_F(Exportprogramm, NahtzugabeAusserhalbDesBereichs) {
    // One value lies just above the range and one below it. After --nahtzugabe the text -0.5 is
    // taken as the option's value despite its minus sign, so it is refused for its size and not as
    // an unknown option.
    for (const char* zugabe : {"2.01", "-0.5"}) {
        SCOPED_TRACE(zugabe);
        const Programmlauf lauf = starte(
            QStringList{"--pdf", "s.pdf", "--bericht", "r.txt", "--nahtzugabe", zugabe} + standard);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler.toStdString(), std::string("rosette-export: Die Nahtzugabe „") +
                                                 zugabe +
                                                 "“ liegt nicht zwischen 0 und 2 cm.\n"
                                                 "„rosette-export --help“ zeigt den Aufruf.\n");
        EXPECT_TRUE(dateien().isEmpty()); // not even the report
    }
}

TEST_F(Exportprogramm, HilfeAufDeutsch) {
    const Programmlauf lauf = starte({"--help"});
    // Help that was asked for is a success: it goes to standard output with status 0, and the
    // error output stays empty.
    EXPECT_EQ(lauf.status, 0);
    EXPECT_TRUE(lauf.aus.startsWith("Aufruf: rosette-export [Optionen] D N hM hA αt αr\n"));
    for (const char* option : {"--bericht", "--pdf", "--svg", "--nahtzugabe", "--papier",
                               "--schablonenbild", "--grundriss", "--help"}) {
        EXPECT_TRUE(lauf.aus.contains(option)) << option;
    }
    EXPECT_TRUE(lauf.fehler.isEmpty());
}

// Help that cannot be printed (standard output on a full disk) was not given.
TEST_F(Exportprogramm, HilfeAufEinenVollenDatentraegerIstEinFehler) {
    QProcess prozess;
    prozess.setProcessEnvironment(ohneBildschirm());
    // On Linux every write to this device fails as if no space were left. The output may be
    // buffered, so the program notices the failure only if it also checks that the text really
    // went out.
    prozess.setStandardOutputFile(QStringLiteral("/dev/full"));
    prozess.start(QStringLiteral(ROSETTE_EXPORT_PROGRAMM), {QStringLiteral("--help")});
    ASSERT_TRUE(prozess.waitForFinished(60000));
    // The exit code means something only after a normal end, so a crash is ruled out first.
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(prozess.exitCode(), 1);
    EXPECT_EQ(prozess.readAllStandardError(),
              QByteArray("rosette-export: Die Hilfe konnte nicht ausgegeben werden.\n"));
}

TEST_F(Exportprogramm, FalscherAufruf) {
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    // Each call has one mistake: too few numbers, no output, an unknown option, a picture ending,
    // a paper or an allowance that is not accepted, and an option in last place with no value
    // after it.
    const Fall faelle[] = {
        {{"--bericht", "r.txt", "60", "3"},
         "Erwartet werden sechs Zahlen (D N hM hA αt αr), gegeben 2"},
        {standard, "Keine Ausgabe gewählt"},
        {QStringList{"--farbe", "rot"} + standard, "Unbekannte Option „--farbe“"},
        {QStringList{"--grundriss", "g.jpg"} + standard,
         "Das Bild „g.jpg“ braucht die Endung .png oder .svg"},
        {QStringList{"--papier", "B5", "--pdf", "s.pdf"} + standard,
         "Unbekanntes Papierformat „B5“"},
        {QStringList{"--nahtzugabe", "viel", "--pdf", "s.pdf"} + standard,
         "Die Nahtzugabe „viel“ ist keine Zahl"},
        {standard + QStringList{"--bericht"}, "Der Option „--bericht“ fehlt ihr Wert"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        const Programmlauf lauf = starte(fall.argumente);
        EXPECT_EQ(lauf.status, 2);
        const QByteArray erwartet = QByteArray("rosette-export: ") + fall.meldung;
        // Only the start and the closing hint are compared, which leaves room for details between
        // them, such as the list of known papers.
        EXPECT_TRUE(lauf.fehler.startsWith(erwartet)) << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.fehler.endsWith("„rosette-export --help“ zeigt den Aufruf.\n"));
        EXPECT_TRUE(dateien().isEmpty());
    }
}

} // namespace
} // namespace rosette::test

// rosette-export with a design file: its inputs, colours and sheet choices, and its refusals.
#include "exportordner.h"
#include "grundriss/grundriss_flaechen.h"
#include "grundriss/grundriss_masse.h"
#include "rosette/rosette.h"
#include "stuetze/pdfseiten.h"
#include "stuetze/schriftumgebung.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

// The six inputs in the order the command line takes them: D N hM hA αt αr. They equal the
// "eingaben" of the design below, so a run with them gives the same rosette without colours.
const QStringList standard{"60", "03", "05", "15", "35", "35"};

// Ring 1 red all round, ring 3's radial faces alternating blue and uncoloured.
const char* const entwurf = R"({"format": "rosette-entwurf", "version": 1,
 "eingaben": ["60", "03", "05", "15", "35", "35"],
 "stoffe": [{"name": "Rot", "farbe": "#c0392b"}, {"name": "Blau", "farbe": "#2980b9"}],
 "faerbung": {"1": {"tangential": [0], "radial": [0], "grund": [0]}, "3": {"radial": [1, null]}},
 "bogen": {"nahtzugabe": 1.5, "papier": "A3", "quer": true}})";

class Entwurfsexport : public Exportordner {
protected:
    // Every test finds e.rosette in its folder. A failed assertion inside legeAn leaves only
    // legeAn, but as a fatal failure in SetUp it also keeps the test body from running.
    void SetUp() override { legeAn("e.rosette", entwurf); }
};

// Where the window draws a point of the face well inside it.
QPoint imBild(const GrundrissWerte& w, const Flaeche& f) {
    // A face can consist of several parts; a point inside the first one is enough. It is scaled
    // and moved to the plan's centre as the window does it, then rounded to the nearest pixel.
    // This fits a PNG of single size only, not one made with --doppelt.
    const Planpunkt p = innererPunkt(f.teile.front());
    return {static_cast<int>(std::lround(w.massstab * p.x + grundrissMitte.x)),
            static_cast<int>(std::lround(w.massstab * p.y + grundrissMitte.y))};
}

TEST_F(Entwurfsexport, DerGrundrissZeigtDieFarbenUnterDenSchwarzenLinien) {
    const Programmlauf lauf = starte({"--entwurf", "e.rosette", "--grundriss", "g.png"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const Programmlauf ohne = starte(QStringList{"--grundriss", "o.png"} + standard);
    ASSERT_EQ(ohne.status, 0);
    const QImage bild = QImage::fromData(datei("g.png")).convertToFormat(QImage::Format_RGB32);
    const QImage schlicht = QImage::fromData(datei("o.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), schlicht.size());

    const Rosette r = berechneRosette(Eingabedaten{});
    for (const Flaeche& f : grundrissFlaechen(r.grundriss)) {
        SCOPED_TRACE(f.ring * 1000 + f.segment * 10 + static_cast<int>(f.art));
        const QPoint p = imBild(r.grundriss, f);
        QRgb soll = schlicht.pixel(p);
        if (f.ring == 1) {
            soll = qRgb(0xc0, 0x39, 0x2b);
        } else if (f.ring == 3 && f.art == Flaechenart::radial && f.segment % 2 == 1) {
            soll = qRgb(0x29, 0x80, 0xb9);
        }
        EXPECT_EQ(bild.pixel(p), soll);
    }
    // Every pixel of the plain plan's lines keeps its black; left of the plan's square, where the
    // plain picture advises colouring it, the coloured one has its legend instead.
    int schwarz = 0;
    const int planLinks = static_cast<int>(grundrissMitte.x - grundrissGroesse / 2);
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = planLinks; x < bild.width(); ++x) {
            if (schlicht.pixel(x, y) == qRgb(0, 0, 0)) {
                ++schwarz;
                ASSERT_EQ(bild.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(schwarz, 1000);
}

TEST_F(Entwurfsexport, DasSvgHatEineGruppeJeFlaecheUndEineLegende) {
    const Programmlauf lauf = starte({"--entwurf", "e.rosette", "--grundriss", "g.svg"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QString svg = QString::fromUtf8(datei("g.svg"));
    EXPECT_TRUE(svg.contains(R"(<g id="ring1-segment01-tangential")"));
    EXPECT_TRUE(svg.contains(R"(<g id="ring1-segment06-grund")"));
    EXPECT_TRUE(svg.contains(R"(<g id="ring3-segment17-radial")"));
    EXPECT_FALSE(svg.contains(R"(<g id="ring3-segment18-radial")")); // left uncoloured
    EXPECT_FALSE(svg.contains(R"(id="ring2-)"));
    EXPECT_EQ(svg.count(R"(fill="#2980b9")"), 9 + 1); // nine faces and the legend's swatch
    EXPECT_TRUE(svg.contains(R"(<g id="Legende")"));
    EXPECT_TRUE(svg.contains(">Rot: 12 Flächen und Grund<")); // the base is named, not counted
    EXPECT_TRUE(svg.contains(">Blau: 9 Flächen<"));
    // The colours come before the lines, which an SVG paints in the order it lists them.
    EXPECT_LT(svg.indexOf(R"(id="Färbung")"), svg.indexOf(R"(id="Grundriss")"));
}

// "/Type /Page" is also the beginning of "/Type /Pages", so the first count includes the page
// tree's nodes. With three pages and one node it is 4 − 1 = 3.
int pdfSeiten(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

// The first sheet at 20 dots per inch, as Poppler renders it: its plan copy is small, but red.
int rotePunkteAufSeiteEins(const QString& ordner, const QString& pdf) {
    QProcess poppler;
    poppler.setWorkingDirectory(ordner);
    // With -singlefile pdftoppm adds no page number to the name, so the picture is seite.png,
    // which is read below.
    poppler.start(QStringLiteral("pdftoppm"),
                  {"-r", "40", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, "seite"});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0) {
        // −1 cannot be mistaken for a count: it fails both the check for more than 20 red points
        // and the one for exactly 0.
        return -1;
    }
    const QImage seite = QImage(ordner + "/seite.png").convertToFormat(QImage::Format_RGB32);
    int rot = 0;
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            const QColor c = seite.pixelColor(x, y);
            // Red and green may each differ by up to 15 from the fabric's colour, so red passes
            // from 177 to 207 and green from 42 to 72. The design's blue has a red value of 41 and
            // is not counted.
            rot += (std::abs(c.red() - 0xc0) < 16 && std::abs(c.green() - 0x39) < 16) ? 1 : 0;
        }
    }
    return rot;
}

TEST_F(Entwurfsexport, BoegenNachDerWahlDesEntwurfsUndDerBefehlszeile) {
    const Programmlauf lauf = starte({"--entwurf", "e.rosette", "--pdf", "s.pdf"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QByteArray pdf = datei("s.pdf");
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 1191.000000 842.000000]")) << "A3 landscape";
    EXPECT_GT(rotePunkteAufSeiteEins(ordner.path(), "s.pdf"), 20);
    EXPECT_TRUE(seitentext(ordner.path(), "s.pdf", 1).contains("Nahtzugabe 1,5 cm"));

    const Programmlauf a4 = starte(
        {"--entwurf", "e.rosette", "--pdf", "a4.pdf", "--papier", "A4", "--nahtzugabe", "0"});
    ASSERT_EQ(a4.status, 0) << a4.fehler.toStdString();
    EXPECT_TRUE(datei("a4.pdf").contains("/MediaBox [0 0 842.000000 595.000000]"))
        << "A4, still landscape";
    EXPECT_TRUE(seitentext(ordner.path(), "a4.pdf", 1).contains("ohne Nahtzugabe"));
    const Programmlauf zahlen =
        starte(QStringList{"--pdf", "z.pdf", "--quer", "--nahtzugabe", "0"} + standard);
    ASSERT_EQ(zahlen.status, 0);
    EXPECT_EQ(rotePunkteAufSeiteEins(ordner.path(), "z.pdf"), 0);
}

// Ring 3's radial faces alternate blue and uncoloured over uncoloured tangential faces: its
// even segments are cut in two parts, which the sheets print in place of its template, and the
// first sheet tells how much fabric to buy. The six numbers alone print neither.
TEST_F(Entwurfsexport, GeteilteSchablonenUndDerStoffbedarfAufDenBoegen) {
    ASSERT_EQ(starte({"--entwurf", "e.rosette", "--pdf", "s.pdf"}).status, 0);
    ASSERT_EQ(starte(QStringList{"--pdf", "z.pdf"} + standard).status, 0);
    QString alles;
    QString nurZahlen;
    // The text of all sheets is joined, so the checks for the parts do not depend on which sheet a
    // part lands on. The fabric table is looked for on the first sheet alone.
    for (int seite = 1; seite <= pdfSeiten(datei("s.pdf")); ++seite) {
        alles += seitentext(ordner.path(), "s.pdf", seite);
    }
    for (int seite = 1; seite <= pdfSeiten(datei("z.pdf")); ++seite) {
        nurZahlen += seitentext(ordner.path(), "z.pdf", seite);
    }
    const QString erste = seitentext(ordner.path(), "s.pdf", 1);
    for (const char* text : {"Stoffbedarf", "Rot", "Blau", "ohne Farbe", "Summe"}) {
        EXPECT_TRUE(erste.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(alles.contains("Ring 3 Teil a")) << "the uncoloured tangential part";
    EXPECT_TRUE(alles.contains("Ring 3 Teil b")) << "the blue radial part";
    // Nine of ring 3's 18 segments are even, so each of the two parts is needed nine times.
    EXPECT_TRUE(alles.contains("9× zuschneiden"));
    EXPECT_FALSE(nurZahlen.contains("Stoffbedarf"));
    EXPECT_FALSE(nurZahlen.contains("Teil a"));
}

TEST_F(Entwurfsexport, EinUngefaerbterEntwurfGibtDasBildDerSechsZahlen) {
    // The design names neither fabrics nor colours, and its inputs differ from the standard ones,
    // so the pictures agree only if the inputs are really read from the design.
    legeAn("leer.rosette", R"({"format": "rosette-entwurf", "version": 1,
        "eingaben": ["100", "10", "20", "75", "45", "15"]})");
    ASSERT_EQ(starte({"--entwurf", "leer.rosette", "--grundriss", "e.png"}).status, 0);
    ASSERT_EQ(starte({"--grundriss", "z.png", "100", "10", "20", "75", "45", "15"}).status, 0);
    EXPECT_EQ(datei("e.png"), datei("z.png"));
}

// The plan turned as sewn comes with the design: the picture shows ring 3 turned, the plain
// one comes back without the choice.
TEST_F(Entwurfsexport, DerGrundrissDrehtSichWieDerEntwurf) {
    legeAn("genaeht.rosette", QByteArray(entwurf).replace(R"("quer": true}})", R"("quer": true},
        "grundriss": {"wiegenaeht": true}})"));
    ASSERT_EQ(starte({"--entwurf", "genaeht.rosette", "--grundriss", "genaeht.svg"}).status, 0);
    ASSERT_EQ(starte({"--entwurf", "e.rosette", "--grundriss", "gezeichnet.svg"}).status, 0);
    EXPECT_NE(datei("genaeht.svg"), datei("gezeichnet.svg"));
    legeAn("leer.rosette", R"({"format": "rosette-entwurf", "version": 2,
        "eingaben": ["60", "03", "05", "15", "35", "35"], "grundriss": {"wiegenaeht": false}})");
    ASSERT_EQ(starte({"--entwurf", "leer.rosette", "--grundriss", "leer.svg"}).status, 0);
    ASSERT_EQ(starte(QStringList{"--grundriss", "z.svg"} + standard).status, 0);
    EXPECT_EQ(datei("leer.svg"), datei("z.svg"));
}

TEST_F(Entwurfsexport, EinUnlesbarerEntwurfSchreibtNichts) {
    // Each broken design differs from the good one in a single place. This one is still valid
    // JSON, but its second fabric, index 1 in the message, has no #rrggbb colour.
    legeAn("kaputt.rosette", QByteArray(entwurf).replace("#2980b9", "blau"));
    // Eleven rings are one more than allowed. The file can be read, and it is the check of the
    // inputs that refuses it.
    legeAn("ringe.rosette", QByteArray(entwurf).replace(R"("03")", R"("11")"));
    const struct {
        const char* datei;
        std::string meldung;
    } faelle[] = {
        {"fehlt.rosette",
         "Der Entwurf „fehlt.rosette“ lässt sich nicht öffnen: die Datei gibt es nicht.\n"},
        {"kaputt.rosette", "Der Entwurf „kaputt.rosette“ lässt sich nicht öffnen: "
                           "„stoffe[1].farbe“ ist „blau“, keine Farbe der Form #rrggbb.\n"},
        {"ringe.rosette",
         "Der Entwurf „ringe.rosette“ lässt sich nicht öffnen: unzulässige Anzahl Ringe.\n"},
    };
    // Taken after the broken designs were created, so the list holds them and e.rosette, and any
    // further file must come from the program.
    const QStringList vorher = dateien();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        // Three kinds of output are asked for at once, so a file written before the design was
        // checked would show up whichever kind it is.
        const Programmlauf lauf = starte({"--entwurf", fall.datei, "--bericht", "r.txt", "--pdf",
                                          "s.pdf", "--grundriss", "g.png"});
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.fehler.toStdString(), fall.meldung);
        EXPECT_EQ(dateien(), vorher);
    }
}

// A ring list naming a ring the rosette has not is refused whatever the call writes, and the
// message says where the list stands: on the command line or in the design, under which key.
TEST_F(Entwurfsexport, EineRinglisteWirdFuerJedeAusgabeGeprueft) {
    legeAn("vier.rosette",
           QByteArray(entwurf).replace(R"("quer": true)", R"("quer": true, "ringe": [1, 4])"));
    const std::string ausAufruf =
        "Die Ringliste „--ringe“ nennt Ring 4, die Rosette hat aber nur 3 Ringe.\n";
    const std::string ausEntwurf = "Die Ringliste „bogen.ringe“ im Entwurf „vier.rosette“ nennt "
                                   "Ring 4, die Rosette hat aber nur 3 Ringe.\n";
    const QStringList ausgaben[] = {{"--bericht", "r.txt"},     {"--pdf", "s.pdf"},
                                    {"--svg", "s.svg"},         {"--schablonenbild", "b.png"},
                                    {"--grundriss", "g.png"},   {"--modell3d", "m.obj"},
                                    {"--stoffbedarf", "b.csv"}, {"--zuschnittplan", "z.pdf"}};
    const QStringList vorher = dateien();
    for (const QStringList& ausgabe : ausgaben) {
        SCOPED_TRACE(ausgabe.join(' ').toStdString());
        const Programmlauf aufruf = starte(ausgabe + QStringList{"--ringe", "4"} + standard);
        EXPECT_EQ(aufruf.status, 2);
        EXPECT_EQ(aufruf.fehler.toStdString(), ausAufruf);
        const Programmlauf gespeichert = starte(ausgabe + QStringList{"--entwurf", "vier.rosette"});
        EXPECT_EQ(gespeichert.status, 2);
        EXPECT_EQ(gespeichert.fehler.toStdString(), ausEntwurf);
        EXPECT_EQ(dateien(), vorher);
    }
    // The call's list stands for the design's, and leading zeros count for nothing.
    for (const char* liste : {"3", "003", "0003"}) {
        SCOPED_TRACE(liste);
        const Programmlauf lauf =
            starte({"--entwurf", "vier.rosette", "--ringe", liste, "--pdf", "s.pdf"});
        EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    }
}

// A fabric name in characters no installed font has (here only Liberation Sans is installed)
// is drawn with a box for each of them; the file is written and the maker told which
// character it was, by its number, and truthfully that no font has it.
TEST_F(Entwurfsexport, UnbekannteZeichenImStoffnamenStehenAlsKaestchen) {
    const Schriftumgebung sans(liberation(QStringLiteral("Sans")));
    if (!sans.gueltig()) {
        GTEST_SKIP() << sans.fehlt().toStdString();
    }
    legeAn("fremd.rosette", QByteArray(entwurf).replace(R"("name": "Rot")",
                                                        R"("name": "Seide \u4e2d \ud83d\ude00")"));
    const Programmlauf lauf =
        starte({"--entwurf", "fremd.rosette", "--pdf", "s.pdf", "--zuschnittplan", "z.pdf"},
               sans.umgebung(ohneBildschirm()));
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QString meldungen = QString::fromUtf8(lauf.fehler);
    for (const char* datei : {"s.pdf", "z.pdf"}) {
        SCOPED_TRACE(datei);
        for (const char* zeichen : {"„中“ (U+4E2D)", "„😀“ (U+1F600)"}) {
            const QString hinweis = QStringLiteral("Hinweis: Keine installierte Schrift hat das "
                                                   "Zeichen %1; in „%2“ steht dafür „□“.\n")
                                        .arg(QString::fromUtf8(zeichen), QString::fromUtf8(datei));
            EXPECT_EQ(meldungen.count(hinweis), 1) << meldungen.toStdString();
        }
        EXPECT_FALSE(meldungen.contains(QStringLiteral("Abhilfe")));
        EXPECT_TRUE(seitentext(ordner.path(), datei, 1).contains(QStringLiteral("Seide □ □")))
            << seitentext(ordner.path(), datei, 1).toStdString();
    }
}

TEST_F(Entwurfsexport, EntwurfUndSechsZahlenSindEinFalscherAufruf) {
    const Programmlauf lauf =
        starte(QStringList{"--entwurf", "e.rosette", "--grundriss", "g.png"} + standard);
    EXPECT_EQ(lauf.status, 2);
    // Only the beginning is compared, so the message may be followed by further text.
    EXPECT_TRUE(lauf.fehler.startsWith("rosette-export: Mit --entwurf stehen die Eingaben im "
                                       "Entwurf, nicht im Aufruf (gegeben 6 Zahlen).\n"))
        << lauf.fehler.toStdString();
    EXPECT_EQ(dateien(), QStringList{"e.rosette"});
}

} // namespace
} // namespace rosette::test

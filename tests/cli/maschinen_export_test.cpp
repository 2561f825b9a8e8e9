// rosette-export's files for cutting machines and cutting rooms, run as the program.
#include "exportordner.h"
#include "stuetze/pdfseiten.h"

#include <QColor>
#include <QImage>
#include <QProcess>

#include <QString>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

// Runs rosette-export as a separate process in a temporary folder and checks its exit status, its
// error text and the files it leaves. The SVG and DXF outputs are searched as raw bytes, while
// PDFs are read back through pdfinfo and, for the projector, rendered with pdftoppm. The tests put
// their options in front of a shared list of rosette measurements, or use other measurements where
// page counts or refusals depend on size. A run's status is checked before its files, so a failed
// run shows up with its own error text.
const QStringList standard{"60", "03", "05", "15", "35", "35"};

using Maschinenexport = Exportordner;

// The first page's size as pdfinfo reads it: "595 x 842 pts (A4)".
QString seitengroesse(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    // If pdfinfo cannot be started or prints no size line, the result is an empty string, which
    // matches none of the expected sizes.
    p.waitForFinished();
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (zeile.startsWith(QStringLiteral("Page size:"))) {
            // The label "Page size:" is 10 characters long; trimming removes the padding that
            // pdfinfo puts after it.
            return zeile.mid(10).trimmed();
        }
    }
    return {};
}

TEST_F(Maschinenexport, PlotterUndDxfWerdenGeschrieben) {
    const Programmlauf lauf = starte(
        QStringList{"--schneideplotter", "p.svg", "--dxf", "t.dxf", "--matte", "12x24"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QByteArray svg = datei("p.svg");
    // The 24 in side of the mat becomes the height: 24 × 25.4 mm = 609.6 mm.
    EXPECT_TRUE(svg.contains("height=\"609.6mm\""));
    EXPECT_FALSE(svg.contains("<text"));
    EXPECT_TRUE(svg.contains("stroke=\"#ff0000\""));
    EXPECT_TRUE(svg.contains("stroke=\"#0000ff\""));
    const QByteArray dxf = datei("t.dxf");
    // DXF is a sequence of line pairs, a group code and its value, so the padding of the codes is
    // part of the match.
    EXPECT_TRUE(dxf.contains("  0\nSECTION\n  2\nHEADER\n"));
    EXPECT_TRUE(dxf.endsWith("  0\nEOF\n"));
    // One named piece for each of the three rings; the search stops before the ring number so that
    // it counts them all.
    EXPECT_EQ(dxf.count("Piece Name: Ring "), 3);
}

// One page of A4 or A3 each, as many as the papers need; the six papers of ring 1 of a small
// rosette fit one page, and A3 needs fewer pages than A4.
TEST_F(Maschinenexport, PapiereAufDenBlaetternDesPapiers) {
    const QStringList klein{"30", "3", "2", "5", "30", "30"};
    const Programmlauf a4 = starte(QStringList{"--papiere", "a4.pdf"} + klein);
    ASSERT_EQ(a4.status, 0) << a4.fehler.toStdString();
    const Programmlauf a3 = starte(QStringList{"--papiere", "a3.pdf", "--papier", "A3"} + klein);
    ASSERT_EQ(a3.status, 0) << a3.fehler.toStdString();
    // Same rosette as in the two runs above, restricted to its first ring.
    const Programmlauf ring1 = starte(QStringList{"--papiere", "r1.pdf", "--ringe", "1"} + klein);
    ASSERT_EQ(ring1.status, 0) << ring1.fehler.toStdString();
    EXPECT_EQ(seitenzahl(pfad("r1.pdf")), 1);
    // Compared with each other instead of with fixed counts, so a changed layout passes as long as
    // the larger sheet still saves pages.
    EXPECT_GT(seitenzahl(pfad("a4.pdf")), seitenzahl(pfad("a3.pdf")));
    EXPECT_GT(seitenzahl(pfad("a3.pdf")), 1);
    // The whole string is compared, so the page must be upright and close enough to the standard
    // size for pdfinfo to name it.
    EXPECT_EQ(seitengroesse(pfad("a4.pdf")), QStringLiteral("595 x 842 pts (A4)"));
    EXPECT_EQ(seitengroesse(pfad("a3.pdf")), QStringLiteral("842 x 1191 pts (A3)"));
}

// One page as large as the canvas (the defaults' three templates side by side and the test
// square below), black but for light lines.
TEST_F(Maschinenexport, ProjektorPdfEineSeiteSchwarz) {
    const Programmlauf lauf = starte(QStringList{"--projektor", "pr.pdf"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(seitenzahl(pfad("pr.pdf")), 1);
    const QStringList groesse = seitengroesse(pfad("pr.pdf")).split(' ');
    ASSERT_GE(groesse.size(), 3);
    // Points to centimetres: 72 points are one inch of 2.54 cm, so 60 cm is about 1701 points.
    EXPECT_GT(groesse[0].toDouble() / 72 * 2.54, 60); // wider than the rosette's diameter
    QProcess p;
    // With -singlefile, pdftoppm appends only .png to the given root, without a page number, hence
    // pr.png below. At 20 dpi, 60 cm is about 472 pixels, which keeps the pixel loop short.
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pfad("pr.pdf"), pfad("pr")});
    ASSERT_TRUE(p.waitForFinished());
    const QImage bild(pfad("pr.png"));
    // Waiting only shows that pdftoppm ended; a missing or unreadable picture is noticed here.
    ASSERT_FALSE(bild.isNull());
    // Lightness runs from 0 to 255; a pixel of exactly 128 still counts as dark.
    int hell = 0, dunkel = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            (bild.pixelColor(x, y).lightness() > 128 ? hell : dunkel) += 1;
        }
    }
    EXPECT_EQ(bild.pixelColor(0, 0), QColor(0, 0, 0));
    // Some lines must really be drawn, since an all-black page would satisfy the ratio below.
    EXPECT_GT(hell, 100);
    EXPECT_GT(dunkel, 10 * hell);
}

// A printer's correction keeps the paper and its page count, and changes the pages' content.
TEST_F(Maschinenexport, MassstabFuerPdfUndPapiere) {
    // Here the ring option follows the measurements, so options are accepted on both sides of
    // them.
    const QStringList klein{"30", "3", "2", "5", "30", "30", "--ringe", "1"};
    ASSERT_EQ(starte(QStringList{"--pdf", "ohne.pdf"} + klein).status, 0);
    // One run writes both PDFs with the same pair of factors, X first and then Y.
    const Programmlauf lauf = starte(
        QStringList{"--pdf", "mit.pdf", "--papiere", "h.pdf", "--massstab", "1.02,0.98"} + klein);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(seitengroesse(pfad("mit.pdf")), QStringLiteral("595 x 842 pts (A4)"));
    EXPECT_EQ(seitengroesse(pfad("h.pdf")), QStringLiteral("595 x 842 pts (A4)"));
    // The corrected PDF may take more pages than the plain one, but not fewer.
    EXPECT_GE(seitenzahl(pfad("mit.pdf")), seitenzahl(pfad("ohne.pdf")));
    EXPECT_NE(datei("mit.pdf"), datei("ohne.pdf"));
}

// The sheets of 200 8 10 40 30 40 on large paper, read back with pdfinfo: a roll of 36 in takes
// one page, A0 at most two, and every page has its paper's width.
TEST_F(Maschinenexport, SeitenJePapier) {
    struct Fall {
        const char* papier;
        int hoechstens;    // pages
        double breiteInPt; // the page's width
    };
    // Widths in points: 91.4 cm is the rounded form of 36 in, giving 36 × 72 = 2592; A0 is 841 mm
    // wide, about 2384.
    const Fall faelle[] = {
        {"rolle:91.4", 1, 36 * 72.0},
        {"A0", 2, 841 / 25.4 * 72},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.papier);
        const Programmlauf lauf =
            starte({"--pdf", "b.pdf", "--papier", f.papier, "200", "8", "10", "40", "30", "40"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        EXPECT_LE(seitenzahl(pfad("b.pdf")), f.hoechstens);
        // The upper limit alone would also accept a count of zero.
        EXPECT_GE(seitenzahl(pfad("b.pdf")), 1);
        const QStringList groesse = seitengroesse(pfad("b.pdf")).split(' ');
        // An empty size splits into a single empty entry, so this stops the test before a
        // meaningless width is compared.
        ASSERT_GE(groesse.size(), 3);
        EXPECT_NEAR(groesse[0].toDouble(), f.breiteInPt, 1);
    }
}

// Refused before anything is written, with the German reason and exit status 2.
TEST_F(Maschinenexport, FalscheEingabenSchreibenNichts) {
    struct Fall {
        QStringList argumente;
        // The start of the expected error text, not necessarily all of it.
        const char* meldung;
    };
    // Some calls fail on the option itself, such as a wrong ending or 1.3 exceeding the limit of
    // 1.2. Others fail only once the rosette's measurements are known, such as a piece 34.3 cm
    // wide against 29.2 cm of usable mat, or ring 4 of 3.
    const Fall faelle[] = {
        {QStringList{"--schneideplotter", "p.svg", "--matte", "a4"} + standard,
         "rosette-export: Unbekannte Schneidematte „a4“ (12x12, 12x24 oder stoff)."},
        {QStringList{"--schneideplotter", "p.png"} + standard,
         "rosette-export: Die Schneideplotter-Datei „p.png“ braucht die Endung .svg."},
        {QStringList{"--dxf", "t.svg"} + standard,
         "rosette-export: Die DXF-Datei „t.svg“ braucht die Endung .dxf."},
        {QStringList{"--schneideplotter", "p.svg", "--bericht", "r.txt", "200", "8", "10", "40",
                     "30", "40"},
         "„Ring 1“ passt auf keine Matte 12 × 12 in: das Teil ist mindestens 34,3 cm breit, "
         "nutzbar sind 29,2 cm."},
        {QStringList{"--papiere", "h.svg"} + standard,
         "rosette-export: Die Papiere für Handnähen „h.svg“ braucht die Endung .pdf."},
        {QStringList{"--papiere", "h.pdf", "200", "8", "10", "40", "30", "40"},
         "„Ring 1“ passt auf kein Blatt A4: das Papier ist mindestens 19,3 cm breit, "
         "bedruckbar sind 19 cm."},
        {QStringList{"--projektor", "pr.png"} + standard,
         "rosette-export: Das Projektor-PDF „pr.png“ braucht die Endung .pdf."},
        {QStringList{"--pdf", "s.pdf", "--massstab", "1.3,1"} + standard,
         "rosette-export: Der Maßstab „1.3,1“ liegt nicht zwischen 0,8 und 1,2."},
        {QStringList{"--pdf", "s.pdf", "--massstab", "gross"} + standard,
         "rosette-export: Der Maßstab „gross“ ist kein Faktor und kein Paar X,Y"},
        {QStringList{"--pdf", "s.pdf", "--papier", "B5"} + standard,
         "rosette-export: Unbekanntes Papierformat „B5“ (A4, A3, A2, A1, A0, Letter"},
        {QStringList{"--pdf", "s.pdf", "--papier", "5x50"} + standard,
         "rosette-export: Das Papier 5 × 50 cm ist zu klein (mindestens 10 × 10 cm)."},
        {QStringList{"--pdf", "s.pdf", "--papier", "600x70"} + standard,
         "rosette-export: Das Papier 600 × 70 cm ist zu groß (höchstens 500 cm je Seite)."},
        {QStringList{"--pdf", "s.pdf", "--papier", "rolle:61", "500", "3", "20", "75", "45", "45"},
         "Die Rolle 61 cm (24 in) ist zu schmal: „Ring 1“ ist mindestens "},
        {QStringList{"--dxf", "t.dxf", "--ringe", "4"} + standard,
         "Die Ringliste „--ringe“ nennt Ring 4, die Rosette hat aber nur 3 Ringe."},
    };
    // All cases share one folder, so a file left by one case also fails those after it.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Programmlauf lauf = starte(f.argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(QString::fromUtf8(lauf.fehler).startsWith(QString::fromUtf8(f.meldung)))
            << lauf.fehler.toStdString();
        // Hidden files count too, so a leftover temporary file would be noticed, as would the
        // report requested beside a cutting file that does not fit.
        EXPECT_TRUE(dateien().isEmpty()) << dateien().join(' ').toStdString();
    }
}

} // namespace
} // namespace rosette::test

// The program's outputs held against pictures of them kept from an earlier version, pixel for
// pixel: the picture of the plan view, and a tiled template sheet as Poppler renders the PDF.
// Both went through every layer (commands, drawing, replay, file) when they were taken, so a
// change anywhere on the way shows here. On a difference the actual picture is written beside
// the reference as <name>.ist.png.

#include "programmlauf.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

const QString referenzen = QStringLiteral(ROSETTE_REFERENZBILDER);

// Pixels left of `abX` are not compared.
void erwarteGleichesBild(const QString& ist, const QString& name, int abX = 0) {
    const QImage soll =
        QImage(referenzen + QLatin1Char('/') + name).convertToFormat(QImage::Format_RGB32);
    const QImage bild = QImage(ist).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(soll.isNull()) << name.toStdString();
    ASSERT_EQ(bild.size(), soll.size());
    int anders = 0;
    for (int y = 0; y < soll.height(); ++y) {
        for (int x = abX; x < soll.width(); ++x) {
            anders += bild.pixel(x, y) != soll.pixel(x, y) ? 1 : 0;
        }
    }
    if (anders > 0) {
        bild.save(referenzen + QLatin1Char('/') + QString(name).replace(".png", ".ist.png"));
    }
    EXPECT_EQ(anders, 0) << name.toStdString() << ": pixels that differ";
}

TEST(Referenzbild, GrundrissDesStandards) {
    QTemporaryDir ordner;
    const Programmlauf lauf =
        starteExport({"--grundriss", "g.png", "60", "03", "05", "15", "35", "35"}, ordner.path(),
                     ohneBildschirm());
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    erwarteGleichesBild(ordner.filePath("g.png"), QStringLiteral("grundriss_standard.png"));
}

// A design of version 1, every face of four rings coloured on its own, held in the plan's
// numbering of those days: the reference was taken by the program that wrote such files, so the
// colours read into the seam table's numbering must come out on the same faces. The legend at
// the left is left out: it now names the base apart ("Grund") instead of counting it as faces.
TEST(Referenzbild, EinEntwurfDerVersion1ZeigtSeineFarbenWieZuvor) {
    QTemporaryDir ordner;
    const Programmlauf lauf =
        starteExport({"--entwurf", referenzen + QStringLiteral("/version1_vier.rosette"),
                      "--grundriss", "g.png"},
                     ordner.path(), ohneBildschirm());
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    constexpr int rechtsDerLegende = 200;
    erwarteGleichesBild(ordner.filePath("g.png"), QStringLiteral("grundriss_version1_vier.png"),
                        rechtsDerLegende);
}

// Page B2 of the canvas of a falling face height, pieces of all three rings on it: sewing,
// cutting and fold lines, notches with their letters, an edge label, corner numbers, the
// shaded overlap strips with their numbered marks, the neighbours' names and the scissors,
// the grainline of a piece above running in, the heading with ruler, name and number, and
// the test square with the legend on blank paper.
TEST(Referenzbild, SeiteDerLeinwandBei150Dpi) {
    QTemporaryDir ordner;
    const Programmlauf lauf = starteExport({"--pdf", "s.pdf", "60", "3", "20", "3", "45", "45"},
                                           ordner.path(), ohneBildschirm());
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    QProcess poppler;
    poppler.setWorkingDirectory(ordner.path());
    poppler.start(QStringLiteral("pdftoppm"),
                  {"-r", "150", "-f", "5", "-l", "5", "-singlefile", "-png", "s.pdf", "seite"});
    ASSERT_TRUE(poppler.waitForFinished(60000) && poppler.exitCode() == 0);
    erwarteGleichesBild(ordner.filePath("seite.png"),
                        QStringLiteral("seite5_60_3_20_3_45_45_a4_150dpi.png"));
}

} // namespace
} // namespace rosette::test

/*
 * Prints templates through druckeSchablonen and checks the page taken from the printer's layout,
 * the true size on paper, and what is told and left on disk when printing fails. The Druck fixture
 * sets a QPrinter to write a PDF into a temporary folder. A Druckergebnis holds either the number
 * of sheets or a message: the successful print is compared with sheets the test lays out itself
 * for the same page, the failed ones with the expected message and, where an earlier file existed,
 * with its old bytes.
 */
#include "replay/bogen_drucken.h"
#include "seitenraster.h"

#include "bogen/bogen.h"
#include "stuetze/schreibgrenzen.h"
#include "stuetze/testgeometrie.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace rosette::test {
namespace {

// The message of a print that failed; none for one that printed its sheets.
std::optional<std::string> meldungVon(const Druckergebnis& ergebnis) {
    if (const auto* meldung = std::get_if<std::string>(&ergebnis)) {
        return *meldung;
    }
    return std::nullopt;
}

// Qt keeps a layout's margins in its own units and hands back millimetres converted.
constexpr double umrechnung = 1e-9;

// Compares the paper and the printable area inside it, in centimetres.
void erwarteSeite(const Seite& ist, const Seite& soll) {
    EXPECT_NEAR(ist.breite, soll.breite, umrechnung);
    EXPECT_NEAR(ist.hoehe, soll.hoehe, umrechnung);
    EXPECT_NEAR(ist.druckbereich.links, soll.druckbereich.links, umrechnung);
    EXPECT_NEAR(ist.druckbereich.oben, soll.druckbereich.oben, umrechnung);
    EXPECT_NEAR(ist.druckbereich.breite, soll.druckbereich.breite, umrechnung);
    EXPECT_NEAR(ist.druckbereich.hoehe, soll.druckbereich.hoehe, umrechnung);
}

// The layout starts with empty margins and gets the wanted ones only after the change of mode. In
// the other order setMargins would still hold them against the minimum, and the case with margins
// of 2 mm would not test what it says.
QPageLayout layout(QPageLayout::Orientation lage, QMarginsF rand, QMarginsF mindestens) {
    QPageLayout l(QPageSize(QPageSize::A4), lage, QMarginsF(), QPageLayout::Millimeter, mindestens);
    l.setMode(QPageLayout::FullPageMode); // so that margins below the minimum are kept
    l.setMargins(rand);
    return l;
}

TEST(SeiteDesDruckers, IsThePaperAndThePartInsideTheMarginsInCentimetres) {
    struct Fall {
        const char* name;
        QPageLayout layout;
        Seite soll;
    };
    // Margins are given as left, top, right, bottom in millimetres. In the first case the width is
    // 21.0 - 1.0 - 2.0 = 18.0 and the height 29.7 - 1.5 - 2.5 = 25.7. In the last, every margin of
    // 2 mm is raised to the printer's minimum on its side: 21.0 - 0.4 - 0.4 = 20.2 and 29.7 - 0.6
    // - 0.8 = 28.3.
    const Fall faelle[] = {
        {"portrait, margins of the dialog",
         layout(QPageLayout::Portrait, {10, 15, 20, 25}, {5, 5, 5, 5}),
         {21.0, 29.7, {1.0, 1.5, 18.0, 25.7}}},
        {"landscape",
         layout(QPageLayout::Landscape, {10, 10, 10, 10}, {3, 3, 3, 3}),
         {29.7, 21.0, {1.0, 1.0, 27.7, 19.0}}},
        {"margins below what the printer reaches",
         layout(QPageLayout::Portrait, {2, 2, 2, 2}, {4, 6, 4, 8}),
         {21.0, 29.7, {0.4, 0.6, 20.2, 28.3}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        erwarteSeite(seiteAusLayout(fall.layout), fall.soll);
    }
}

// A printer that writes a PDF stands in for a real one: the same QPrinter path, measurable.
class Druck : public ::testing::Test {
protected:
    void SetUp() override {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    }
    // Must stay declared before pdf, whose initialiser asks it for a path. Members are destroyed
    // in reverse order, so the printer is gone before the folder is deleted.
    QTemporaryDir ordner;
    QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
    QPrinter drucker{QPrinter::HighResolution};
    Dateisystemschreiber schreiber;
};

// The sheets are laid out inside the printer's margins but painted from the paper's corner, so
// the test square lands where the layout put it, at 5 cm.
TEST_F(Druck, PrintsEverySheetAtTrueSizeFromThePapersCorner) {
    constexpr double genauigkeit = 0.01; // 0.1 mm, as for the PDF
    constexpr double lage = 0.02;        // Qt gives the PDF page box in whole points
    constexpr int messDpi = 600;
    const std::vector<Blatt> soll =
        testgeometrie::bogen(Eingabedaten{}, {seiteDesDruckers(drucker), 0.75});
    // The fixture's 12 mm margin has reached the layout. If it were zero, painting from the
    // paper's corner and painting from the margin would look the same.
    ASSERT_DOUBLE_EQ(soll[0].seite.druckbereich.links, 1.2);
    const Druckergebnis gedruckt =
        druckeSchablonen(drucker, schreiber, berechneRosette(Eingabedaten{}), {0.75});
    ASSERT_TRUE(std::holds_alternative<std::size_t>(gedruckt));
    EXPECT_EQ(std::get<std::size_t>(gedruckt), soll.size()) << "the count tells what was printed";
    ASSERT_EQ(seitenzahl(pdf), static_cast<int>(soll.size()));
    const Linienzug* quadrat = nullptr;
    for (const Linienzug* l : testgeometrie::linien(soll[0], Blattebene::pruefquadrat)) {
        quadrat = l;
    }
    ASSERT_NE(quadrat, nullptr);
    const Blattpunkt o = quadrat->punkte[0];
    // The cut-out begins 1 cm left of and above the square's first corner and is 7 cm wide and
    // high, which leaves 1 cm around the 5 cm square. Pages count from 1 here, so page 1 is
    // soll[0].
    const auto raster = Seitenraster::rendere(pdf, 1, messDpi, Rechteck{o.x - 1, o.y - 1, 7, 7});
    ASSERT_TRUE(raster.has_value());
    std::vector<Gerade> kanten;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto g = raster->gerade(quadrat->punkte[i], quadrat->punkte[(i + 1) % 4], 0.25);
        ASSERT_TRUE(g.has_value()) << "side " << i + 1;
        kanten.push_back(*g);
    }
    std::vector<Blattpunkt> ecken;
    for (std::size_t i = 0; i < 4; ++i) {
        // Edge i runs from corner i to corner i + 1, so corner i is where edge i - 1 and edge i
        // cross. Adding 3 instead of subtracting 1 keeps the index unsigned: corner 0 takes edges
        // 3 and 0.
        ecken.push_back(schnittpunkt(kanten[(i + 3) % 4], kanten[i]));
        EXPECT_NEAR(ecken[i].x, quadrat->punkte[i].x, lage);
        EXPECT_NEAR(ecken[i].y, quadrat->punkte[i].y, lage);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // A shift of the whole page moves both ends of a side alike and drops out of its length,
        // so this limit can be tighter than the one for the position.
        EXPECT_NEAR(testgeometrie::abstand(ecken[i], ecken[(i + 1) % 4]), 5.0, genauigkeit);
    }
}

TEST_F(Druck, APageTooSmallIsRefusedWithTheLayoutsMessage) {
    drucker.setPageSize(QPageSize(QSizeF(80, 80), QPageSize::Millimeter));
    const Rosette rosette = berechneRosette(Eingabedaten{});
    // Laying out the same page directly gives the expected message, so the test demands the same
    // words from both ways without fixing the wording.
    const Bogenergebnis bogen = erstelleBogen(rosette, {seiteDesDruckers(drucker), 0.75});
    ASSERT_TRUE(std::holds_alternative<Bogenfehler>(bogen));
    EXPECT_EQ(druckeSchablonen(drucker, schreiber, rosette, {0.75}),
              Druckergebnis{std::get<Bogenfehler>(bogen).meldung});
    EXPECT_FALSE(QFile::exists(pdf)) << "nothing is printed";
}

TEST_F(Druck, APrinterThatCannotStartNamesItself) {
    const QString nirgends = ordner.filePath(QStringLiteral("fehlt/druck.pdf"));
    drucker.setOutputFileName(nirgends);
    EXPECT_EQ(
        druckeSchablonen(drucker, schreiber, berechneRosette(Eingabedaten{}), {0.75}),
        Druckergebnis{schreibfehlerMeldung(nirgends.toStdString(), "Der Ordner existiert nicht")});
}

// A missing file reads as empty and so differs from altesPdf.
QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and it leaves only this helper, not the calling
// test. Opening for writing empties an existing file; the content is on disk once datei is closed
// at the end.
void legeAn(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// Compared byte for byte and never opened as a PDF, so a single line is enough.
const QByteArray altesPdf = QByteArrayLiteral("%PDF-1.4 die Schablonen vom letzten Mal\n");

// Printing into a file on a disk that fills up: the earlier file stays whole and nothing else
// is left, and the failure is told, naming the file and the reason.
TEST_F(Druck, EinVollerDatentraegerLaesstDieAlteDateiStehen) {
    // The limits are in bytes: with 0 not even the first byte can be written, with 4096 and 12288
    // a start can be made before writing fails.
    for (const rlim_t grenze : {rlim_t{0}, rlim_t{4096}, rlim_t{12 * 1024}}) {
        SCOPED_TRACE(grenze);
        legeAn(pdf, altesPdf);
        std::optional<std::string> fehler;
        {
            // The inner block ends the life of voll before the checks and before the next pass,
            // where legeAn must be able to write again.
            const Dateigroessengrenze voll(grenze);
            fehler = meldungVon(
                druckeSchablonen(drucker, schreiber, berechneRosette(Eingabedaten{}), {0.75}));
        }
        ASSERT_TRUE(fehler.has_value());
        EXPECT_EQ(*fehler, schreibfehlerMeldung(pdf.toStdString(), "Die Datei wird zu groß"));
        EXPECT_EQ(inhalt(pdf), altesPdf);
        // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("druck.pdf")});
    }
}

// The same on a real disk of 64 KiB, filled to the last block beside the old file.
TEST_F(Druck, AufEinemVollenDatentraegerBleibtDieAlteDatei) {
    const std::filesystem::path platte = ordner.filePath(QStringLiteral("platte")).toStdString();
    const KleinerDatentraeger klein(platte, 64);
    if (!klein.bereit()) {
        GTEST_SKIP() << "nur der Superuser kann hier einen kleinen Datenträger (tmpfs) einhängen";
    }
    const QString ziel = QString::fromStdString((platte / "keep.pdf").string());
    // Has to come before the filling, which leaves no room for it.
    legeAn(ziel, altesPdf);
    {
        std::ofstream fuellung(platte / "fuellung", std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing after each block of 4096 bytes brings a full disk to light at once: the failed
        // flush marks the stream as bad, and the next write ends the loop. At most 16 such blocks
        // fit into 64 KiB.
        while (fuellung.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            fuellung.flush();
        }
    }
    drucker.setOutputFileName(ziel);
    const auto fehler =
        meldungVon(druckeSchablonen(drucker, schreiber, berechneRosette(Eingabedaten{}), {0.75}));
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(*fehler, schreibfehlerMeldung(ziel.toStdString(),
                                            "Kein Speicherplatz mehr auf dem Datenträger"));
    EXPECT_EQ(inhalt(ziel), altesPdf);
    // The filling is still there, so the space was not won by deleting it. The list is compared in
    // order, and QDir sorts by name.
    EXPECT_EQ(QDir(QString::fromStdString(platte.string())).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("fuellung"), QStringLiteral("keep.pdf")}));
}

} // namespace
} // namespace rosette::test

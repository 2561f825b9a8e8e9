/*
 * Saves the templates of the default rosette to a temporary folder and checks both the answer and
 * what is left on disk. The tests run once per format: pfad picks the suffix and ablage the save
 * function, so the same expectations hold for PDF and SVG. speichere reduces the answer to its
 * error message, and eintraege shows what the folder holds afterwards.
 */
#include "replay/schablonenausgabe.h"
#include "seitenraster.h"
#include "stuetze/testgeometrie.h"

#include "bogenwahl/seite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

enum class Format { pdf, svg };

// The PDF takes the sheet options as they are, the SVG only what zuschnittoptionen derives from
// them. Both start from the same default input, so results differ by format and options alone.
Ablageergebnis ablage(Format format, const std::string& pfad, const Bogenoptionen& optionen) {
    Dateisystemschreiber schreiber;
    return format == Format::pdf
               ? speichereSchablonenPdf(schreiber, pfad, berechneRosette(Eingabedaten{}), optionen)
               : speichereSchablonenSvg(schreiber, pfad, berechneRosette(Eingabedaten{}),
                                        zuschnittoptionen(optionen));
}

// The message of a failed save; none for one that wrote its file.
std::optional<std::string> speichere(Format format, const std::string& pfad,
                                     const Bogenoptionen& optionen = {}) {
    // The message is copied into the returned optional, because meldung points into e, which ends
    // with this call.
    const Ablageergebnis e = ablage(format, pfad, optionen);
    const auto* meldung = std::get_if<std::string>(&e);
    return meldung ? std::optional(*meldung) : std::nullopt;
}

class Schablonenausgabe : public ::testing::TestWithParam<Format> {
protected:
    std::string pfad(const char* name) const {
        return QDir(ordner.path()).filePath(QString::fromLatin1(name)).toStdString() +
               (GetParam() == Format::pdf ? ".pdf" : ".svg");
    }
    // Hidden entries are listed too, so that a leftover temporary file with a leading dot is
    // noticed.
    QStringList eintraege() const {
        return QDir(ordner.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Each test gets its own fixture and so its own empty folder, which is deleted with it. The
    // counts of entries below rely on that.
    QTemporaryDir ordner;
};

// The number of sheets it tells is the number of pages the file has.
TEST_P(Schablonenausgabe, WritesTheWholeFileAndNothingElse) {
    const std::string ziel = pfad("schablonen");
    const Ablageergebnis e = ablage(GetParam(), ziel, {});
    ASSERT_TRUE(std::holds_alternative<Schablonenablage>(e));
    EXPECT_EQ(eintraege(), QStringList{QString::fromStdString(ziel).section(QLatin1Char('/'), -1)});
    if (GetParam() == Format::pdf) {
        // The page count is checked twice: against the sheets computed from the geometry, and
        // below against the number reported to the caller.
        EXPECT_EQ(seitenzahl(QString::fromStdString(ziel)),
                  static_cast<int>(testgeometrie::bogen(Eingabedaten{}, {}).size()));
        EXPECT_EQ(static_cast<int>(std::get<Schablonenablage>(e).blaetter),
                  seitenzahl(QString::fromStdString(ziel)));
    } else {
        EXPECT_EQ(std::get<Schablonenablage>(e).blaetter, 1u);
    }
}

// Each failure is told in German with the file's name and the reason, and leaves no file.
TEST_P(Schablonenausgabe, AFileThatCannotBeWrittenNamesFileAndReasonAndLeavesNothing) {
    // A folder takes the very name the second case wants to write to, suffix included. The folder
    // "fehlt" of the first case is deliberately never made.
    QDir(ordner.path())
        .mkdir(QStringLiteral("besetzt") + (GetParam() == Format::pdf ? ".pdf" : ".svg"));
    struct Fall {
        std::string ziel;
        const char* grund;
    };
    const Fall faelle[] = {
        {pfad("fehlt/schablonen"), "Der Ordner existiert nicht"},
        {pfad("besetzt"), "Unter diesem Namen steht ein Ordner"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ziel);
        EXPECT_EQ(speichere(GetParam(), fall.ziel), schreibfehlerMeldung(fall.ziel, fall.grund));
        // The one entry allowed is the folder made above; a second one would come from the failed
        // save.
        EXPECT_EQ(eintraege().size(), 1)
            << "a half-written file was left: " << eintraege().join(QLatin1Char(' ')).toStdString();
    }
}

TEST_P(Schablonenausgabe, ASeamAllowanceOutOfRangeIsRefusedBeforeAnyFile) {
    // One value just below and one just above the range of 0 to 2 cm, so both limits are tested.
    for (double zugabe : {-0.25, 2.25}) {
        EXPECT_EQ(speichere(GetParam(), pfad("schablonen"), {seite(Papierformat::a4), zugabe}),
                  "Die Nahtzugabe muss zwischen 0 und 2 cm liegen.");
        EXPECT_TRUE(eintraege().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Formate, Schablonenausgabe, ::testing::Values(Format::pdf, Format::svg),
                         [](const ::testing::TestParamInfo<Format>& info) {
                             // The text becomes the end of the test's name, where GoogleTest
                             // accepts only letters, digits and underscores.
                             return info.param == Format::pdf ? "Pdf" : "Svg";
                         });

} // namespace
} // namespace rosette::test

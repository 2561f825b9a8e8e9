/*
 * Runs the template command with a recording window and a file writer that keeps its files in
 * memory, and checks the report, the drawing and the order of steps. An accepted input blanks the
 * status, makes the report folder if needed, writes and announces the report, and draws last; a
 * refused one clears the surface and writes nothing. Writer and window log into the same list,
 * which is what makes their order comparable. Folders are made on the real disk, so the tests that
 * use them tidy up after themselves.
 */
#include "rosette/schablonen_befehl.h"

#include "schablonen/bericht.h"
#include "schablonen/schablonen_zeichnung.h"
#include "zeichnung/aufzeichnung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace rosette {
namespace {

// The window as the command sees it, recording everything the user would see, in order.
class TestFenster : public Befehlsfenster {
public:
    Aufzeichnung flaeche{13};
    std::vector<std::string> ereignisse;

    Zeichenflaeche& zeichenflaeche() override { return flaeche; }
    void setzeStatus(std::string_view text) override {
        ereignisse.push_back("status:" + std::string(text));
    }
    // The number of operations on the surface at that moment is logged too: linien:0 tells that
    // the old drawing is already gone and the new one not yet begun.
    void zeigeMeldung(std::string_view text) override {
        ereignisse.push_back("meldung:" + std::string(text) +
                             " linien:" + std::to_string(flaeche.operationen().size()));
    }
    void zeigeAblehnung(const Eingabefehler& fehler) override {
        ereignisse.push_back("feld:" + std::to_string(fehler.feld));
        Befehlsfenster::zeigeAblehnung(fehler);
    }
    void dateiGeschrieben(const std::string& pfad) override {
        ereignisse.push_back("geschrieben:" + pfad);
    }
    void ordnerAngelegt(const std::string& pfad) override {
        ereignisse.push_back("angelegt:" + pfad);
    }
};

// Needs fenster set before the first write, as each attempt is logged there. A failing write is
// logged as well but stores nothing, so dateien holds successful writes only.
class TestSchreiber : public Dateischreiber {
public:
    std::map<std::string, std::string> dateien;
    TestFenster* fenster = nullptr;
    bool scheitert = false;

    std::optional<Schreibfehler> schreibe(const std::string& pfad,
                                          std::string_view inhalt) override {
        fenster->ereignisse.push_back("schreibe:" + pfad);
        if (scheitert) {
            return Schreibfehler{"kaputt"};
        }
        dateien[pfad] = std::string(inhalt);
        return std::nullopt;
    }
};

struct Befehl : ::testing::Test {
    TestFenster fenster;
    TestSchreiber schreiber;
    void SetUp() override { schreiber.fenster = &fenster; }
    // Without a place for the report, the path is the bare rotor.txt and no folder is made.
    void klick(const Feldtexte& t, const Berichtsort& ort = {}) {
        schablonenBefehl(rosetteAus(t), fenster, schreiber, ort);
    }
};

TEST_F(Befehl, WritesTheReportThenAnnouncesItThenDraws) {
    // Bold is switched on beforehand so that the last check means something: the command must
    // leave the surface in normal type.
    fenster.flaeche.setzeFett(true);
    klick(standardFeldtexte());
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"status: ", "schreibe:rotor.txt",
                                        "status:Ergebnis in der Datei Rotor.txt",
                                        "geschrieben:rotor.txt"}));
    EXPECT_EQ(schreiber.dateien.at("rotor.txt"), erstelleBericht(berechneRosette(Eingabedaten{})));

    // Same line height as the window's surface, so that the two recordings can be compared
    // operation by operation.
    Aufzeichnung erwartet(13);
    zeichneSchablonen(erwartet, berechneSchablonen(Eingabedaten{}, ringteilung(Eingabedaten{})));
    EXPECT_EQ(fenster.flaeche.operationen(), erwartet.operationen());
    EXPECT_FALSE(fenster.flaeche.fett());
}

// Unlike the plan command, this one empties the surface on a refusal and leaves the status alone.
// The surface is cleared before the message appears, hence linien:0 although a drawing was there.
TEST_F(Befehl, ARefusalClearsTheSurfaceAndTouchesNoFile) {
    klick(standardFeldtexte());
    Feldtexte t = standardFeldtexte();
    t[0] = "10";
    fenster.ereignisse.clear();
    klick(t);
    EXPECT_EQ(
        fenster.ereignisse,
        (std::vector<std::string>{"feld:0", "meldung:unzulässiger Wert für Durchmesser linien:0"}));
    EXPECT_TRUE(fenster.flaeche.operationen().empty());
}

TEST_F(Befehl, AFailedWriteIsToldAndNotAnnouncedButTheTemplatesAreDrawn) {
    schreiber.scheitert = true;
    klick(standardFeldtexte());
    EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"status: ", "schreibe:rotor.txt",
                                                            "meldung:kaputt linien:0"}));
    // The message saw 0 operations and 39 are there at the end, so drawing goes on after the user
    // has been told.
    EXPECT_EQ(fenster.flaeche.operationen().size(), 21u + 18u);
}

TEST_F(Befehl, RunningTwiceGivesTheSameFileAndDrawing) {
    klick(standardFeldtexte());
    const std::string erst = schreiber.dateien.at("rotor.txt");
    const auto zeichnung = fenster.flaeche.operationen();
    klick(standardFeldtexte());
    EXPECT_EQ(schreiber.dateien.at("rotor.txt"), erst);
    // Still the same operations, not twice as many: each run starts from an empty surface.
    EXPECT_EQ(fenster.flaeche.operationen(), zeichnung);
}

// Each field's refusal names that field, so the window can put the cursor there.
TEST_F(Befehl, ARefusalNamesItsField) {
    const char* const falsch[] = {"10", "2", "0", "80", "50", "10"};
    for (std::size_t feld = 0; feld < 6; ++feld) {
        SCOPED_TRACE(feld);
        // Fresh defaults on every pass, so that exactly one field is wrong and an earlier field
        // cannot claim the refusal.
        Feldtexte t = standardFeldtexte();
        t[feld] = falsch[feld];
        fenster.ereignisse.clear();
        klick(t);
        // front() on an empty list is undefined, so the test has to stop here if nothing was
        // logged.
        ASSERT_FALSE(fenster.ereignisse.empty());
        EXPECT_EQ(fenster.ereignisse.front(), "feld:" + std::to_string(feld));
    }
}

TEST_F(Befehl, AReportFolderOfItsOwnIsMadeOnceAndTheReportWrittenIntoIt) {
    const Berichtsort ort{::testing::TempDir() + "befehl_ordner/Dokumente/Rotor"};
    // A folder left by an interrupted run would suppress the angelegt entry expected below.
    std::filesystem::remove_all(::testing::TempDir() + "befehl_ordner");
    klick(standardFeldtexte(), ort);
    const std::string pfad = ort.ordner + "/rotor.txt";
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"status: ", "angelegt:" + ort.ordner, "schreibe:" + pfad,
                                        "status:Ergebnis in der Datei Rotor.txt",
                                        "geschrieben:" + pfad}));
    // The folder is real even though the report itself exists only in the writer's map.
    EXPECT_TRUE(std::filesystem::is_directory(ort.ordner));
    EXPECT_EQ(schreiber.dateien.count(pfad), 1u);

    fenster.ereignisse.clear();
    klick(standardFeldtexte(), ort);
    // Entry 1 follows the blanked status, the place where angelegt stood on the first run.
    EXPECT_EQ(fenster.ereignisse.at(1), "schreibe:" + pfad) << "made only the first time";
    std::filesystem::remove_all(::testing::TempDir() + "befehl_ordner");
}

// A file where the folder should be: the message names the folder and the reason, nothing is
// written, and the templates are drawn all the same.
TEST_F(Befehl, AFolderThatCannotBeMadeIsToldAndNothingIsWritten) {
    const std::string datei = ::testing::TempDir() + "befehl_ordner_datei";
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the command tries to make a folder beneath it.
    std::ofstream(datei) << "kein Ordner";
    klick(standardFeldtexte(), Berichtsort{datei + "/Rotor"});
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"status: ", "meldung:Der Ordner „" + datei +
                                                        "/Rotor“ konnte nicht angelegt werden: "
                                                        "Ein Teil des Pfades ist kein Ordner. "
                                                        "linien:0"}));
    EXPECT_TRUE(schreiber.dateien.empty());
    EXPECT_EQ(fenster.flaeche.operationen().size(), 21u + 18u);
    std::filesystem::remove(datei);
}

TEST(Berichtspfad, JoinsFolderAndNameOnce) {
    // An empty folder adds no slash, which would otherwise point the report at the root directory;
    // a folder that already ends in a slash does not get a second one.
    EXPECT_EQ(berichtspfad({}), "rotor.txt");
    EXPECT_EQ(berichtspfad({"/home/anna/Dokumente/Rotor"}), "/home/anna/Dokumente/Rotor/rotor.txt");
    EXPECT_EQ(berichtspfad({"/home/anna/Rotor/"}), "/home/anna/Rotor/rotor.txt");
}

} // namespace
} // namespace rosette

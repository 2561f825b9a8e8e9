#include "rosette/schablonen_befehl.h"

#include "output/aufzeichnung.h"
#include "templates/bericht.h"
#include "templates/schablonen_zeichnung.h"

#include <gtest/gtest.h>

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
    void zeigeMeldung(std::string_view text) override {
        ereignisse.push_back("meldung:" + std::string(text) +
                             " linien:" + std::to_string(flaeche.operationen().size()));
    }
};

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
    void klick(const Feldtexte& t) { schablonenBefehl(rosetteAus(t), fenster, schreiber); }
};

TEST_F(Befehl, WritesTheReportThenAnnouncesItThenDraws) {
    fenster.flaeche.setzeFett(true);
    klick(standardFeldtexte());
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"status: ", "schreibe:rotor.txt",
                                        "status:Ergebnis in der Datei Rotor.txt"}));
    EXPECT_EQ(schreiber.dateien.at("rotor.txt"), erstelleBericht(berechneRosette(Eingabedaten{})));

    Aufzeichnung erwartet(13);
    zeichneSchablonen(erwartet, berechneSchablonen(Eingabedaten{}, ringteilung(Eingabedaten{})));
    EXPECT_EQ(fenster.flaeche.operationen(), erwartet.operationen());
    EXPECT_FALSE(fenster.flaeche.fett());
}

TEST_F(Befehl, ARefusalClearsTheSurfaceAndTouchesNoFile) {
    klick(standardFeldtexte());
    Feldtexte t = standardFeldtexte();
    t[0] = "10";
    fenster.ereignisse.clear();
    klick(t);
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"meldung:unzulässiger Wert für Durchmesser linien:0"}));
    EXPECT_TRUE(fenster.flaeche.operationen().empty());
}

TEST_F(Befehl, AFailedWriteIsToldAndNotAnnouncedButTheTemplatesAreDrawn) {
    schreiber.scheitert = true;
    klick(standardFeldtexte());
    EXPECT_EQ(fenster.ereignisse, (std::vector<std::string>{"status: ", "schreibe:rotor.txt",
                                                            "meldung:kaputt linien:0"}));
    EXPECT_EQ(fenster.flaeche.operationen().size(), 21u + 18u);
}

TEST_F(Befehl, RunningTwiceGivesTheSameFileAndDrawing) {
    klick(standardFeldtexte());
    const std::string erst = schreiber.dateien.at("rotor.txt");
    const auto zeichnung = fenster.flaeche.operationen();
    klick(standardFeldtexte());
    EXPECT_EQ(schreiber.dateien.at("rotor.txt"), erst);
    EXPECT_EQ(fenster.flaeche.operationen(), zeichnung);
}

} // namespace
} // namespace rosette

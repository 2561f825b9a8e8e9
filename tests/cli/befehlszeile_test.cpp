#include "cli/befehlszeile.h"

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

const std::vector<std::string> sechs{"60", "03", "05", "15", "35", "35"};

std::vector<std::string> mit(std::vector<std::string> vorne,
                             const std::vector<std::string>& hinten = sechs) {
    vorne.insert(vorne.end(), hinten.begin(), hinten.end());
    return vorne;
}

Exportauftrag auftrag(const std::vector<std::string>& argumente) {
    const Befehlszeile zeile = leseBefehlszeile(argumente);
    if (const auto* fehler = std::get_if<Aufruffehler>(&zeile)) {
        ADD_FAILURE() << fehler->meldung;
    }
    return std::holds_alternative<Exportauftrag>(zeile) ? std::get<Exportauftrag>(zeile)
                                                        : Exportauftrag{};
}

TEST(Befehlszeile, OptionenMitWertDahinterOderNachGleichheitszeichen) {
    const Exportauftrag a = auftrag(mit({"--bericht", "r.txt", "--pdf=s.pdf", "--svg", "s.svg",
                                         "--schablonenbild=b.png", "--grundriss", "g.SVG"}));
    EXPECT_EQ(a.bericht, "r.txt");
    EXPECT_EQ(a.pdf, "s.pdf");
    EXPECT_EQ(a.svg, "s.svg");
    EXPECT_EQ(a.schablonenbild, "b.png");
    EXPECT_EQ(a.grundriss, "g.SVG");
    EXPECT_EQ(a.felder, standardFeldtexte());
}

TEST(Befehlszeile, ZahlenUndOptionenGemischt) {
    const Exportauftrag a =
        auftrag({"60", "03", "--bericht", "r.txt", "05", "15", "--quer", "35", "35"});
    EXPECT_EQ(a.felder, standardFeldtexte());
    EXPECT_EQ(a.ausrichtung, Ausrichtung::querformat);
}

TEST(Befehlszeile, PapierNahtzugabeUndDoppelteGroesse) {
    const Exportauftrag a =
        auftrag(mit({"--pdf", "s.pdf", "--papier", "letter", "--nahtzugabe", "1,5", "--doppelt"}));
    EXPECT_EQ(a.papier, Papierformat::usLetter);
    EXPECT_EQ(a.nahtzugabe, 1.5);
    EXPECT_TRUE(a.doppelt);
    EXPECT_EQ(auftrag(mit({"--pdf", "s.pdf", "--papier=A3"})).papier, Papierformat::a3);
    EXPECT_EQ(auftrag(mit({"--pdf", "s.pdf"})).papier, Papierformat::a4);
    EXPECT_FALSE(auftrag(mit({"--pdf", "s.pdf"})).nahtzugabe);
}

// A file name is taken as it stands, even one that begins with a minus sign.
TEST(Befehlszeile, DateinameDarfMitMinusBeginnen) {
    EXPECT_EQ(auftrag(mit({"--bericht", "-r.txt"})).bericht, "-r.txt");
    EXPECT_EQ(auftrag(mit({"--bericht", "--"})).bericht, "--");
}

TEST(Befehlszeile, NachDoppelstrichNurNochZahlen) {
    const Exportauftrag a =
        auftrag({"--bericht", "r.txt", "--", "-60", "--3", "5", "15", "35", "-"});
    const Feldtexte erwartet{"-60", "--3", "5", "15", "35", "-"};
    EXPECT_EQ(a.felder, erwartet);
}

TEST(Befehlszeile, HilfeGehtAllemVor) {
    for (const auto& argumente : {std::vector<std::string>{"--help"}, mit({"-h", "--bericht"}),
                                  std::vector<std::string>{"--farbe", "--help"}}) {
        EXPECT_TRUE(std::holds_alternative<Hilfewunsch>(leseBefehlszeile(argumente)));
    }
    // After "--" it is a number, and a wrong one.
    EXPECT_TRUE(std::holds_alternative<Aufruffehler>(
        leseBefehlszeile({"--bericht", "r.txt", "--", "--help"})));
}

TEST(Befehlszeile, SchalterNehmenKeinenWert) {
    const Befehlszeile zeile = leseBefehlszeile(mit({"--bericht", "r.txt", "--quer=ja"}));
    ASSERT_TRUE(std::holds_alternative<Aufruffehler>(zeile));
    EXPECT_EQ(std::get<Aufruffehler>(zeile).meldung, "Die Option „--quer“ nimmt keinen Wert");
}

} // namespace
} // namespace rosette::test

/*
 * Checks how the arguments of rosette-export become one of three results: an export order, a usage
 * fault with its message, or a request for help. Most tests append the six default numbers to a
 * few options and then ask one helper for the order or another for the fault's message. Messages
 * are mostly compared in full, so their wording here and in the parser has to change together. One
 * group works in a temporary folder with real files and links, because whether two outputs are the
 * same file depends on the file system.
 */
#include "cli/befehlszeile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace rosette::test {
namespace {

// The same texts as standardFeldtexte(), leading zeros included. The order keeps the numbers as
// typed, so "3" for "03" would break the comparisons with it.
const std::vector<std::string> sechs{"60", "03", "05", "15", "35", "35"};

// Puts the numbers behind the options. An option still waiting for its value at the end of the
// first list would therefore take "60" as that value and leave only five numbers.
std::vector<std::string> mit(std::vector<std::string> vorne,
                             const std::vector<std::string>& hinten = sechs) {
    vorne.insert(vorne.end(), hinten.begin(), hinten.end());
    return vorne;
}

// For calls that should succeed. A fault is recorded with its message, and an empty order is
// returned instead of an exception, so the caller's remaining comparisons still run.
Exportauftrag auftrag(const std::vector<std::string>& argumente) {
    const Befehlszeile zeile = leseBefehlszeile(argumente);
    if (const auto* fehler = std::get_if<Aufruffehler>(&zeile)) {
        ADD_FAILURE() << fehler->meldung;
    }
    return std::holds_alternative<Exportauftrag>(zeile) ? std::get<Exportauftrag>(zeile)
                                                        : Exportauftrag{};
}

// For calls that should fail. A call without a fault yields the fixed text "(kein Fehler)", which
// lets one table hold permitted and refused calls and compare them the same way.
std::string aufruffehler(const std::vector<std::string>& argumente) {
    const Befehlszeile zeile = leseBefehlszeile(argumente);
    const auto* fehler = std::get_if<Aufruffehler>(&zeile);
    return fehler != nullptr ? fehler->meldung : "(kein Fehler)";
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
    // Options may stand between the numbers. Each takes its own value along, "r.txt" here, and the
    // numbers keep their order.
    const Exportauftrag a =
        auftrag({"60", "03", "--bericht", "r.txt", "05", "15", "--quer", "35", "35"});
    EXPECT_EQ(a.felder, standardFeldtexte());
    EXPECT_EQ(a.ausrichtung, Ausrichtung::querformat);
}

TEST(Befehlszeile, PapierNahtzugabeUndDoppelteGroesse) {
    const Exportauftrag a =
        auftrag(mit({"--pdf", "s.pdf", "--papier", "letter", "--nahtzugabe", "1,5", "--doppelt"}));
    EXPECT_EQ(a.papier, Papierangabe{Papierformat::usLetter});
    // "1,5" was typed with a comma; a decimal point is accepted as well.
    EXPECT_EQ(a.nahtzugabe, 1.5);
    EXPECT_TRUE(a.doppelt);
    EXPECT_EQ(auftrag(mit({"--pdf", "s.pdf", "--papier=A3"})).papier,
              Papierangabe{Papierformat::a3});
    // Not given, they are left to the design or the sheets' defaults.
    EXPECT_FALSE(auftrag(mit({"--pdf", "s.pdf"})).papier);
    EXPECT_FALSE(auftrag(mit({"--pdf", "s.pdf"})).ausrichtung);
    EXPECT_FALSE(auftrag(mit({"--pdf", "s.pdf"})).nahtzugabe);
}

TEST(Befehlszeile, EinEntwurfStattDerSechsZahlen) {
    const Exportauftrag a = auftrag({"--entwurf", "stern.rosette", "--grundriss", "g.png"});
    EXPECT_EQ(a.entwurf, "stern.rosette");
    EXPECT_EQ(a.grundriss, "g.png");
    // Behind the equals sign a name may begin with a minus sign without being taken for an option.
    EXPECT_EQ(auftrag({"--pdf=s.pdf", "--entwurf=-e.rosette", "--quer"}).entwurf, "-e.rosette");
    EXPECT_FALSE(auftrag(mit({"--pdf", "s.pdf"})).entwurf);
}

TEST(Befehlszeile, EinEntwurfMitZahlenIstEinFalscherAufruf) {
    // The message counts the numbers given, with the singular for one. The last case shows that
    // the design, though only read, takes part in the comparison of file names: writing the PDF to
    // it would destroy the input. The second spelling is added in brackets only where it differs
    // from the first.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {mit({"--entwurf", "e.rosette", "--pdf", "s.pdf"}),
         "Mit --entwurf stehen die Eingaben im Entwurf, nicht im Aufruf (gegeben 6 Zahlen)"},
        {{"--entwurf", "e.rosette", "--pdf", "s.pdf", "60"},
         "Mit --entwurf stehen die Eingaben im Entwurf, nicht im Aufruf (gegeben 1 Zahl)"},
        {{"--entwurf", "e.rosette"},
         "Keine Ausgabe gewählt (--bericht, --pdf, --svg, --schablonenbild, --grundriss, "
         "--modell3d, --stoffbedarf, --zuschnittplan, --schneideplotter, --dxf, "
         "--papiere, --projektor, --fenster)"},
        {{"--entwurf", "", "--pdf", "s.pdf"}, "Die Option „--entwurf“ nennt keinen Dateinamen"},
        {{"--entwurf"}, "Der Option „--entwurf“ fehlt ihr Wert"},
        {{"--entwurf", "e.rosette", "--pdf", "./e.rosette"},
         "Die Optionen „--entwurf“ und „--pdf“ nennen dieselbe Datei „e.rosette“ (auch als "
         "„./e.rosette“)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        EXPECT_EQ(aufruffehler(fall.argumente), fall.meldung);
    }
}

// A file name is taken as it stands, even one that begins with a minus sign.
// The model file needs its ending, from which the material file's name is made; that file is
// an output too, and no other may name it.
TEST(Befehlszeile, DasModellUndSeineMaterialdatei) {
    EXPECT_EQ(auftrag(mit({"--modell3d", "r.obj"})).modell3d, "r.obj");
    EXPECT_EQ(auftrag(mit({"--modell3d=R.OBJ"})).modell3d, "R.OBJ");
    EXPECT_EQ(auftrag({"--entwurf", "e.rosette", "--modell3d", "r.obj"}).modell3d, "r.obj");
    // A bare ".obj" or ".glb" is refused, as nothing is left for the name once the ending is taken
    // off. From "r.obj" comes "r.mtl", and from "./r.obj" comes "./r.mtl", which is why the clash
    // with a design "r.mtl" mentions that spelling. The options appear in a fixed order and not in
    // that of the call: "--bericht" is named first although "--modell3d" was given first.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {mit({"--modell3d", "r.stl"}), "Das 3D-Modell „r.stl“ braucht die Endung .obj oder .glb"},
        {mit({"--modell3d", ".obj"}), "Das 3D-Modell „.obj“ braucht die Endung .obj oder .glb"},
        {mit({"--modell3d", ".glb"}), "Das 3D-Modell „.glb“ braucht die Endung .obj oder .glb"},
        {mit({"--modell3d", "r.obj", "--bericht", "r.mtl"}),
         "Die Optionen „--bericht“ und „--modell3d“ nennen dieselbe Datei „r.mtl“"},
        {mit({"--modell3d", "r.obj", "--svg", "r.obj"}),
         "Die Optionen „--svg“ und „--modell3d“ nennen dieselbe Datei „r.obj“"},
        {{"--entwurf", "r.mtl", "--modell3d", "./r.obj"},
         "Die Optionen „--entwurf“ und „--modell3d“ nennen dieselbe Datei „r.mtl“ (auch als "
         "„./r.mtl“)"},
        {{"--modell3d"}, "Der Option „--modell3d“ fehlt ihr Wert"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        EXPECT_EQ(aufruffehler(fall.argumente), fall.meldung);
    }
}

TEST(Befehlszeile, DateinameDarfMitMinusBeginnen) {
    EXPECT_EQ(auftrag(mit({"--bericht", "-r.txt"})).bericht, "-r.txt");
    // Where a value is due, "--" is that value and does not end the options.
    EXPECT_EQ(auftrag(mit({"--bericht", "--"})).bericht, "--");
}

TEST(Befehlszeile, NachDoppelstrichNurNochZahlen) {
    // The order takes these texts unchanged, even "--3" and a lone "-"; reading the command line
    // does not check whether they are numbers.
    const Exportauftrag a =
        auftrag({"--bericht", "r.txt", "--", "-60", "--3", "5", "15", "35", "-"});
    const Feldtexte erwartet{"-60", "--3", "5", "15", "35", "-"};
    EXPECT_EQ(a.felder, erwartet);
}

TEST(Befehlszeile, HilfeGehtAllemVor) {
    // Each of the last two calls is also wrong in itself: in one, "--bericht" swallows "60" and
    // leaves five numbers, in the other an unknown option stands before the request. Help has to
    // win over both faults and wherever it stands.
    for (const auto& argumente : {std::vector<std::string>{"--help"}, mit({"-h", "--bericht"}),
                                  std::vector<std::string>{"--farbe", "--help"}}) {
        EXPECT_TRUE(std::holds_alternative<Hilfewunsch>(leseBefehlszeile(argumente)));
    }
    // After "--" it is a number, and a wrong one.
    EXPECT_TRUE(std::holds_alternative<Aufruffehler>(
        leseBefehlszeile({"--bericht", "r.txt", "--", "--help"})));
}

TEST(Befehlszeile, SchalterNehmenKeinenWert) {
    // A value on a switch is refused and not ignored: otherwise "--quer=nein" would turn the sheet
    // just as "--quer" does.
    const Befehlszeile zeile = leseBefehlszeile(mit({"--bericht", "r.txt", "--quer=ja"}));
    ASSERT_TRUE(std::holds_alternative<Aufruffehler>(zeile));
    EXPECT_EQ(std::get<Aufruffehler>(zeile).meldung, "Die Option „--quer“ nimmt keinen Wert");
}

// Given twice, an option would keep only its last value, and the first file would silently not
// be written: refused, however the two are spelt.
TEST(Befehlszeile, EineOptionMitWertZweimalIstEinFalscherAufruf) {
    const std::vector<std::string> faelle[] = {
        {"--pdf", "a.pdf", "--pdf", "b.pdf"},
        {"--pdf=a.pdf", "--pdf", "b.pdf"},
        {"--bericht", "r.txt", "--bericht=r.txt"},
        {"--modell3d", "a.obj", "--pdf", "s.pdf", "--modell3d", "b.obj"},
        {"--nahtzugabe", "1", "--nahtzugabe", "0.5", "--pdf", "s.pdf"},
        {"--ringe", "1", "--ringe", "2", "--pdf", "s.pdf"},
        {"--papier", "A4", "--papier=A3", "--pdf", "s.pdf"},
        {"--stoffbreite", "140", "--stoffbedarf", "s.txt", "--stoffbreite", "110"},
    };
    for (const auto& fall : faelle) {
        // Cuts the option's name out of the first argument: "--pdf=a.pdf" gives "--pdf". Without
        // an equals sign find() returns npos, and substr() then keeps the whole text.
        const std::string name = fall[0].substr(0, fall[0].find('='));
        SCOPED_TRACE(name);
        EXPECT_EQ(aufruffehler(mit(fall)), "Die Option „" + name + "“ ist mehr als einmal gegeben");
    }
    // Switches may stand twice: they mean the same either way.
    EXPECT_TRUE(auftrag(mit({"--quer", "--pdf", "s.pdf", "--quer"})).ausrichtung.has_value());
}

TEST(Befehlszeile, EinLeererDateinameIstEinFalscherAufruf) {
    for (const char* option : {"--bericht", "--pdf", "--svg", "--schablonenbild", "--grundriss"}) {
        SCOPED_TRACE(option);
        const std::string meldung =
            std::string("Die Option „") + option + "“ nennt keinen Dateinamen";
        EXPECT_EQ(aufruffehler(mit({option, ""})), meldung);
        // With the equals sign the value is present but empty, which is a different fault from a
        // missing value; both spellings must give the same message.
        EXPECT_EQ(aufruffehler(mit({std::string(option) + "="})), meldung);
    }
}

// The allowance is checked as it is read, whether or not sheets are written.
TEST(Befehlszeile, FadenlaufKnickkanteOderUnterkante) {
    // Not given stays distinguishable from the fold line being chosen, so that a design's own
    // setting is not overridden.
    EXPECT_EQ(auftrag(mit({"--pdf", "s.pdf"})).fadenlauf, std::nullopt)
        << "the design's or the fold";
    EXPECT_EQ(auftrag(mit({"--pdf", "s.pdf", "--fadenlauf", "unterkante"})).fadenlauf,
              Fadenlauf::unterkante);
    // The value is accepted with a capital letter too.
    EXPECT_EQ(auftrag(mit({"--svg=s.svg", "--fadenlauf=Knickkante"})).fadenlauf,
              Fadenlauf::knickkante);
    const Befehlszeile falsch = leseBefehlszeile(mit({"--pdf", "s.pdf", "--fadenlauf", "quer"}));
    ASSERT_TRUE(std::holds_alternative<Aufruffehler>(falsch));
    EXPECT_EQ(std::get<Aufruffehler>(falsch).meldung,
              "Unbekannter Fadenlauf \xE2\x80\x9Equer\xE2\x80\x9C (knickkante oder unterkante)");
    const Befehlszeile ohneWert = leseBefehlszeile({"--pdf", "s.pdf", "--fadenlauf"});
    ASSERT_TRUE(std::holds_alternative<Aufruffehler>(ohneWert));
    EXPECT_NE(hilfetext().find("--fadenlauf knickkante|unterkante"), std::string::npos);
}

TEST(Befehlszeile, NahtzugabeNurZwischenNullUndZwei) {
    struct Fall {
        const char* wert;
        bool zulaessig;
    };
    // "-0" is numerically 0 and therefore permitted. "2.0001" and "-0.01" lie just outside the two
    // limits, and the number of 22 digits has to end in the same message as any other value that
    // is too large.
    const Fall faelle[] = {{"0", true},       {"2", true},      {"0,75", true},
                           {"-0", true},      {"-1", false},    {"99", false},
                           {"2.0001", false}, {"-0.01", false}, {"1000000000000000000000", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        const std::string meldung =
            aufruffehler(mit({"--bericht", "r.txt", "--nahtzugabe", fall.wert}));
        // The message repeats the value as it was typed, so "99" does not come back as "99,0" or
        // in another notation.
        EXPECT_EQ(meldung, fall.zulaessig ? "(kein Fehler)"
                                          : std::string("Die Nahtzugabe „") + fall.wert +
                                                "“ liegt nicht zwischen 0 und 2 cm");
    }
}

// The fabric requirement and the cutting layout are outputs of their own, with the width, the
// shrinkage and the free turns as their options.
TEST(Befehlszeile, StoffbedarfUndZuschnittplan) {
    const Exportauftrag a =
        auftrag(mit({"--stoffbedarf", "s.csv", "--zuschnittplan=z.SVG", "--stoffbreite", "140,5",
                     "--einlaufzugabe=3", "--ohne-fadenlauf"}));
    EXPECT_EQ(a.stoffbedarf, "s.csv");
    EXPECT_EQ(a.zuschnittplan, "z.SVG");
    EXPECT_EQ(a.stoffbreite, 140.5);
    EXPECT_EQ(a.einlaufzugabe, 3);
    EXPECT_TRUE(a.ohneFadenlauf);
    // Without their options the width and the shrinkage stay empty and are not filled with a
    // default here, so whoever uses the order can tell "not given" from a chosen value.
    const Exportauftrag b = auftrag(mit({"--zuschnittplan", "z.pdf"}));
    EXPECT_EQ(b.stoffbedarf, std::nullopt);
    EXPECT_EQ(b.stoffbreite, std::nullopt);
    EXPECT_EQ(b.einlaufzugabe, std::nullopt);
    EXPECT_FALSE(b.ohneFadenlauf);
    EXPECT_NE(hilfetext().find("--stoffbreite BREITE"), std::string::npos);
    // in inches where the call counts in them, wherever --einheit stands
    EXPECT_DOUBLE_EQ(
        *auftrag(mit({"--stoffbedarf", "s.txt", "--stoffbreite", "44", "--einheit", "zoll"}))
             .stoffbreite,
        44 * 2.54);
    EXPECT_DOUBLE_EQ(
        *auftrag(mit({"--stoffbedarf", "s.txt", "--einheit=zoll", "--stoffbreite=60"})).stoffbreite,
        60 * 2.54);
}

TEST(Befehlszeile, StoffbreiteUndEinlaufzugabeInIhrenGrenzen) {
    // In inches the limits are the whole numbers that fit within 20 to 300 cm: 8 in are 20.32 cm
    // and 118 in are 299.72 cm. 7.5 in (19.05 cm) and 120 in (304.8 cm) fall outside, and the
    // message then names the limits in inches. Read as centimetres, the 8 would be refused and the
    // 120 accepted, so these cases also show that the unit is applied before the check.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"--stoffbreite", "20"}, "(kein Fehler)"},
        {{"--stoffbreite", "300"}, "(kein Fehler)"},
        {{"--stoffbreite", "19,99"}, "Die Stoffbreite „19,99“ liegt nicht zwischen 20 und 300 cm"},
        {{"--stoffbreite", "300.5"}, "Die Stoffbreite „300.5“ liegt nicht zwischen 20 und 300 cm"},
        {{"--stoffbreite", "breit"}, "Die Stoffbreite „breit“ ist keine Zahl"},
        {{"--einheit", "zoll", "--stoffbreite", "8"}, "(kein Fehler)"},
        {{"--stoffbreite", "118", "--einheit", "zoll"}, "(kein Fehler)"},
        {{"--stoffbreite", "110", "--einheit", "zoll"}, "(kein Fehler)"},
        {{"--stoffbreite", "120", "--einheit", "zoll"},
         "Die Stoffbreite „120“ liegt nicht zwischen 8 und 118 in"},
        {{"--einheit", "zoll", "--stoffbreite", "7,5"},
         "Die Stoffbreite „7,5“ liegt nicht zwischen 8 und 118 in"},
        {{"--einlaufzugabe", "0"}, "(kein Fehler)"},
        {{"--einlaufzugabe", "20"}, "(kein Fehler)"},
        {{"--einlaufzugabe", "-1"}, "Die Einlaufzugabe „-1“ liegt nicht zwischen 0 und 20 %"},
        {{"--einlaufzugabe", "21"}, "Die Einlaufzugabe „21“ liegt nicht zwischen 0 und 20 %"},
        {{"--ohne-fadenlauf=ja"}, "Die Option „--ohne-fadenlauf“ nimmt keinen Wert"},
        {{"--stoffbreite"}, "Der Option „--stoffbreite“ fehlt ihr Wert"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        std::vector<std::string> argumente{"--stoffbedarf", "s.txt"};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        // With the numbers behind it, "--stoffbreite" would take "60" as its value, a permitted
        // width, and the call would fail for having five numbers and not for the missing value.
        if (f.argumente.back() != "--stoffbreite") {
            argumente.insert(argumente.end(), sechs.begin(), sechs.end());
        }
        EXPECT_EQ(aufruffehler(argumente), f.meldung);
    }
}

TEST(Befehlszeile, DerZuschnittplanIstEinPdfOderEinSvg) {
    // The ending counts in capitals as well.
    EXPECT_EQ(aufruffehler(mit({"--zuschnittplan", "plan.PDF"})), "(kein Fehler)");
    EXPECT_EQ(aufruffehler(mit({"--zuschnittplan", "plan.png"})),
              "Der Zuschnittplan „plan.png“ braucht die Endung .pdf oder .svg");
    EXPECT_EQ(aufruffehler(mit({"--stoffbedarf", "s.svg", "--zuschnittplan", "./s.svg"})),
              "Die Optionen „--stoffbedarf“ und „--zuschnittplan“ nennen dieselbe Datei „s.svg“ "
              "(auch als „./s.svg“)");
}

// A folder of the test's own as the working folder, with a file, a link to it, a hard link,
// and a link to a folder.
class Zielordner : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        vorher_ = fs::current_path();
        // The process number keeps test programs that run at the same time out of each other's
        // folders. Numbers are used again, so a folder left by an aborted run is removed first.
        ordner_ = fs::temp_directory_path() / ("rosette-ziele-" + std::to_string(::getpid()));
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "echt");
        // From here on relative names refer to the new folder, both for the files made below and
        // for the names in the test's calls. The working folder belongs to the whole process,
        // hence the way back in TearDown().
        fs::current_path(ordner_);
        // The unnamed stream is closed at the end of this statement, so the file exists before the
        // hard link is made, which needs an existing target.
        std::ofstream("da.txt") << "da";
        fs::create_symlink("da.txt", "verweis.txt");
        fs::create_hard_link("da.txt", "hart.txt");
        fs::create_directory_symlink("echt", "ordnerverweis");
    }
    void TearDown() override {
        // The working folder is changed back before the removal: otherwise the process would be
        // left standing in a deleted folder, and later tests would resolve relative names there.
        std::filesystem::current_path(vorher_);
        std::filesystem::remove_all(ordner_);
    }
    std::string absolut(const std::string& name) const { return (ordner_ / name).string(); }

private:
    // Working folder before the test, to which TearDown() returns.
    std::filesystem::path vorher_;
    std::filesystem::path ordner_;
};

TEST_F(Zielordner, ZweiAusgabenInEineDateiInJederSchreibweise) {
    struct Fall {
        std::string erste, zweite;
        bool dieselbe;
    };
    // "x.txt" does not exist, so its spellings can be matched only by their paths, with links in
    // the folder part resolved: "ordnerverweis/x.txt" is "echt/x.txt". "da.txt" does exist, and
    // "hart.txt" shows why paths are not enough: a hard link is a second name of equal standing,
    // recognisable only by the file behind it. "X.txt" counts as another file, as names are
    // case-sensitive here, and "da.txt.bak" merely begins like "da.txt".
    const Fall faelle[] = {
        {"x.txt", "x.txt", true},          {"x.txt", "./x.txt", true},
        {"x.txt", absolut("x.txt"), true}, {"x.txt", "echt/../x.txt", true},
        {"x.txt", ".//x.txt", true},       {"echt/x.txt", "ordnerverweis/x.txt", true},
        {"da.txt", "verweis.txt", true},   {"da.txt", "hart.txt", true},
        {"x.txt", "y.txt", false},         {"x.txt", "X.txt", false},
        {"x.txt", "echt/x.txt", false},    {"da.txt", "da.txt.bak", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.erste + " / " + fall.zweite);
        const std::string meldung =
            aufruffehler(mit({"--bericht", fall.erste, "--svg", fall.zweite}));
        // Only the beginning is compared, since the message goes on with the second spelling where
        // the two differ.
        EXPECT_EQ(meldung.starts_with("Die Optionen „--bericht“ und „--svg“ nennen dieselbe "
                                      "Datei „" +
                                      fall.erste + "“"),
                  fall.dieselbe)
            << meldung;
        if (!fall.dieselbe) {
            // A missing clash message alone would also fit a call refused for another reason;
            // different files have to pass without a fault.
            EXPECT_EQ(meldung, "(kein Fehler)");
        }
    }
}

// A name with a line break, or bytes that are no UTF-8, cannot break the message apart.
TEST(Befehlszeile, MeldungenZitierenWasSieNennen) {
    // The line break comes out as a backslash and an "n", two visible characters, so the message
    // stays on one line. The byte FF, which occurs nowhere in UTF-8, is written as its hexadecimal
    // value in the next case.
    EXPECT_EQ(aufruffehler(mit({"--farbe\nrot"})), "Unbekannte Option „--farbe\\nrot“");
    EXPECT_EQ(aufruffehler(mit({"--farbe\n\xFF"})), "Unbekannte Option „--farbe\\n\\xFF“");
    // File names are quoted in the same way as options.
    EXPECT_EQ(aufruffehler(mit({"--grundriss", "g\n.jpg"})),
              "Das Bild „g\\n.jpg“ braucht die Endung .png oder .svg");
}

} // namespace
} // namespace rosette::test

namespace rosette::test {
namespace {

// --sprache chooses the language of the help and the hint below a fault; it is found also in
// a call that is wrong otherwise, but not after "--", where everything is a number.
TEST(Befehlszeile, SpracheDerHilfeUndDerHinweise) {
    EXPECT_EQ(auftrag(mit({"--bericht", "r.txt", "--sprache", "en"})).sprache, Sprache::englisch);
    EXPECT_EQ(auftrag(mit({"--bericht", "r.txt", "--sprache=de"})).sprache, Sprache::deutsch);
    // Without the option no language is recorded; the texts fall back to German only where they
    // are made, as hilfetext() without an argument shows below.
    EXPECT_EQ(auftrag(mit({"--bericht", "r.txt"})).sprache, std::nullopt);
    // The literal is split before "fr" because a hexadecimal escape takes in every hex digit that
    // follows: unsplit, the "f" would become part of \x9E.
    EXPECT_EQ(aufruffehler(mit({"--bericht", "r.txt", "--sprache", "fr"})),
              "Unbekannte Sprache \xE2\x80\x9E"
              "fr\xE2\x80\x9C (de oder en)");
    // The language is looked up apart from the reading of the call, so an unknown option in front
    // of it does not hide it. The hint about that very fault can then appear in the language asked
    // for.
    EXPECT_EQ(spracheDerBefehlszeile({"--unsinn", "--sprache", "en"}), Sprache::englisch);
    EXPECT_EQ(spracheDerBefehlszeile({"--", "--sprache", "en"}), std::nullopt);
    // rfind() with start position 0 can match only at the very beginning, so a result of 0 means
    // that the text begins with these words.
    EXPECT_EQ(hilfetext(Sprache::englisch).rfind("Usage: rosette-export", 0), 0u);
    EXPECT_EQ(hilfetext().rfind("Aufruf: rosette-export", 0), 0u);
    const Aufruffehler fehler{"Unbekannte Option \xE2\x80\x9E--x\xE2\x80\x9C"};
    // Only the hint in the second line is translated, along with its quotation marks; the fault's
    // own message stays as the parser worded it.
    EXPECT_EQ(aufrufhinweis(fehler, Sprache::englisch),
              "rosette-export: Unbekannte Option \xE2\x80\x9E--x\xE2\x80\x9C.\n"
              "\xE2\x80\x9Crosette-export --help\xE2\x80\x9D shows the usage.\n");
    EXPECT_EQ(aufrufhinweis(fehler),
              "rosette-export: Unbekannte Option \xE2\x80\x9E--x\xE2\x80\x9C.\n"
              "\xE2\x80\x9Erosette-export --help\xE2\x80\x9C zeigt den Aufruf.\n");
}

} // namespace
} // namespace rosette::test

/*
 * Reads and writes designs as JSON text and checks both directions: what a file may leave out,
 * what comes back unchanged, and the exact message for each refusal. Most tests change one place
 * of the sample text with mit, or add an entry with mitKopf, and pass the bytes to entwurfAus
 * through gelesen or meldung. Round trips go through entwurfstext and back. The fixture at the end
 * uses leseEntwurf on real paths, where the kind and size of the file are judged before its
 * content. Positions in the expected messages are tied to the layout of the sample.
 */
#include "entwurfsdatei/entwurfsdatei.h"

#include "entwurf/farbvarianten.h"
#include "entwurf/fuellen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

// The example of the format's description, with its palette written out.
const char* const beispiel = R"({"format": "rosette-entwurf", "version": 1,
 "eingaben": ["60", "03", "05", "15", "35", "35"],
 "stoffe": [{"name": "Stoff 1", "farbe": "#c0392b"}, {"name": "Stoff 2", "farbe": "#2980b9"},
            {"name": "Leinen", "farbe": "#F5E6C8"}, {"name": "Stoff 4", "farbe": "#27ae60"}],
 "faerbung": {"1": {"tangential": [0], "radial": [1]}, "2": {"tangential": [2, 3], "radial": [null]}},
 "bogen": {"nahtzugabe": 0.75, "papier": "A4", "quer": false}}
)";

// For texts that should be accepted. A refusal is recorded as a failure with its message, and an
// empty design is returned so that the test can go on; the fatal ASSERT macros cannot be used here
// because the function returns a value.
Entwurf gelesen(const QByteArray& text) {
    Entwurfsergebnis e = entwurfAus(text, "t.rosette");
    if (const auto* f = std::get_if<Lesefehler>(&e)) {
        ADD_FAILURE() << f->meldung;
        return {};
    }
    return std::get<Entwurf>(e);
}

// For texts that should be refused. An accepted text gives the word "angenommen", so a comparison
// with the expected message fails and shows what happened.
std::string meldung(const QByteArray& text) {
    Entwurfsergebnis e = entwurfAus(text, "t.rosette");
    const auto* f = std::get_if<Lesefehler>(&e);
    return f ? f->meldung : "angenommen";
}

// The reason alone, as the message gives it after the file's name.
std::string meldungOhneVorn(const QByteArray& text) {
    // Strips the fixed opening where the message has it; a message that begins otherwise comes
    // back whole, so the difference stays visible.
    const std::string m = meldung(text);
    const std::string vorn = "Der Entwurf „t.rosette“ lässt sich nicht öffnen: ";
    return m.rfind(vorn, 0) == 0 ? m.substr(vorn.size()) : m;
}

// Ring 2's radial list [null] colours nothing, so the expected colouring has no radial entry for
// that ring.
TEST(Entwurfsdatei, DasBeispielWirdGelesen) {
    const Entwurf e = gelesen(beispiel);
    // The inputs are kept as the texts typed, so the leading zero of "03" must still be there.
    EXPECT_EQ(e.eingaben, (Feldtexte{"60", "03", "05", "15", "35", "35"}));
    ASSERT_EQ(e.stoffe.size(), 4u);
    // The file spells the colour in capitals, #F5E6C8, and names no width, which is read as no
    // value rather than 0.
    EXPECT_EQ(e.stoffe[2], (Stoff{"Leinen", {0xf5, 0xe6, 0xc8}, std::nullopt}));
    // Version 1 held the plan's numbering: ring 2's tangential faces [2, 3] there are its
    // drawn faces 2, 4, … 12 (after the radial edges 1, 3, … 11) in fabric 2. Ring 2's seam
    // segment 1 is drawn segment 11, so those are seam segments 4, 6, … 2: [3, 2].
    EXPECT_EQ(e.faerbung, (Faerbung{{1, {{tang, {0}}, {rad, {1}}}}, {2, {{tang, {3, 2}}}}}));
    // The sample writes out 0.75, A4 and not landscape, which are the same values a design has
    // without any sheet entry.
    EXPECT_EQ(e.bogen, Bogenwahl{});
}

// Some editors put a byte order mark before UTF-8; such a design was always read, and still is.
TEST(Entwurfsdatei, EineByteOrderMarkDavorWirdUebergangen) {
    EXPECT_EQ(gelesen(QByteArray("\xEF\xBB\xBF") + beispiel), gelesen(beispiel));
    // The column is counted without the mark: the brace is 1, the name with its quotes 2 to 9, the
    // colon 10, the blank 11, so the number starts at 12.
    EXPECT_EQ(meldung(QByteArray("\xEF\xBB\xBF{\"format\": 01}")),
              "Der Entwurf „t.rosette“ lässt sich nicht öffnen: die Datei ist kein JSON: die Zahl "
              "„01“ beginnt mit einer Null, die JSON nicht zulässt (Zeile 1, Spalte 12).");
}

TEST(Entwurfsdatei, NurKopfUndEingabenSindPflicht) {
    const Entwurf e = gelesen(
        R"({"format": "rosette-entwurf", "version": 1, "eingaben": ["100", "10", "20", "75", "45", "15"]})");
    EXPECT_EQ(e.eingaben[1], "10");
    // A missing palette is read as an empty one; the fabrics a new Entwurf starts with are not
    // filled in.
    EXPECT_TRUE(e.stoffe.empty());
    EXPECT_TRUE(e.faerbung.empty());
    EXPECT_EQ(e.bogen, Bogenwahl{});
}

TEST(Entwurfsdatei, EinGespeicherterEntwurfKommtGleichZurueck) {
    Entwurf e;
    // The blank in front and the decimal comma must both survive, since the field texts are stored
    // and not the numbers they stand for.
    e.eingaben = {" 100,5", "10", "20", "75", "45", "15"};
    // Quotes, umlauts and a tab test the escaping both ways. The tab is allowed in a name, while a
    // line break or other control characters are refused further down.
    e.stoffe.push_back({"Blau \"dunkel\" – äöü ß\tmit Tab", {1, 2, 3}, 142.5});
    // Ring 10 is accepted on reading only because the inputs ask for ten rings, and fabric 12 only
    // because the palette has at least thirteen entries with the one just added.
    e.faerbung = gefuellt({}, {10, 7, tang}, Fuellbereich::flaeche, 12);
    e.faerbung = gefuellt(e.faerbung, {3, 1, rad}, Fuellbereich::jedeDritte, 0);
    e.faerbung = gefuellt(e.faerbung, {1, 1, rad}, Fuellbereich::ganzerRing, 5);
    e.bogen = {Papierformat::usLetter, Ausrichtung::querformat, 1.25};
    const std::string text = entwurfstext(e);
    EXPECT_EQ(gelesen(QByteArray::fromStdString(text)), e);
    EXPECT_NE(text.find("\"format\": \"rosette-entwurf\""), std::string::npos);
    EXPECT_NE(text.find("\"papier\": \"Letter\""), std::string::npos);
    EXPECT_NE(text.find("ring"), 0u);
}

// Every paper, a roll and a size of one's own too, is written by its name and read back.
TEST(Entwurfsdatei, JedesPapierKommtGleichZurueck) {
    for (const Papierformat p : papierformate) {
        SCOPED_TRACE(papiername(p));
        Entwurf e;
        e.bogen.papier = p;
        // A size of one's own has no fixed name, so it needs width and height here and is written
        // as both numbers with an x between them, 42.5x300.
        if (p == Papierformat::eigenes) {
            e.bogen.eigenesPapier = {42.5, 300};
        }
        const std::string text = entwurfstext(e);
        EXPECT_EQ(gelesen(QByteArray::fromStdString(text)), e);
        const std::string name =
            p == Papierformat::eigenes ? std::string("42.5x300") : std::string(papiername(p));
        EXPECT_NE(text.find("\"papier\": \"" + name + "\""), std::string::npos) << text;
    }
    // 5 cm lies below the 10 cm a side must have at least, so the size is refused although its
    // form is right.
    const QByteArray klein(R"({"format": "rosette-entwurf", "version": 1, )"
                           R"("eingaben": ["60", "03", "05", "15", "35", "35"], )"
                           R"("bogen": {"papier": "5x70"}})");
    EXPECT_NE(meldung(klein).find("„bogen.papier“ ist „5x70“"), std::string::npos)
        << meldung(klein);
}

TEST(Entwurfsdatei, DieFaerbungWirdKurzGeschrieben) {
    Entwurf e;
    // Twelve times fabric 3 on the twelve segments of ring 2 shrinks to the single entry 3, and a
    // list holding only null vanishes together with its name.
    e.faerbung = {{2, {{tang, Stoffliste(12, 3)}, {rad, {std::nullopt}}}}};
    const std::string text = entwurfstext(e);
    EXPECT_EQ(gelesen(QByteArray::fromStdString(text)).faerbung, (Faerbung{{2, {{tang, {3}}}}}));
    EXPECT_EQ(text.find("radial"), std::string::npos);
}

// Swaps a piece of the sample for another; replace changes each place where the piece occurs, so
// it has to be chosen long enough to be unique. The check makes a case fail if the sample no
// longer contains the piece, instead of testing the unchanged text.
QByteArray mit(const char* ersetzt, const char* durch) {
    QByteArray text(beispiel);
    EXPECT_TRUE(text.contains(ersetzt)) << ersetzt;
    return text.replace(ersetzt, durch);
}

// A file of only the header and the inputs, and one entry more.
QByteArray mitKopf(const char* eintrag) {
    return QByteArray(R"({"format": "rosette-entwurf", "version": 1, )"
                      R"("eingaben": ["60", "03", "05", "15", "35", "35"], )") +
           eintrag + "}";
}

// A file of version 2 holds the seam table's numbering and is read as it stands; written, a
// design says version 2.
TEST(Entwurfsdatei, Version2HaeltDieNahtnummern) {
    // The same lists as in version 1, where ring 2's [2, 3] came out as [3, 2]; here they must
    // stay as written.
    const Entwurf e = gelesen(mit(R"("version": 1)", R"("version": 2)"));
    EXPECT_EQ(e.faerbung, (Faerbung{{1, {{tang, {0}}, {rad, {1}}}}, {2, {{tang, {2, 3}}}}}));
    EXPECT_NE(entwurfstext(e).find("\"version\": 2"), std::string::npos);
}

// Worked by hand for ring 3 of version 1 (seam segment 1 is drawn segment 15): the drawn
// radial face 15 and the tangential face after the radial edge 14, which is drawn face 15 of
// its template, are seam segment 1; the drawn base after edge 18 is seam segment 5's.
TEST(Entwurfsdatei, Version1WirdInNahtnummernGelesen) {
    Stoffliste radial(18);
    // The lists count from 0, so index 14 is drawn segment 15, and in the same way 13 below is
    // edge 14 and 17 is edge 18.
    radial[14] = 0;
    Stoffliste tangential(18);
    tangential[13] = 1;
    Stoffliste grund(18);
    grund[17] = 2;
    const Faerbung alt{{3, {{rad, radial}, {tang, tangential}, {Flaechenart::grund, grund}}}};
    const Faerbung neu = normalisiert(ausVersion1(alt));
    EXPECT_EQ(stoffBei(neu, {3, 1, rad}), Stoffwahl{0});
    EXPECT_EQ(stoffBei(neu, {3, 1, tang}), Stoffwahl{1});
    EXPECT_EQ(stoffBei(neu, {3, 5, Flaechenart::grund}), Stoffwahl{2});
    // Counts over all 54 faces of the ring, so that a fabric placed correctly but also copied to a
    // second face would be noticed.
    int gefaerbt = 0;
    for (int j = 1; j <= 18; ++j) {
        for (const Flaechenart art : {tang, rad, Flaechenart::grund}) {
            gefaerbt += stoffBei(neu, {3, j, art}).has_value();
        }
    }
    EXPECT_EQ(gefaerbt, 3);
}

// Every refusal names the file and says what is wrong, so that the maker can mend it.
// The grainline is kept with the sheet choices; a file without it takes the fold.
TEST(Entwurfsdatei, DerFadenlaufGehoertZurBogenwahl) {
    EXPECT_EQ(gelesen(beispiel).bogen.fadenlauf, Fadenlauf::knickkante);
    // The piece replaced includes the brace that closes "bogen", so the new entry lands inside
    // that object; the brace of the whole file stays behind it.
    EXPECT_EQ(gelesen(mit("false}", R"(false, "fadenlauf": "unterkante"})")).bogen.fadenlauf,
              Fadenlauf::unterkante);
}

// The rings to print and the unit are sheet choices too, written only where chosen, so that a
// file of every ring in centimetres reads and writes as before.
TEST(Entwurfsdatei, RingeUndEinheitGehoerenZurBogenwahl) {
    const Entwurf e = gelesen(mit("false}", R"(false, "ringe": [1, 3], "einheit": "zoll"})"));
    EXPECT_EQ(e.bogen.ringe, (Ringauswahl{{1, 3}}));
    EXPECT_EQ(e.bogen.einheit, Masseinheit::zoll);
    EXPECT_EQ(gelesen(QByteArray::fromStdString(entwurfstext(e))), e);
    // Without the entry the choice is the default one, which stands for every ring.
    EXPECT_EQ(gelesen(beispiel).bogen.ringe, Ringauswahl{});
    EXPECT_EQ(gelesen(beispiel).bogen.einheit, Masseinheit::zentimeter);
    const std::string ohne = entwurfstext(Entwurf{});
    EXPECT_EQ(ohne.find("ringe"), std::string::npos);
    EXPECT_EQ(ohne.find("einheit"), std::string::npos);
}

// How the plan shows the rings is kept with the design, and written only where the rings are
// turned as sewn, so that a file with the plan as specified reads and writes as before.
TEST(Entwurfsdatei, DerGrundrissWieGenaehtGehoertZumEntwurf) {
    // Here both closing braces are replaced, so "grundriss" becomes an entry of the design itself,
    // beside "bogen" and not inside it.
    const Entwurf e = gelesen(mit("false}}", R"(false}, "grundriss": {"wiegenaeht": true}})"));
    EXPECT_TRUE(e.ansicht.wieGenaeht);
    EXPECT_EQ(gelesen(QByteArray::fromStdString(entwurfstext(e))), e);
    // An empty object is accepted and means the same as leaving the entry out.
    EXPECT_FALSE(gelesen(mit("false}}", R"(false}, "grundriss": {}})")).ansicht.wieGenaeht);
    EXPECT_FALSE(gelesen(beispiel).ansicht.wieGenaeht);
    EXPECT_EQ(entwurfstext(Entwurf{}).find("grundriss"), std::string::npos);
}

// A fabric's width is kept where the maker gave one, the edges of the range included, and left
// out of the file where not.
// Three colourways, the second current: every one comes back with its name and its colouring,
// the file says version 3, and the current one's colouring is the file's "faerbung", which a
// program before colourways reads as the design's one colouring.
TEST(Entwurfsdatei, DreiFarbvariantenKommenGleichZurueck) {
    Entwurf e;
    e.faerbung = gefuellt({}, {1, 2, tang}, Fuellbereich::ringsum, 0);
    // Each new colourway becomes the current one, so after the next two calls "Winter" is current
    // until mitVariante goes back to index 1.
    e = mitNeuerVariante(e, "Herbst – „warm“",
                         gefuellt({}, {3, 1, rad}, Fuellbereich::jedeDritte, 4));
    e = mitNeuerVariante(e, "Winter", gefuellt({}, {2, 5, tang}, Fuellbereich::ganzerRing, 7));
    e = mitVariante(e, 1);
    const std::string text = entwurfstext(e);
    const Entwurf zurueck = gelesen(QByteArray::fromStdString(text));
    EXPECT_EQ(zurueck, e);
    ASSERT_EQ(farbvarianten(zurueck).size(), 3u);
    EXPECT_EQ(farbvarianten(zurueck)[2].name, "Winter");
    EXPECT_EQ(farbvarianten(zurueck)[2].faerbung, farbvarianten(e)[2].faerbung);
    // The current colouring is compared with a fresh one, so that a mistake made equally in
    // writing and in switching would not go unseen.
    EXPECT_EQ(zurueck.faerbung, gefuellt({}, {3, 1, rad}, Fuellbereich::jedeDritte, 4));
    EXPECT_NE(text.find("\"version\": 3"), std::string::npos);
    // Counted from 0, so 1 is the second colourway, "Herbst".
    EXPECT_NE(text.find("\"farbvariante\": 1"), std::string::npos);
    // One colourway left keeps its name; under the first name it is written as version 2.
    const Entwurf einzeln = ohneVariante(ohneVariante(e, 2), 0);
    // "Winter" was removed before the first colourway, so the indices 2 and 0 both still fitted
    // when they were used. What remains has a name of its own, which has to come back from the
    // file.
    EXPECT_EQ(gelesen(QByteArray::fromStdString(entwurfstext(einzeln))), einzeln);
    EXPECT_EQ(farbvarianten(einzeln).at(0).name, "Herbst – „warm“");
    // With the first name there is nothing left to record beside the colouring, so the list
    // becomes empty and the text equals that of colourway 1 taken out as a plain design.
    const Entwurf erste = mitVariantenname(einzeln, 0, ersteVariante);
    EXPECT_TRUE(erste.varianten.empty());
    EXPECT_EQ(entwurfstext(erste), entwurfstext(alsVariante(e, 1)));
    EXPECT_NE(entwurfstext(erste).find("\"version\": 2"), std::string::npos);
}

TEST(Entwurfsdatei, FalscheFarbvariantenWerdenMitGrundAbgelehnt) {
    const std::string vorn = "Der Entwurf „t.rosette“ lässt sich nicht öffnen: ";
    // Builds a file with three rings and a single fabric, so fabric 0 is the one valid number. The
    // entries passed in come last and therefore must not end in a comma.
    const auto datei = [](int version, const char* eintraege) {
        return QByteArray(R"({"format": "rosette-entwurf", "version": )") +
               QByteArray::number(version) +
               R"(, "eingaben": ["60", "03", "05", "15", "35", "35"], )"
               R"("stoffe": [{"name": "A", "farbe": "#000000"}], )" +
               eintraege + "}";
    };
    // The colouring of the chosen colourway is kept in "faerbung" alone, so its entry in the list
    // may not have one too, not even an empty one. The position is required with the list and must
    // lie below its length.
    const struct {
        const char* name;
        QByteArray text;
        std::string grund;
    } faelle[] = {
        {"vor Version 3", datei(2, R"("farbvarianten": [{"name": "A"}], "farbvariante": 0)"),
         "Farbvarianten gibt es erst ab Version 3."},
        {"Stelle fehlt", datei(3, R"("farbvarianten": [{"name": "A"}])"),
         "„farbvariante“ ist keine Stelle der 1 Farbvarianten (0 bis 0)."},
        {"Stelle zu groß",
         datei(3, R"("farbvarianten": [{"name": "A"}, {"name": "B"}], "farbvariante": 2)"),
         "„farbvariante“ ist keine Stelle der 2 Farbvarianten (0 bis 1)."},
        {"leere Liste", datei(3, R"("farbvarianten": [], "farbvariante": 0)"),
         "„farbvarianten“ ist keine Liste von Farbvarianten."},
        {"Name fehlt", datei(3, R"("farbvarianten": [{"name": "A"}, {}], "farbvariante": 0)"),
         "„farbvarianten[1].name“ fehlt."},
        {"fremder Eintrag",
         datei(3, R"("farbvarianten": [{"name": "A", "stoffe": []}], "farbvariante": 0)"),
         "„farbvarianten[0].stoffe“ gehört nicht zu einem Entwurf."},
        {"gewählte mit eigener Färbung",
         datei(3, R"("farbvarianten": [{"name": "A", "faerbung": {}}], "farbvariante": 0)"),
         "„farbvarianten[0].faerbung“ steht schon in „faerbung“: es ist die gewählte "
         "Farbvariante."},
        {"Färbung keine Ringe",
         datei(3, R"("farbvarianten": [{"name": "A"}, {"name": "B", "faerbung": {"x": {}}}], )"
                  R"("farbvariante": 0)"),
         "„farbvarianten[1].faerbung.x“: „x“ ist keine Ringnummer."},
        {"Ring zu weit",
         datei(3, R"("farbvarianten": [{"name": "A"}, {"name": "B", "faerbung": )"
                  R"({"7": {"radial": [0]}}}], "farbvariante": 0)"),
         "Farbvariante „B“: " + meldungOhneVorn(datei(2, R"("faerbung": {"7": {"radial": [0]}})"))},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The last case takes its reason from a version 2 file with the same bad ring, so a
        // colourway has to give the usual message with only its name put in front.
        EXPECT_EQ(meldung(fall.text), vorn + fall.grund);
    }
}

TEST(Entwurfsdatei, DieStoffbreiteIstEinEintragDesStoffs) {
    const Entwurf e = gelesen(mit(R"("name": "Leinen",)", R"("name": "Leinen", "breite": 140.5,)"));
    EXPECT_EQ(e.stoffe[2].breite, 140.5);
    EXPECT_EQ(e.stoffe[1].breite, std::nullopt);
    Entwurf rand;
    // The limits themselves, 20 and 300 cm, are allowed; 19.5 and 300.5 are refused in the table
    // of bad files.
    rand.stoffe[0].breite = stoffbreiteMinimum;
    rand.stoffe[1].breite = stoffbreiteMaximum;
    rand.stoffe[2].breite = 112.25;
    const std::string text = entwurfstext(rand);
    EXPECT_EQ(gelesen(QByteArray::fromStdString(text)), rand);
    // A new design gives none of its fabrics a width, so the word may not occur in its text.
    EXPECT_EQ(entwurfstext(Entwurf{}).find("breite"), std::string::npos);
}

TEST(Entwurfsdatei, FalscheDateienWerdenMitGrundAbgelehnt) {
    const std::string vorn = "Der Entwurf „t.rosette“ lässt sich nicht öffnen: ";
    const QByteArray ganz(beispiel);
    // Numbers are tried as text, as fractions and far beyond an integer, such as 1e300 for a
    // fabric and 1e30 for a ring; these must be refused by form before they are used as an index.
    // A null is a value of the wrong kind and not the same as a missing entry, except in a list of
    // fabrics, where it means uncoloured.
    const struct {
        const char* name;
        // Held as bytes rather than as decoded text, since one case has to contain 0xFF, which
        // cannot occur in UTF-8.
        QByteArray text;
        // Everything after the common opening, down to the full stop. Places inside the design are
        // named by their path, with list positions from 0: "stoffe[2].breite" is the width of the
        // third fabric.
        std::string grund;
    } faelle[] = {
        {"leer", "", "die Datei ist leer."},
        {"nur Leerraum", " \n\t", "die Datei ist leer."},
        {"kein JSON", "Stoff 1 = rot",
         "die Datei ist kein JSON: das Wort „Stoff“ kennt JSON nicht (nur true, false und null) "
         "(Zeile 1, Spalte 1)."},
        {"Doppelpunkt fehlt", R"({"format" "rosette-entwurf"})",
         "die Datei ist kein JSON: nach dem Namen „format“ fehlt der Doppelpunkt, dort steht "
         "„\"“ (Zeile 1, Spalte 11)."},
        {"Komma fehlt", R"(["a" "b"])",
         "die Datei ist kein JSON: nach einem Eintrag fehlt das Komma oder die schließende "
         "Klammer „]“, dort steht „\"“ (Zeile 1, Spalte 6)."},
        {"unbekanntes Escape", mit("Leinen", "Lein\\qen"),
         "die Datei ist kein JSON: ein Text enthält das Escape „\\q“, das JSON nicht kennt "
         "(Zeile 4, Spalte 27)."},
        {"Zahl mit Punkt vorn", mit("0.75", ".75"),
         "die Datei ist kein JSON: die Zahl „.75“ beginnt mit dem Punkt; JSON schreibt eine Null "
         "davor (Zeile 6, Spalte 26)."},
        {"Zahl mit Null vorn", mit(R"("version": 1)", R"("version": 01)"),
         "die Datei ist kein JSON: die Zahl „01“ beginnt mit einer Null, die JSON nicht zulässt "
         "(Zeile 1, Spalte 42)."},
        {"Zahl hexadezimal", mit(R"("version": 1)", R"("version": 0x1)"),
         "die Datei ist kein JSON: die Zahl „0x1“ ist hexadezimal geschrieben; JSON kennt nur "
         "Dezimalzahlen (Zeile 1, Spalte 42)."},
        {"Format doppelt", mit(R"("version": 1,)", R"("version": 1, "format": "rosette-entwurf",)"),
         "die Datei ist kein JSON: der Name „format“ steht zweimal in einem Objekt (Zeile 1, "
         "Spalte 45)."},
        {"Komma zu viel", mit(R"("quer": false})", R"("quer": false,})"),
         "die Datei ist kein JSON: nach dem letzten Eintrag steht ein Komma zu viel (Zeile 6, "
         "Spalte 61)."},
        {"abgeschnitten", ganz.left(100), "die Datei bricht nach 100 Bytes ab, mitten im JSON."},
        {"abgeschnitten im Text", ganz.left(20),
         "die Datei bricht nach 20 Bytes ab, mitten im JSON."},
        {"Rest dahinter", ganz + "{}",
         "die Datei ist kein JSON: nach dem Ende des Werts steht noch „{“ (Zeile 7, Spalte 1)."},
        {"eine Liste", "[1, 2]", "die Datei hält eine Liste statt eines Entwurfs."},
        {"anderes Format", mit("rosette-entwurf", "rosette-muster"),
         "„format“ ist „rosette-muster“ statt „rosette-entwurf“."},
        {"ohne Format", mit(R"("format": "rosette-entwurf", )", ""),
         "„format“ fehlt, es ist kein Entwurf."},
        {"Format kein Text", mit(R"("rosette-entwurf")", "1"), "„format“ ist kein Text."},
        {"neuere Version", mit(R"("version": 1)", R"("version": 4)"),
         "der Entwurf hat Version 4, dieses Programm liest nur die Versionen 1 bis 3."},
        {"Version 0", mit(R"("version": 1)", R"("version": 0)"), "eine Version 0 gibt es nicht."},
        {"Version als Text", mit(R"("version": 1)", R"("version": "1")"),
         "„version“ ist keine ganze Zahl."},
        {"Version gebrochen", mit(R"("version": 1)", R"("version": 1.5)"),
         "„version“ ist keine ganze Zahl."},
        {"ohne Version", mit(R"("version": 1,)", ""), "„version“ fehlt."},
        {"unbekannter Eintrag", mit(R"("version": 1,)", R"("version": 1, "farben": [],)"),
         "„farben“ gehört nicht zu einem Entwurf."},
        {"ohne Eingaben", mit(R"("eingaben": ["60", "03", "05", "15", "35", "35"],)", ""),
         "„eingaben“ fehlt."},
        {"Eingaben kein Feld",
         mit(R"(["60", "03", "05", "15", "35", "35"])", R"("60 3 5 15 35 35")"),
         "„eingaben“ ist keine Liste von sechs Texten."},
        {"fünf Eingaben", mit(R"("05", )", ""), "„eingaben“ nennt 5 statt sechs Texte."},
        {"Eingabe als Zahl", mit(R"("05")", "5"), "„eingaben[2]“ ist kein Text."},
        {"Feld abgelehnt", mit(R"("03")", R"("11")"), "unzulässige Anzahl Ringe."},
        {"Höhe am Rand abgelehnt", mit(R"("15", "35")", R"("80", "35")"),
         "Unzulässiger Wert für Höhe am Aussenrand."},
        {"Stoffe keine Liste", mitKopf(R"("stoffe": 3)"), "„stoffe“ ist keine Liste."},
        {"Stoff ohne Farbe", mit(R"(, "farbe": "#c0392b")", ""), "„stoffe[0].farbe“ fehlt."},
        {"Stoff ohne Namen", mit(R"("name": "Stoff 1", )", ""), "„stoffe[0].name“ fehlt."},
        {"Name als Zahl", mit(R"("Stoff 1")", "1"), "„stoffe[0].name“ ist kein Text."},
        {"Name mit halbem UTF-16-Paar", mit(R"("Stoff 1")", R"("Stoff \ud800")"),
         "„stoffe[0].name“ ist kein Text."},
        {"Farbe ohne Raute", mit("#c0392b", "c0392b"),
         "„stoffe[0].farbe“ ist „c0392b“, keine Farbe der Form #rrggbb."},
        {"Farbe zu kurz", mit("#2980b9", "#298b9"),
         "„stoffe[1].farbe“ ist „#298b9“, keine Farbe der Form #rrggbb."},
        {"Farbe als Name", mit("#2980b9", "blau"),
         "„stoffe[1].farbe“ ist „blau“, keine Farbe der Form #rrggbb."},
        {"Farbe als Zahl", mit(R"("#2980b9")", "2980"), "„stoffe[1].farbe“ ist kein Text."},
        {"Stoff kein Objekt", mit(R"({"name": "Stoff 4", "farbe": "#27ae60"})", R"("Stoff 4")"),
         "„stoffe[3]“ ist kein Objekt mit Name und Farbe."},
        {"Stoff mit fremdem Eintrag",
         mit(R"("name": "Leinen",)", R"("name": "Leinen", "preis": 3,)"),
         "„stoffe[2].preis“ gehört nicht zu einem Entwurf."},
        {"Breite zu schmal", mit(R"("name": "Leinen",)", R"("name": "Leinen", "breite": 19.5,)"),
         "„stoffe[2].breite“ liegt nicht zwischen 20 und 300 cm."},
        {"Breite zu groß", mit(R"("name": "Leinen",)", R"("name": "Leinen", "breite": 300.5,)"),
         "„stoffe[2].breite“ liegt nicht zwischen 20 und 300 cm."},
        {"Breite als Text", mit(R"("name": "Leinen",)", R"("name": "Leinen", "breite": "110",)"),
         "„stoffe[2].breite“ ist keine Zahl."},
        {"Breite null", mit(R"("name": "Leinen",)", R"("name": "Leinen", "breite": null,)"),
         "„stoffe[2].breite“ ist keine Zahl."},
        {"Stoffnummer zu groß", mit("[2, 3]", "[2, 4]"),
         "die Liste für Ring 2, tangential nennt Stoff 4, die Palette hat aber nur die Stoffe 0 "
         "bis 3."},
        {"Stoffnummer negativ", mit("[2, 3]", "[2, -1]"),
         "die Liste für Ring 2, tangential nennt Stoff -1, die Palette hat aber nur die Stoffe 0 "
         "bis 3."},
        {"Stoffnummer gebrochen", mit("[2, 3]", "[2, 3.5]"),
         "„faerbung.2.tangential[1]“ ist weder eine Stoffnummer noch null."},
        {"Stoffnummer als Text", mit("[2, 3]", R"([2, "3"])"),
         "„faerbung.2.tangential[1]“ ist weder eine Stoffnummer noch null."},
        {"Stoffnummer riesig", mit("[2, 3]", "[2, 1e300]"),
         "„faerbung.2.tangential[1]“ ist weder eine Stoffnummer noch null."},
        {"Ring außerhalb", mit(R"("2": {)", R"("4": {)"),
         "die Färbung nennt Ring 4, die Eingaben ergeben aber die Ringe 1 bis 3."},
        {"Ring 0", mit(R"("2": {)", R"("0": {)"),
         "die Färbung nennt Ring 0, die Eingaben ergeben aber die Ringe 1 bis 3."},
        {"Ring mit Null vorn", mit(R"("2": {)", R"("02": {)"),
         "„faerbung.02“: „02“ ist keine Ringnummer."},
        {"Ring als Wort", mit(R"("2": {)", R"("zwei": {)"),
         "„faerbung.zwei“: „zwei“ ist keine Ringnummer."},
        {"Ring negativ", mit(R"("2": {)", R"("-2": {)"),
         "„faerbung.-2“: „-2“ ist keine Ringnummer."},
        {"Liste zu lang", mit("[2, 3]", "[0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0]"),
         "die Liste für Ring 2, tangential hat 13 Einträge, der Ring aber nur 12 Segmente."},
        {"Fläche unbekannt", mit(R"("radial": [null])", R"("oben": [null])"),
         "„faerbung.2.oben“ ist keine Fläche (tangential, radial oder grund)."},
        {"Liste keine Liste", mit(R"("radial": [1])", R"("radial": 1)"),
         "„faerbung.1.radial“ ist keine Liste von Stoffnummern."},
        {"Ring kein Objekt", mit(R"({"tangential": [0], "radial": [1]})", "[0]"),
         "„faerbung.1“ ist kein Objekt mit den Flächen des Rings."},
        {"Färbung kein Objekt", mitKopf(R"("faerbung": [])"),
         "„faerbung“ ist kein Objekt mit Ringnummern."},
        {"Nahtzugabe zu groß", mit("0.75", "2.5"),
         "Die Nahtzugabe muss zwischen 0 und 2 cm liegen."},
        {"Nahtzugabe als Text", mit("0.75", R"("0,75")"), "„bogen.nahtzugabe“ ist keine Zahl."},
        {"Papier unbekannt", mit(R"("A4")", R"("A5")"),
         "„bogen.papier“ ist „A5“ statt eines Papiers wie „A4“, „A0“, „rolle:91.4“ oder „50x70“ "
         "(10 bis 500 cm)."},
        {"Papier klein geschrieben", mit(R"("A4")", R"("a4")"),
         "„bogen.papier“ ist „a4“ statt eines Papiers wie „A4“, „A0“, „rolle:91.4“ oder „50x70“ "
         "(10 bis 500 cm)."},
        {"quer als Text", mit("false", R"("nein")"), "„bogen.quer“ ist weder true noch false."},
        {"Fadenlauf unbekannt", mit("false}", R"(false, "fadenlauf": "schraeg"})"),
         "„bogen.fadenlauf“ ist „schraeg“ statt „knickkante“ oder „unterkante“."},
        {"Ringe kein Feld", mit("false}", R"(false, "ringe": "1-3"})"),
         "„bogen.ringe“ ist keine aufsteigende Liste von Ringnummern ab 1."},
        {"Ringe absteigend", mit("false}", R"(false, "ringe": [3, 1]})"),
         "„bogen.ringe“ ist keine aufsteigende Liste von Ringnummern ab 1."},
        {"Ringnummer jenseits jeder Ganzzahl", mit("false}", R"(false, "ringe": [1, 1e30]})"),
         "„bogen.ringe“ ist keine aufsteigende Liste von Ringnummern ab 1."},
        {"Ringnummer gebrochen", mit("false}", R"(false, "ringe": [1.5]})"),
         "„bogen.ringe“ ist keine aufsteigende Liste von Ringnummern ab 1."},
        {"Ringe leer", mit("false}", R"(false, "ringe": []})"),
         "„bogen.ringe“ ist keine aufsteigende Liste von Ringnummern ab 1."},
        {"Ring 1,5", mit("false}", R"(false, "ringe": [1.5]})"),
         "„bogen.ringe“ ist keine aufsteigende Liste von Ringnummern ab 1."},
        {"Einheit unbekannt", mit("false}", R"(false, "einheit": "mm"})"),
         "„bogen.einheit“ ist „mm“ statt „cm“ oder „zoll“."},
        {"Bogen kein Objekt", mit(R"({"nahtzugabe": 0.75, "papier": "A4", "quer": false})", "1"),
         "„bogen“ ist kein Objekt."},
        {"Grundriss kein Objekt", mit("false}}", R"(false}, "grundriss": true})"),
         "„grundriss“ ist kein Objekt."},
        {"wie genäht keine Wahl", mit("false}}", R"(false}, "grundriss": {"wiegenaeht": 1}})"),
         "„grundriss.wiegenaeht“ ist weder true noch false."},
        {"Grundriss mit fremdem Eintrag",
         mit("false}}", R"(false}, "grundriss": {"wiegenaeht": true, "dreh": 1}})"),
         "„grundriss.dreh“ gehört nicht zu einem Entwurf."},
        {"Steuerzeichen im Namen", mit("Leinen", "Lein\\u0001"),
         "„stoffe[2].name“ enthält das Steuerzeichen „\\x01“."},
        {"Zeilenumbruch im Namen", mit("Leinen", "Lein\\nen"),
         "„stoffe[2].name“ enthält das Steuerzeichen „\\n“."},
        {"C1-Steuerzeichen im Namen", mit("Leinen", "Lein\\u0085"),
         "„stoffe[2].name“ enthält das Steuerzeichen „\\u0085“."},
        {"kein UTF-8", mit("Leinen", "Lein\xff"),
         "die Datei ist kein JSON: ein Text ist kein gültiges UTF-8, dort steht „\\xFF“ (Zeile 4, "
         "Spalte 27)."},
    };
    for (const auto& fall : faelle) {
        // Names the case in a failure; many cases share a reason, and the expected text alone
        // would not tell them apart.
        SCOPED_TRACE(fall.name);
        // The whole message is compared, so any change of wording in the reader has to be made
        // here as well.
        EXPECT_EQ(meldung(fall.text), vorn + fall.grund);
    }
}

// A name or value of the file is cut to 40 characters in a message: a key of 900 kB would
// otherwise be copied whole into the message box.
TEST(Entwurfsdatei, NamenUndWerteDerDateiStehenGekuerztInDerMeldung) {
    // Long enough that a copy in full would be obvious, and made of one letter so that the
    // shortened form is easy to write down.
    const std::string lang(900'000, 'k');
    // 40 characters of the name and then the ellipsis, which comes on top of the 40.
    const std::string gekuerzt = std::string(40, 'k') + "…";
    const struct {
        const char* name;
        // mit takes C strings, so the long keys are built as temporary strings; they live until
        // the call has returned, by which time the text has its own copy.
        QByteArray text;
        std::string grund;
    } faelle[] = {
        {"langer Name", mit(R"("version": 1,)", (R"("version": 1, ")" + lang + R"(": 1,)").c_str()),
         "„" + gekuerzt + "“ gehört nicht zu einem Entwurf."},
        {"langes Format", mit("rosette-entwurf", lang.c_str()),
         "„format“ ist „" + gekuerzt + "“ statt „rosette-entwurf“."},
        {"langer Name doppelt",
         mit(R"("version": 1,)",
             (R"("version": 1, ")" + lang + R"(": 1, ")" + lang + R"(": 2,)").c_str()),
         "die Datei ist kein JSON: der Name „" + gekuerzt +
             "“ steht zweimal in einem Objekt (Zeile 1, Spalte 900052)."},
    };
    // The repeated name is reported at its second place: the first starts at column 45 and ends at
    // 900046, then colon, blank, 1, comma and blank follow, so the second starts at 900052. That
    // text has about 1.8 million bytes, more than a file may have, and still gets a JSON message,
    // as the size is not judged on this path.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(meldung(fall.text),
                  "Der Entwurf „t.rosette“ lässt sich nicht öffnen: " + fall.grund);
    }
}

TEST(Entwurfsdatei, EinGroesseresFormatMitFremdenEintraegenNenntSeineVersion) {
    // The unknown entry "neu" must not be what is complained about: a newer format may well have
    // entries this program does not know, and the version is the reason that helps the reader. So
    // the version has to be checked before the names.
    EXPECT_EQ(meldung(R"({"format": "rosette-entwurf", "version": 7, "neu": 1})"),
              "Der Entwurf „t.rosette“ lässt sich nicht öffnen: der Entwurf hat Version 7, "
              "dieses Programm liest nur die Versionen 1 bis 3.");
}

// Gives each test a temporary folder of its own, since the framework creates a new fixture object
// per test; the folder and what was written to it go when that object is destroyed.
class Entwurfsdateien : public ::testing::Test {
protected:
    std::string pfad(const char* name) const { return ordner.filePath(name).toStdString(); }
    // The file is flushed and closed when f goes out of scope, so it can be read right after the
    // call. A failed open ends only this helper, not the test that called it.
    void schreibe(const char* name, const QByteArray& inhalt) const {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The counterpart of meldung for a path: it goes through leseEntwurf, so messages about the
    // file itself can appear as well as those about its content.
    std::string lesefehler(const std::string& p) const {
        const Entwurfsergebnis e = leseEntwurf(p);
        const auto* f = std::get_if<Lesefehler>(&e);
        return f ? f->meldung : "angenommen";
    }
    QTemporaryDir ordner;
};

TEST_F(Entwurfsdateien, EineDateiWirdGelesenUndDerPfadGenannt) {
    schreibe("gut.rosette", beispiel);
    EXPECT_TRUE(std::holds_alternative<Entwurf>(leseEntwurf(pfad("gut.rosette"))));
    schreibe("schlecht.rosette", "{");
    // The message names the path as it was passed, folder included, and the single brace counts as
    // a text cut off after 1 byte.
    EXPECT_EQ(lesefehler(pfad("schlecht.rosette")),
              "Der Entwurf „" + pfad("schlecht.rosette") +
                  "“ lässt sich nicht öffnen: die Datei bricht nach 1 Bytes ab, mitten im JSON.");
}

TEST_F(Entwurfsdateien, WasKeineLesbareDateiIstWirdAbgelehnt) {
    // Opening a named pipe for reading normally waits until someone opens it for writing. Nobody
    // does here, so a reader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pfad("rohr").c_str(), 0600), 0);
    // The device /dev/zero never reaches an end, so it has to be refused by its kind and not by
    // reading it. A missing folder in the path gives the same reason as a missing file.
    const struct {
        const char* name;
        std::string pfad;
        std::string grund;
    } faelle[] = {
        {"fehlt", pfad("fehlt.rosette"), "die Datei gibt es nicht."},
        {"Ordner", ordner.path().toStdString(), "unter diesem Namen steht ein Ordner."},
        {"benannte Röhre ohne Schreiber", pfad("rohr"), "das ist keine gewöhnliche Datei."},
        {"Gerät", "/dev/zero", "das ist keine gewöhnliche Datei."},
        {"Ordner im Pfad fehlt", pfad("weg/x.rosette"), "die Datei gibt es nicht."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(lesefehler(fall.pfad),
                  "Der Entwurf „" + fall.pfad + "“ lässt sich nicht öffnen: " + fall.grund);
    }
}

// A sparse file of 100 MB takes no room on disk; were it read whole, the test would take
// seconds and 100 MB of memory. Its size alone refuses it.
TEST_F(Entwurfsdateien, HundertMegabyteWerdenNachDerGroesseAbgelehnt) {
    const std::string gross = pfad("gross.rosette");
    // The file is made with system calls because its length is to be set without writing any
    // content.
    const int datei = ::open(gross.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(datei, 0);
    // 100 shifted by 20 bits is 104,857,600, the size named in the message below.
    ASSERT_EQ(::ftruncate(datei, 100LL << 20), 0);
    ::close(datei);
    // The steady clock cannot be set back or forward while the test runs, so a change of the
    // system time does not distort the measurement.
    const auto anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(lesefehler(gross), "Der Entwurf „" + gross +
                                     "“ lässt sich nicht öffnen: die Datei ist mit 104.857.600 "
                                     "Bytes zu groß für einen Entwurf (höchstens 1.048.576 "
                                     "Bytes).");
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::milliseconds(100));
    // One byte over the bound is refused too, one byte under it is read (and is no JSON).
    schreibe("knapp.rosette", QByteArray(entwurfHoechstgroesse + 1, ' '));
    // 1,048,576 is the largest size allowed, so one byte more is already refused, by the same
    // message as the huge file.
    EXPECT_EQ(lesefehler(pfad("knapp.rosette")),
              "Der Entwurf „" + pfad("knapp.rosette") +
                  "“ lässt sich nicht öffnen: die Datei ist mit 1.048.577 Bytes zu groß für einen "
                  "Entwurf (höchstens 1.048.576 Bytes).");
    // Exactly the largest size is still read. Its content is blanks only, which counts as an empty
    // file, so that reason shows that the size check was passed.
    schreibe("passt.rosette", QByteArray(entwurfHoechstgroesse, ' '));
    EXPECT_NE(lesefehler(pfad("passt.rosette")).find("die Datei ist leer"), std::string::npos);
}

} // namespace
} // namespace rosette

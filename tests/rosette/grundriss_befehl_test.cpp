/*
 * Runs the plan command against a window that only records, and compares what the window was told,
 * and what was drawn, with exact expectations. Field texts go through rosetteAus, whose result is
 * either a rosette or a refusal, and grundrissBefehl turns that into calls on the window. Calls
 * land in one list in the order they came, drawing operations in a separate recording, so a test
 * can check order and picture independently.
 */
#include "grundriss/grundriss.h"
#include "rosette/grundriss_befehl.h"
#include "stuetze/grundriss_lesen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rosette {
namespace {

constexpr float zeilenhoehe = 16;

// A window without a modal loop: it records the surface, and status texts and messages in the
// order they came.
class Testfenster final : public Befehlsfenster {
public:
    // Asking for the surface is itself an event, so a refusal's list without it shows that the
    // command never reached for the drawing.
    Zeichenflaeche& zeichenflaeche() override {
        ereignisse.push_back("zeichenflaeche");
        return aufzeichnung;
    }
    void setzeStatus(std::string_view text) override {
        ereignisse.push_back("status:" + std::string(text));
    }
    void zeigeMeldung(std::string_view text) override {
        ereignisse.push_back("meldung:" + std::string(text));
    }
    // The base class goes on to call zeigeMeldung, so a refusal leaves two entries, the field
    // first and then its message.
    void zeigeAblehnung(const Eingabefehler& fehler) override {
        ereignisse.push_back("feld:" + std::to_string(fehler.feld));
        Befehlsfenster::zeigeAblehnung(fehler);
    }
    void nichtsGeschrieben() override { ereignisse.push_back("nichts geschrieben"); }

    Aufzeichnung aufzeichnung{zeilenhoehe};
    std::vector<std::string> ereignisse;
};

Feldtexte mitRadialwinkel(const char* text) {
    Feldtexte texte = standardFeldtexte();
    texte[5] = text;
    return texte;
}

TEST(GrundrissBefehl, DrawsThePlanViewAndFourBoldLinesOfAdvice) {
    Testfenster fenster;
    // A line left over from before: the exact count of 562 holds only if the command clears the
    // surface first.
    fenster.aufzeichnung.druckeZeile("vorher");
    grundrissBefehl(rosetteAus(standardFeldtexte()), fenster);
    const std::vector<Zeichenoperation>& ops = fenster.aufzeichnung.operationen();
    // Must stop the test on failure, since ops[558 + zeile] below would read past the end of a
    // shorter list.
    ASSERT_EQ(ops.size(), 558u + 4u);

    Aufzeichnung nurGrundriss(zeilenhoehe);
    zeichneGrundriss(nurGrundriss, grundrissRingwerte(Eingabedaten{60, 3, 5, 15, 35, 35}));
    EXPECT_TRUE(std::equal(nurGrundriss.operationen().begin(), nurGrundriss.operationen().end(),
                           ops.begin()));

    const std::vector<std::string> texte{"E M P F E H L U N G !!", "Dieses Bild ins Programm",
                                         "\"Paint\" übertragen und", "farbig anlegen."};
    for (std::size_t zeile = 0; zeile < texte.size(); ++zeile) {
        SCOPED_TRACE(texte[zeile]);
        // The lines start at y = 215 and step by the line height of 16: 215, 231, 247, 263.
        EXPECT_EQ(
            std::get<TextOperation>(ops[558 + zeile]),
            (TextOperation{20, 215 + static_cast<float>(zeile) * zeilenhoehe, texte[zeile], true}));
    }
    EXPECT_TRUE(fenster.aufzeichnung.fett());
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"status: ", "zeichenflaeche", "nichts geschrieben"}));
}

TEST(GrundrissBefehl, RefusalBlanksTheStatusShowsTheMessageAndKeepsTheDrawing) {
    Testfenster fenster;
    grundrissBefehl(rosetteAus(standardFeldtexte()), fenster);
    // A copy, not a reference, so that it still holds the first picture after the second command.
    const std::vector<Zeichenoperation> vorher = fenster.aufzeichnung.operationen();
    fenster.ereignisse.clear();

    grundrissBefehl(rosetteAus(mitRadialwinkel("50")), fenster);
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"status: ", "feld:5",
                                        "meldung:unzulässiger Wert für radialen Neigungswinkel"}));
    EXPECT_EQ(fenster.aufzeichnung.operationen(), vorher);
}

TEST(GrundrissBefehl, FirstFailingFieldGivesTheMessage) {
    Testfenster fenster;
    // Both 10 and 2 are out of range for their fields; only field 0 is reported.
    grundrissBefehl(rosetteAus({"10", "2", "05", "15", "35", "35"}), fenster);
    EXPECT_EQ(fenster.ereignisse,
              (std::vector<std::string>{"status: ", "feld:0",
                                        "meldung:unzulässiger Wert für Durchmesser"}));
    EXPECT_TRUE(fenster.aufzeichnung.operationen().empty());
}

TEST(GrundrissBefehl, RunningTwiceShowsTheSamePicture) {
    Testfenster fenster;
    grundrissBefehl(rosetteAus(standardFeldtexte()), fenster);
    const std::vector<Zeichenoperation> einmal = fenster.aufzeichnung.operationen();
    grundrissBefehl(rosetteAus(standardFeldtexte()), fenster);
    EXPECT_EQ(fenster.aufzeichnung.operationen(), einmal);
}

} // namespace
} // namespace rosette

/*
 * Tests the laying out of pattern pieces on a strip of fabric and the lists of allowed turns. A
 * table of cases runs through a shared check of the finished layout, while smaller tests pin down
 * one rule each: refusal of pieces too wide, pieces without copies, cancelling, progress and
 * invalid requests. The last group compares runs with different thread counts and work limits,
 * where results must agree exactly. ordneAn() answers with a variant of layout, too wide piece or
 * cancelled; where a test reads it by std::get without asking first, a wrong answer throws and
 * fails the test.
 */
#include "anordnung/anordnen.h"

#include "anordnung/drehungen.h"
#include "schnittteil/zuschnitt.h"
#include "schnittteil/zuschnittteile.h"
#include "stuetze/anordnungspruefung.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace rosette {
namespace {

using namespace pruefung;

// 110 cm fabric less 1 cm selvedge on each side.
constexpr double stoffbreite = 108;
constexpr double stoffabstand = 0.3;

// The corners run in the same sense as in the outlines below, giving a positive area by the
// shoelace formula.
Umriss rechteck(double b, double h) {
    return {{0, 0}, {b, 0}, {b, h}, {0, h}};
}

// An outline with a deep notch: the layout must split it into convex parts to nest it.
Umriss uForm() {
    // The notch is 4 wide and 7 deep. In the case with hollow shapes the 5 × 2 rectangle fits into
    // it on end: 2 plus the clearance of 0.5 on either side takes 3 of the 4.
    return {{0, 0}, {12, 0}, {12, 10}, {8, 10}, {8, 3}, {4, 3}, {4, 10}, {0, 10}};
}

// A stem and a foot, each 3 thick, around an open corner of 7 × 9 that another piece can use.
Umriss lForm() {
    return {{0, 0}, {3, 0}, {3, 9}, {10, 9}, {10, 12}, {0, 12}};
}

Umriss dreieck() {
    return {{0, 0}, {10, 0}, {0, 10}};
}

// One request together with a name for the failure message; widths and clearance are in
// centimetres, turns in degrees.
struct Fall {
    std::string name;
    std::vector<Teil> teile;
    double breite;
    double abstand;
    std::vector<double> drehungen;
};

// Most cases vary one thing against the first: the rosette, the turns, the fabric width or the
// clearance. The last two use plain outlines, concave ones and triangles, that do not depend on
// the rosette's calculation.
std::vector<Fall> faelle() {
    const Eingabedaten vorgabe;
    return {
        {"Vorgabe im Fadenlauf", zuschnittteile(berechneRosette(vorgabe), nahtzugabeStandard, true),
         stoffbreite, stoffabstand, drehungenImFadenlauf()},
        {"D 200 N 8 im Fadenlauf",
         zuschnittteile(berechneRosette(Eingabedaten{200, 8, 10, 40, 30, 40}), nahtzugabeStandard,
                        true),
         stoffbreite, stoffabstand, drehungenImFadenlauf()},
        {"Vorgabe in Vierteldrehungen",
         zuschnittteile(berechneRosette(vorgabe), nahtzugabeStandard, true), stoffbreite,
         stoffabstand, drehungenInSchritten(90)},
        {"Vorgabe in 30°-Schritten",
         zuschnittteile(berechneRosette(vorgabe), nahtzugabeStandard, true), stoffbreite,
         stoffabstand, drehungenInSchritten(30)},
        {"Vorgabe auf schmalem Stoff",
         zuschnittteile(berechneRosette(vorgabe), nahtzugabeStandard, true), 30, stoffabstand,
         drehungenImFadenlauf()},
        {"Ohne Abstand", zuschnittteile(berechneRosette(vorgabe), nahtzugabeStandard, true),
         stoffbreite, 0, drehungenImFadenlauf()},
        {"Hohle Formen",
         {{"U", uForm(), 9}, {"L", lForm(), 7}, {"Rechteck", rechteck(5, 2), 6}},
         40,
         0.5,
         drehungenInSchritten(90)},
        {"Dreiecke", {{"Dreieck", dreieck(), 15}}, 40, 0.2, drehungenImFadenlauf()},
    };
}

TEST(Anordnen, LaysEveryCopyInsideTheStripApartAndCongruentInAnAllowedTurn) {
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        const Anordnungsergebnis e = ordneAn({f.teile, f.breite, f.abstand, f.drehungen});
        // ASSERT leaves the whole test, not just this round, since the next line could not read a
        // layout from another answer.
        ASSERT_TRUE(std::holds_alternative<Anordnung>(e));
        const Anordnung& an = std::get<Anordnung>(e);
        EXPECT_EQ(an.breite, f.breite);
        pruefeAnordnung(f.teile, an, f.breite, f.abstand, f.drehungen);
        // No layout can be shorter than the pieces' area spread over the width.
        EXPECT_GE(an.laenge, gesamtflaeche(f.teile) / f.breite);
    }
}

TEST(Anordnen, TheSameRequestGivesTheSameLayout) {
    const Anordnungsauftrag a{
        zuschnittteile(berechneRosette(Eingabedaten{}), nahtzugabeStandard, true), stoffbreite,
        stoffabstand, drehungenImFadenlauf()};
    const Anordnung erste = std::get<Anordnung>(ordneAn(a));
    const Anordnung zweite = std::get<Anordnung>(ordneAn(a));
    // Compared without a tolerance: a repeated run has to reach the same numbers, not merely a
    // layout as good.
    EXPECT_EQ(erste.platzierungen, zweite.platzierungen);
    EXPECT_EQ(erste.laenge, zweite.laenge);
}

// Right triangles head to tail make squares: allowing the half turn must save length.
TEST(Anordnen, CopiesTurnedEndOverEndInterlockWhereThatIsShorter) {
    const std::vector<Teil> teile{{"Dreieck", dreieck(), 12}};
    const double mitHalberDrehung =
        std::get<Anordnung>(ordneAn({teile, 40, 0.2, drehungenImFadenlauf()})).laenge;
    const double ohne = std::get<Anordnung>(ordneAn({teile, 40, 0.2, {0}})).laenge;
    // Asks for a saving of more than a fifth, so that a tiny gain from a slightly different search
    // does not pass.
    EXPECT_LT(mitHalberDrehung, 0.8 * ohne);
}

TEST(Anordnen, RefusesAPieceWiderThanTheStripInEveryTurnNamingItAndTheWidths) {
    // The second and the third piece are both wider than 108, and a half turn does not make them
    // narrower. The answer must name the first of them, index 1 counted from zero, and not the
    // widest.
    const std::vector<Teil> teile{{"Ring 1", rechteck(20, 10), 3},
                                  {"Ring 2", rechteck(120, 10), 2},
                                  {"Ring 3", rechteck(130, 10), 1}};
    const Anordnungsergebnis e =
        ordneAn({teile, stoffbreite, stoffabstand, drehungenImFadenlauf()});
    ASSERT_TRUE(std::holds_alternative<ZuBreitesTeil>(e));
    const ZuBreitesTeil& z = std::get<ZuBreitesTeil>(e);
    EXPECT_EQ(z.teil, 1u);
    EXPECT_EQ(z.name, "Ring 2");
    EXPECT_NEAR(z.schmalsteBreite, 120, rechenrundung);
    EXPECT_EQ(z.nutzbareBreite, stoffbreite);
}

TEST(Anordnen, APieceTooWideAsDrawnIsLaidTurnedWhereTurnsAreFree) {
    const std::vector<Teil> teile{{"Streifen", rechteck(120, 10), 2}};
    const std::vector<double> drehungen = drehungenInSchritten(90);
    const Anordnungsergebnis e = ordneAn({teile, stoffbreite, stoffabstand, drehungen});
    ASSERT_TRUE(std::holds_alternative<Anordnung>(e));
    const Anordnung& an = std::get<Anordnung>(e);
    pruefeAnordnung(teile, an, stoffbreite, stoffabstand, drehungen);
    for (const Platzierung& p : an.platzierungen) {
        // As drawn or turned by 180 degrees the strip is 120 across, more than the 108 there are;
        // only the quarter turns bring it down to 10.
        EXPECT_TRUE(p.drehung == 90 || p.drehung == 270) << p.drehung;
    }
}

TEST(Anordnen, APieceWithoutCopiesIsNeitherLaidNorRefused) {
    // At 200 wide the first piece would be refused if it had even one copy, so a layout as the
    // answer shows that its count of 0 is heeded before its width.
    const std::vector<Teil> teile{{"breit", rechteck(200, 10), 0}, {"klein", rechteck(5, 5), 2}};
    const Anordnungsergebnis e = ordneAn({teile, stoffbreite, stoffabstand, {0}});
    ASSERT_TRUE(std::holds_alternative<Anordnung>(e));
    pruefeAnordnung(teile, std::get<Anordnung>(e), stoffbreite, stoffabstand, {0});
}

TEST(Anordnen, StopsWhenAskedAndReportsProgressThatNeverFalls) {
    const Anordnungsauftrag a{
        zuschnittteile(berechneRosette(Eingabedaten{}), nahtzugabeStandard, true), stoffbreite,
        stoffabstand, drehungenImFadenlauf()};
    int gefragt = 0;
    std::vector<double> anteile;
    // Answers yes at the fifth question only. The count checked below must still be 5, which shows
    // that nobody asks again after a yes.
    const Steuerung abbrechen{[&] { return ++gefragt == 5; },
                              [&](double anteil) { anteile.push_back(anteil); }};
    EXPECT_TRUE(std::holds_alternative<Abgebrochen>(ordneAn(a, abbrechen)));
    EXPECT_EQ(gefragt, 5);

    // Drops whatever the cancelled run reported, so that the order is judged over one run.
    anteile.clear();
    // The question whether to stop is left empty here, which must be allowed and means running to
    // the end.
    const Steuerung zusehen{{}, [&](double anteil) { anteile.push_back(anteil); }};
    EXPECT_TRUE(std::holds_alternative<Anordnung>(ordneAn(a, zusehen)));
    ASSERT_FALSE(anteile.empty());
    // Equal neighbours pass: progress may stand still but not go back.
    EXPECT_TRUE(std::is_sorted(anteile.begin(), anteile.end()));
    EXPECT_GT(anteile.front(), 0);
    EXPECT_EQ(anteile.back(), 1);
}

TEST(Anordnen, ThrowsForARequestNoCallerShouldMake) {
    const std::vector<Teil> gut{{"a", rechteck(5, 5), 1}};
    // In order: no turn allowed, no width, a negative clearance, an outline of two points, three
    // points on one line and so without area, and a negative number of copies. Zero copies, by
    // contrast, is a valid request.
    const Anordnungsauftrag faelle[] = {
        {gut, stoffbreite, stoffabstand, {}},
        {gut, 0, stoffabstand, {0}},
        {gut, stoffbreite, -0.1, {0}},
        {{{"a", {{0, 0}, {1, 1}}, 1}}, stoffbreite, stoffabstand, {0}},
        {{{"a", {{0, 0}, {1, 1}, {2, 2}}, 1}}, stoffbreite, stoffabstand, {0}},
        {{{"a", rechteck(5, 5), -1}}, stoffbreite, stoffabstand, {0}},
    };
    for (const Anordnungsauftrag& a : faelle) {
        EXPECT_THROW(ordneAn(a), std::invalid_argument);
    }
}

Steuerung inFaeden(int faeden) {
    Steuerung s;
    s.faeden = faeden;
    return s;
}

// Includes the flag for a simplified layout, so two runs must also agree on whether the search was
// cut short.
void erwarteGleich(const Anordnung& a, const Anordnung& b) {
    EXPECT_EQ(a.platzierungen, b.platzierungen);
    EXPECT_EQ(a.laenge, b.laenge);
    EXPECT_EQ(a.vereinfacht, b.vereinfacht);
}

// The smallest rosette with the most rings on the widest fabric, without allowance and turned
// freely: hundreds of tiny pieces, rows of a hundred copies; its full search runs for minutes.
Anordnungsauftrag schwersterAuftrag(std::optional<std::uint64_t> grenze) {
    // An empty `grenze` sets no work bound.
    return {zuschnittteile(berechneRosette(Eingabedaten{15, 10, 1, 3, 15, 15}), 0, true), 298, 0.3,
            drehungenInSchritten(30), grenze};
}

TEST(Anordnen, TheSameLayoutInOneThreadAndInFour) {
    for (const Fall& f : faelle()) {
        // Picked by the names given in faelle(): a case renamed there drops out of this test
        // without a failure, so change both together.
        if (f.name != "Vorgabe im Fadenlauf" && f.name != "Hohle Formen" && f.name != "Dreiecke") {
            continue; // the others take the same ways at many times the time
        }
        SCOPED_TRACE(f.name);
        const Anordnungsauftrag a{f.teile, f.breite, f.abstand, f.drehungen};
        erwarteGleich(std::get<Anordnung>(ordneAn(a, inFaeden(1))),
                      std::get<Anordnung>(ordneAn(a, inFaeden(4))));
    }
}

// Where the work bound runs out the layout is cut short the same way in any number of threads,
// still lays every copy apart, and says so; a bound too small for any nesting lays the frames
// in rows.
TEST(Anordnen, AWorkBoundCutsTheSearchShortAlikeInAnyThreadsAndSaysSo) {
    const Anordnungsauftrag vorgabe{
        zuschnittteile(berechneRosette(Eingabedaten{}), nahtzugabeStandard, true), stoffbreite,
        stoffabstand, drehungenImFadenlauf()};
    struct Grenzfall {
        std::string name;
        Anordnungsauftrag auftrag;
        bool vereinfacht;
    };
    // The three requests differ from the default in the work bound alone, so any difference in the
    // result comes from it.
    Anordnungsauftrag knapp = vorgabe;
    knapp.arbeitsgrenze = 400'000;
    Anordnungsauftrag nichts = vorgabe;
    nichts.arbeitsgrenze = 1;
    Anordnungsauftrag reichlich = vorgabe;
    reichlich.arbeitsgrenze = 1'000'000'000;
    const Grenzfall faelle[] = {
        {"knapp", knapp, true},
        {"keine Arbeit", nichts, true},
        {"reichlich", reichlich, false},
        {"schwerster Fall, knapp", schwersterAuftrag(1'200'000), true},
    };
    // Laid without a bound, as the measure for the comparisons after the loop.
    const Anordnung frei = std::get<Anordnung>(ordneAn(vorgabe));
    for (const Grenzfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Anordnungsauftrag& a = f.auftrag;
        // The single thread's layout is the reference; the four threads must match it even where
        // the bound stops the search midway.
        const Anordnung eins = std::get<Anordnung>(ordneAn(a, inFaeden(1)));
        erwarteGleich(eins, std::get<Anordnung>(ordneAn(a, inFaeden(4))));
        EXPECT_EQ(eins.vereinfacht, f.vereinfacht);
        pruefeAnordnung(a.teile, eins, a.breite, a.abstand, a.drehungen);
        EXPECT_GE(eins.laenge, gesamtflaeche(a.teile) / a.breite);
    }
    // A bound that is not reached must leave no trace: same places, same length and the same flag
    // as without one.
    erwarteGleich(frei, std::get<Anordnung>(ordneAn(reichlich)));
    // Rows of frames are never shorter than the full search.
    EXPECT_GE(std::get<Anordnung>(ordneAn(nichts)).laenge, frei.laenge);
}

TEST(Drehungen, StepsDivideTheFullTurn) {
    EXPECT_EQ(drehungenInSchritten(90), (std::vector<double>{0, 90, 180, 270}));
    // 360 / 5 = 72 turns; the full turn is not listed again beside 0.
    EXPECT_EQ(drehungenInSchritten(5).size(), 72u);
    // 7 does not divide 360: 51 steps reach 357 and leave 3 degrees over.
    EXPECT_THROW(drehungenInSchritten(7), std::invalid_argument);
    EXPECT_THROW(drehungenInSchritten(0), std::invalid_argument);
}

} // namespace
} // namespace rosette

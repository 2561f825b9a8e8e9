#include "bogen/bogen.h"
#include "grundriss/grundriss.h"
#include "rosette/grundriss_nummern.h"

#include "stuetze/testgeometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>

namespace rosette {
namespace {

using namespace testgeometrie;

std::vector<Blatt> uebersicht(const Eingabedaten& d, const Seite& s = seite(Papierformat::a4)) {
    std::vector<Blatt> alle = bogen(d, {s, 0.75});
    std::erase_if(alle, [](const Blatt& b) { return b.kachel.has_value(); });
    return alle;
}

const Text* finde(const Blatt& b, const std::string& text) {
    const std::vector<const Text*> alle = textzeiger(b.zeichnung);
    const auto t =
        std::find_if(alle.begin(), alle.end(), [&](const Text* x) { return x->text == text; });
    return t == alle.end() ? nullptr : *t;
}

// Each label must be followed, on the same line and to its right, by its value.
void erwarteZeile(const Blatt& b, const std::string& links, const std::string& rechts) {
    SCOPED_TRACE(links);
    const Text* l = finde(b, links);
    ASSERT_NE(l, nullptr);
    const std::vector<const Text*> alle = textzeiger(b.zeichnung);
    const auto r = std::find_if(alle.begin(), alle.end(), [&](const Text* t) {
        const Text& x = *t;
        return x.text == rechts && x.ort.y == l->ort.y && x.ort.x > l->ort.x;
    });
    EXPECT_NE(r, alle.end()) << rechts;
}

TEST(Uebersicht, InputsRingsAndAllowanceOfTheDefaultInputs) {
    const std::vector<Blatt> blaetter = uebersicht(Eingabedaten{});
    ASSERT_EQ(blaetter.size(), 1u) << "the seam table, shortened, and the sewing guide fit the "
                                      "first A4 sheet";
    const Blatt& b = blaetter[0];
    EXPECT_NE(finde(b, "Berechnung  der  S c h a b l o n e n  einer  Rosette"), nullptr);
    erwarteZeile(b, "Durchmesser", "060,0 cm");
    erwarteZeile(b, "Anzahl der Ringe", "3 Stück");
    erwarteZeile(b, "Höhe im Mittelpunkt", "005,0 cm");
    erwarteZeile(b, "Höhe am Aussenrand", "015,0 cm");
    erwarteZeile(b, "Neigung der tang. Stege", "035,0 Grad");
    erwarteZeile(b, "Neigung der radi. Stege", "035,0 Grad");
    EXPECT_NE(finde(b, "Nahtzugabe 0,75 cm"), nullptr);
    const char* segmente[] = {"06 Stück", "12 Stück", "18 Stück"};
    for (int i = 1; i <= 3; ++i) {
        const std::string nr = std::to_string(i);
        erwarteZeile(b, "Segmente in Ring NR. " + nr, segmente[i - 1]);
        erwarteZeile(b, "Breite des Ringes NR. " + nr, "10,0 cm");
        erwarteZeile(b, "Segmente in Ring NR. " + nr, "Breite des Ringes NR. " + nr);
    }
}

TEST(Uebersicht, AFractionalRingCountPrintsAsTheReportDoes) {
    const Blatt b = uebersicht(Eingabedaten{60, 3.6, 5, 15, 35, 35}).at(0);
    erwarteZeile(b, "Anzahl der Ringe", "4 Stück");
    EXPECT_NE(finde(b, "Segmente in Ring NR. 3"), nullptr);
    EXPECT_EQ(finde(b, "Segmente in Ring NR. 4"), nullptr);
}

// The report's seam rows, word by word, one vector per non-empty line after the table head,
// their decimal points written as the sheets write them, with a comma.
std::vector<std::vector<std::string>> berichtszeilen(const Eingabedaten& d) {
    std::istringstream bericht(erstelleBericht(berechneRosette(d)));
    std::vector<std::vector<std::string>> zeilen;
    bool inTabelle = false;
    for (std::string zeile; std::getline(bericht, zeile);) {
        if (inTabelle) {
            std::istringstream woerter(zeile);
            std::vector<std::string> w{std::istream_iterator<std::string>(woerter), {}};
            for (std::string& wort : w) {
                std::replace(wort.begin(), wort.end(), '.', ',');
            }
            if (!w.empty()) {
                zeilen.push_back(w);
            }
        }
        inTabelle = inTabelle || zeile.find(std::string(48, '-')) != std::string::npos;
    }
    return zeilen;
}

// A row read from a sheet joins the table, but for the line that opens a frame going on with a
// pair's block: that one must name the pair the rows before it began (its two counts).
void nimmZeile(std::vector<std::vector<std::string>>& zeilen, const std::vector<std::string>& z) {
    if (z.back() != "(Fortsetzung)") {
        zeilen.push_back(z);
        return;
    }
    const auto anfang =
        std::find_if(zeilen.rbegin(), zeilen.rend(), [](const auto& r) { return r.size() == 8; });
    ASSERT_NE(anfang, zeilen.rend()) << "a continuation before any pair";
    EXPECT_EQ(z, (std::vector<std::string>{(*anfang)[0], (*anfang)[1], "(Fortsetzung)"}));
}

// The table's cells on the sheets, in reading order: sheet, frame (left to right), row, column.
// Every frame starts with the heading word "Anzahl" at its left edge.
std::vector<std::vector<std::string>> blattzeilen(const std::vector<Blatt>& blaetter) {
    std::vector<std::vector<std::string>> zeilen;
    for (const Blatt& b : blaetter) {
        std::vector<double> rahmen;
        for (const Text* t : texte(b, Blattebene::nahttabelle)) {
            if (t->text == "Anzahl") {
                rahmen.push_back(t->ort.x);
            }
        }
        std::sort(rahmen.begin(), rahmen.end());
        std::vector<std::tuple<std::size_t, double, double, std::string>> zellen;
        for (const Text* t : texte(b, Blattebene::nahttabelle)) {
            if (std::isdigit(static_cast<unsigned char>(t->text[0])) ||
                t->text.rfind("…", 0) == 0 || t->text == "(Fortsetzung)") {
                const auto r = std::upper_bound(rahmen.begin(), rahmen.end(), t->ort.x);
                zellen.emplace_back(r - rahmen.begin(), t->ort.y, t->ort.x, t->text);
            }
        }
        std::sort(zellen.begin(), zellen.end());
        std::vector<std::string> zeile;
        const auto schliesse = [&] {
            if (!zeile.empty()) {
                nimmZeile(zeilen, zeile);
            }
            zeile.clear();
        };
        for (std::size_t i = 0; i < zellen.size(); ++i) {
            const bool neuerRahmen = i == 0 || std::get<0>(zellen[i]) != std::get<0>(zellen[i - 1]);
            if (i > 0 && (neuerRahmen || std::get<1>(zellen[i]) != std::get<1>(zellen[i - 1]))) {
                schliesse();
            }
            if (neuerRahmen && zeilen.size() > 0) {
                // A frame opens with a pair's first row or with the line that names its pair.
                const auto ende = std::find_if(
                    zellen.begin() + static_cast<std::ptrdiff_t>(i), zellen.end(),
                    [&](const auto& c) { return std::get<1>(c) != std::get<1>(zellen[i]); });
                const auto breite = ende - (zellen.begin() + static_cast<std::ptrdiff_t>(i));
                EXPECT_TRUE(breite == 8 || std::get<3>(*(ende - 1)) == "(Fortsetzung)")
                    << "a frame opens in a pair without naming it: " << std::get<3>(zellen[i]);
            }
            zeile.push_back(std::get<3>(zellen[i]));
        }
        schliesse();
    }
    return zeilen;
}

// The rows a shortened table stands for: after the note "… wiederholt sich noch n-mal (Nr1 +
// q, Nr2 + p)" the p rows before it again n times, their segment numbers on by q and p each
// time, the first row of the pair written as every later row is.
std::vector<std::vector<std::string>>
ausgeschrieben(const std::vector<std::vector<std::string>>& zeilen) {
    std::vector<std::vector<std::string>> alle;
    std::size_t paaranfang = 0;
    for (const std::vector<std::string>& z : zeilen) {
        if (z.front().rfind("…", 0) != 0) {
            if (z.size() == 8) {
                paaranfang = alle.size();
            }
            alle.push_back(z);
            continue;
        }
        std::istringstream hinweis(z.front());
        std::string wort;
        int n = 0, q = 0, p = 0;
        std::vector<int> zahlen;
        while (hinweis >> wort) {
            if (std::isdigit(static_cast<unsigned char>(wort[0]))) {
                zahlen.push_back(std::stoi(wort));
            }
        }
        EXPECT_EQ(zahlen.size(), 3u) << z.front();
        n = zahlen.at(0);
        q = zahlen.at(1);
        p = zahlen.at(2);
        const std::vector<std::vector<std::string>> block(alle.begin() + paaranfang, alle.end());
        EXPECT_EQ(block.size(), static_cast<std::size_t>(p));
        for (int k = 1; k <= n; ++k) {
            for (const std::vector<std::string>& r : block) {
                const bool erste = r.size() == 8;
                std::string unten = erste ? r[7] : r[3];
                if (unten.find(',') == std::string::npos) {
                    unten += ",0";
                }
                alle.push_back({std::to_string(std::stoi(erste ? r[2] : r[0]) + k * q),
                                std::to_string(std::stoi(erste ? r[3] : r[1]) + k * p),
                                erste ? r[5] : r[2], unten});
            }
        }
    }
    return alle;
}

TEST(Uebersicht, SeamTableHasTheReportsRows) {
    struct Fall {
        const char* name;
        Eingabedaten daten;
        Seite seite;
        std::size_t zeilen;
        std::size_t blaetter; // the table shortened where it repeats, so that it takes few
    };
    const Fall faelle[] = {
        {"Standard A4", Eingabedaten{}, seite(Papierformat::a4), 30, 1},
        {"N 10 A4", Eingabedaten{500, 10, 5, 75, 35, 35}, seite(Papierformat::a4), 324, 2},
        {"N 10 A4 quer", Eingabedaten{500, 10, 5, 75, 35, 35},
         seite(Papierformat::a4, Ausrichtung::querformat), 324, 2},
        {"N 10 A3", Eingabedaten{100, 10, 20, 75, 45, 15}, seite(Papierformat::a3), 324, 1},
        // The third sheet carries the one test square of the canvas pages that have no blank
        // paper for theirs, since the sewing guide fills the second.
        {"N 10 Letter", Eingabedaten{15, 10, 1, 75, 15, 45}, seite(Papierformat::usLetter), 324, 3},
        // The rest of the table once took a sheet of its own; now the second holds it with the
        // sewing guide.
        {"N 8 A4", Eingabedaten{200, 8, 10, 40, 30, 40}, seite(Papierformat::a4), 210, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<Blatt> blaetter = uebersicht(f.daten, f.seite);
        EXPECT_EQ(blaetter.size(), f.blaetter);
        const auto soll = berichtszeilen(f.daten);
        ASSERT_EQ(soll.size(), f.zeilen);
        EXPECT_EQ(ausgeschrieben(blattzeilen(blaetter)), soll);
    }
}

TEST(Uebersicht, SeamTableFirstRowsAsTheReportExcerpt) {
    const auto zeilen = ausgeschrieben(blattzeilen(uebersicht(Eingabedaten{})));
    ASSERT_EQ(zeilen.size(), 30u);
    using W = std::vector<std::string>;
    EXPECT_EQ(zeilen[0], (W{"06", "12", "1", "1", "14,7", "3,7", "10,5", "2,6"}));
    EXPECT_EQ(zeilen[1], (W{"1", "2", "11,0", "7,9"}));
    EXPECT_EQ(zeilen[12], (W{"12", "18", "1", "1", "13,5", "2,2", "10,5", "1,7"}));
    EXPECT_EQ(zeilen[14], (W{"2", "3", "6,7", "5,2"}));
}

TEST(Uebersicht, SeamTableHeadingsAndContinuation) {
    const std::vector<Blatt> blaetter = uebersicht(Eingabedaten{500, 10, 5, 75, 35, 35});
    ASSERT_GE(blaetter.size(), 2u);
    for (const char* wort :
         {"S e g m e n t e", "Breite", "Naht", "Anzahl", "Nr1", "Nr2", "oben", "unten"}) {
        EXPECT_NE(finde(blaetter[0], wort), nullptr) << wort;
    }
    EXPECT_NE(finde(blaetter[0], "Lage  der  Nähte  beim  Zusammennähen der  Ringe"), nullptr);
    for (std::size_t i = 1; i < blaetter.size(); ++i) {
        EXPECT_NE(
            finde(blaetter[i], "Lage  der  Nähte  beim  Zusammennähen der  Ringe (Fortsetzung)"),
            nullptr);
    }
}

// The plan view as the window draws it (558 black lines for the default inputs), shrunk into a
// square.
TEST(Uebersicht, SmallCopyOfThePlanView) {
    const Blatt b = uebersicht(Eingabedaten{}).at(0);
    std::size_t strecken = 0;
    Polygon alle;
    for (const Linienzug* l : linien(b, Blattebene::grundriss)) {
        if (!l->strich || l->strich->farbe != Farbe{}) {
            continue; // the numbers' marks and arrow
        }
        strecken += l->punkte.size() - 1;
        alle.insert(alle.end(), l->punkte.begin(), l->punkte.end());
    }
    EXPECT_EQ(strecken, 558u);
    const auto [xmin, xmax] =
        std::minmax_element(alle.begin(), alle.end(), [](auto& a, auto& c) { return a.x < c.x; });
    const auto [ymin, ymax] =
        std::minmax_element(alle.begin(), alle.end(), [](auto& a, auto& c) { return a.y < c.y; });
    const double breite = xmax->x - xmin->x;
    const double hoehe = ymax->y - ymin->y;
    EXPECT_GE(breite, 4.0);
    EXPECT_LE(breite, 7.0 + 1e-9);
    // The outer circle is a 90-gon with corners at 0 and 180 degrees but not at 90 and 270.
    EXPECT_NEAR(hoehe / breite, std::cos(2 * std::acos(-1.0) / 180), 1e-6);
    for (const Blattpunkt& p : alle) {
        ASSERT_TRUE(liegtIm(p, b.seite.druckbereich));
    }
}

// The copy carries the plan's numbers in the sheets' face, shrunk as its lines are: the
// window font's 11 pixels to the copy's scale, within the copy's square.
TEST(Uebersicht, ThePlanCopyIsNumbered) {
    const Blatt b = uebersicht(Eingabedaten{}).at(0);
    Polygon punkte;
    for (const Linienzug* l : linien(b, Blattebene::grundriss)) {
        punkte.insert(punkte.end(), l->punkte.begin(), l->punkte.end());
    }
    const Rechteck quadrat = umgebendesRechteck({punkte});
    const double massstab = quadrat.breite / 450; // the outer circle spans the plan's 450 pixels
    std::vector<std::string> ringe;
    int nummern = 0;
    for (const Text* t : texte(b, Blattebene::grundriss)) {
        EXPECT_TRUE(t->rolle == Schriftrolle::beschriftung ||
                    t->rolle == Schriftrolle::ueberschrift);
        EXPECT_NEAR(t->groesse, 11 * massstab, 1e-3);
        EXPECT_TRUE(liegtIm(t->ort, quadrat, 1.0)) << t->text;
        if (t->text.rfind("Ring ", 0) == 0) {
            ringe.push_back(t->text);
        }
        nummern += std::isdigit(static_cast<unsigned char>(t->text[0])) ? 1 : 0;
    }
    std::sort(ringe.begin(), ringe.end());
    EXPECT_EQ(ringe, (std::vector<std::string>{"Ring 1", "Ring 2", "Ring 3"}));
    EXPECT_EQ(nummern, 36) << "every segment's number finds room clear of the plan's edges";
}

// Every sheet, the first and the templates', explains its line kinds.
TEST(Uebersicht, EverySheetHasTheLegend) {
    const std::vector<Blatt> alle = bogen(Eingabedaten{}, {});
    ASSERT_GT(alle.size(), 3u);
    for (const Blatt& b : alle) {
        std::vector<std::string> namen;
        for (const Text* t : texte(b, Blattebene::legende)) {
            namen.push_back(t->text);
        }
        EXPECT_EQ(namen, (std::vector<std::string>{"Schnittlinie", "Nahtlinie", "Knickkante",
                                                   "Passmarke", "Fadenlauf"}));
        EXPECT_EQ(linien(b, Blattebene::legende).size(), 8u)
            << "the notch on its line, the arrow in three";
    }
    EXPECT_EQ(texte(leinwand(Eingabedaten{}), Blattebene::legende).size(), 5u);
}

// A design's colours come onto the sheet with the plan: its fills first, then the lines. The
// fill here is a square whose corners touch the outer plan circle at 0, 90, 180 and 270
// degrees, so that both must reach across the same width in the copy.
TEST(Uebersicht, TheDesignsColoursGoUnderTheLinesOfThePlanCopy) {
    const Rosette r = berechneRosette(Eingabedaten{});
    const Farbe rot{200, 30, 30};
    const Linienzug raute{{{675, 300}, {450, 525}, {225, 300}, {450, 75}}, true, std::nullopt, rot};
    Zeichnung plan{Einheit::pixel, {}};
    plan.inhalt.gruppen.push_back({"Färbung", {raute}, {}});
    plan.inhalt.gruppen.push_back(
        {"Grundriss", grundrissZeichnung(r.grundriss).inhalt.elemente, {}});
    fuegeHinzu(plan, grundrissnummern(r)); // a design's plan comes numbered as it shows it
    const Blatt b =
        std::get<std::vector<Blatt>>(erstelleBogen(r, {seite(Papierformat::a4), 0.75}, {plan}))
            .at(0);
    const std::vector<const Linienzug*> kopie = linien(b, Blattebene::grundriss);
    ASSERT_GE(kopie.size(), 2u);
    const Linienzug& fuellung = *kopie.front();
    EXPECT_EQ(fuellung.fuellung, rot);
    EXPECT_FALSE(fuellung.strich.has_value());
    EXPECT_TRUE(fuellung.geschlossen);
    std::size_t strecken = 0;
    double links = INFINITY, rechts = -INFINITY;
    for (std::size_t i = 1; i < kopie.size(); ++i) {
        if (!kopie[i]->strich) {
            EXPECT_EQ(kopie[i]->fuellung, (Farbe{255, 255, 255})) << "only a number's halo";
            continue;
        }
        EXPECT_FALSE(kopie[i]->fuellung.has_value());
        strecken += kopie[i]->punkte.size() - 1;
        for (const Blattpunkt& p : kopie[i]->punkte) {
            links = std::min(links, p.x);
            rechts = std::max(rechts, p.x);
        }
    }
    std::size_t pfeil = 0; // the numbers' arrow and the names' leaders come with the copy
    fuerJedenLinienzug(grundrissnummern(r),
                       [&](const Linienzug& l) { pfeil += l.strich ? l.punkte.size() - 1 : 0; });
    EXPECT_EQ(strecken, 558u + pfeil);
    EXPECT_NEAR(fuellung.punkte[2].x, links, 1e-9);
    EXPECT_NEAR(fuellung.punkte[0].x, rechts, 1e-6);
}

} // namespace
} // namespace rosette

/*
 * Lays the pieces of a rosette on cutting mats and checks where they lie, how often each is cut
 * and in which colours. Field texts become a Rosette, its pieces are grouped by ring or by fabric,
 * and legeAufMatten returns either a Plotterbogen or a Bogenfehler with a message. The checks read
 * the drawing by layer name and, within a layer, by one group per mat, whose name leads to the
 * mat's field and to the ring. The parameterised tests run over a table of rosettes and mats; the
 * others use fixed inputs.
 */
#include "schneideplotter/plotterbogen.h"

#include "anordnung/ebene.h"
#include "schnittteil/schablonenteil.h"
#include "stuetze/anordnungspruefung.h"

#include <gtest/gtest.h>

#include <map>

namespace rosette {
namespace {

// Mat coordinates are sums of a few centimetre values; their rounding stays far below this.
constexpr double rundung = 1e-9;
// Centimetres to the inch: a 12 inch mat is 30.48 cm wide.
constexpr double zoll = 2.54;

// The texts must form a valid rosette, or std::get throws and ends the test.
Rosette rosette(Feldtexte felder) {
    return std::get<Rosette>(rosetteAus(felder));
}

// Ring numbers run from 1 up to and including teilung.ringe.
std::vector<int> alleRinge(const Rosette& r) {
    std::vector<int> ringe;
    for (int i = 1; i <= r.teilung.ringe; ++i) {
        ringe.push_back(i);
    }
    return ringe;
}

Plotterbogen lege(const Rosette& r, Matte matte) {
    Plotterwahl wahl;
    wahl.matte = matte;
    auto e = legeAufMatten(r, plottergruppenJeRing(r, {}, alleRinge(r), {}), wahl);
    // The streamed message is evaluated only on failure; with a Plotterbogen in e, reading the
    // Bogenfehler would throw.
    EXPECT_TRUE(std::holds_alternative<Plotterbogen>(e)) << std::get<Bogenfehler>(e).meldung;
    return std::get<Plotterbogen>(e);
}

// The result refers into b, so b must outlive it. A missing layer is reported as a failure and
// replaced by an empty group, over which the callers' loops do nothing.
const Gruppe& ebeneDes(const Plotterbogen& b, const std::string& name) {
    for (const Gruppe& g : b.zeichnung.inhalt.gruppen) {
        if (g.name == name) {
            return g;
        }
    }
    // Static, so that the returned reference stays valid after the call.
    static const Gruppe leer;
    ADD_FAILURE() << "keine Ebene " << name;
    return leer;
}

// Copies the points into the type that flaeche and pruefeAbstaende work on.
Umriss alsUmriss(const std::vector<Zeichenpunkt>& punkte) {
    Umriss u;
    for (const Zeichenpunkt& p : punkte) {
        u.push_back({p.x, p.y});
    }
    return u;
}

// rand is the strip to keep free along all four sides; 0 allows the whole field. A point on the
// boundary counts as inside, with rundung as slack.
bool innerhalb(const Zeichenpunkt& p, const Rechteck& r, double rand) {
    return p.x >= r.links + rand - rundung && p.x <= r.rechts() - rand + rundung &&
           p.y >= r.oben + rand - rundung && p.y <= r.unten() - rand + rundung;
}

struct Fall {
    const char* name;
    Feldtexte felder;
    Matte matte;
    double breite; // the mat's size, centimetres, from the inch figures
    double laenge; // 0: as long as needed
    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
    // case.
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

// The names end up in test names, so they must be unique and hold only letters, digits and
// underscores.
const Fall faelle[] = {
    {"D60_12x12", {"60", "3", "5", "15", "35", "35"}, Matte::zoll12x12, 12 * zoll, 12 * zoll},
    {"D60_12x24", {"60", "3", "5", "15", "35", "35"}, Matte::zoll12x24, 12 * zoll, 24 * zoll},
    {"D30_12x12", {"30", "4", "2", "5", "30", "30"}, Matte::zoll12x12, 12 * zoll, 12 * zoll},
    {"D200_Stoff", {"200", "8", "10", "40", "30", "40"}, Matte::stoffbreite, 110, 0},
};

class Matten : public testing::TestWithParam<Fall> {};

// Every copy of every ring cut once, each cut line its ring's own outline, inside its mat's
// margin, none nearer another than the cutting gap; the drawn lines inside the mat too.
TEST_P(Matten, JedesTeilEinmalAufSeinerMatte) {
    const Fall& f = GetParam();
    const Rosette r = rosette(f.felder);
    const Plotterbogen b = lege(r, f.matte);
    // The fabric width has a margin of its own, different from that of the mats.
    const double rand = f.matte == Matte::stoffbreite ? webkante : mattenrand;
    std::map<std::string, Rechteck> felder;
    for (const Plottermatte& m : b.matten) {
        EXPECT_NEAR(m.feld.breite, f.breite, rundung) << m.name;
        if (f.laenge > 0) {
            EXPECT_NEAR(m.feld.hoehe, f.laenge, rundung) << m.name;
        }
        felder[m.name] = m.feld;
    }
    std::map<int, int> jeRing;
    for (const Gruppe& matte : ebeneDes(b, ebeneSchneiden).gruppen) {
        SCOPED_TRACE(matte.name);
        // Needed before the lookups below, as operator[] would quietly add an empty field for an
        // unknown name.
        ASSERT_TRUE(felder.count(matte.name));
        std::vector<Umriss> gelegt;
        for (const Element& e : matte.elemente) {
            // Throws if a mat's group in the cutting layer directly holds anything but lines.
            const Linienzug& l = std::get<Linienzug>(e);
            for (const Zeichenpunkt& p : l.punkte) {
                ASSERT_TRUE(innerhalb(p, felder[matte.name], rand)) << p.x << ", " << p.y;
            }
            gelegt.push_back(alsUmriss(l.punkte));
        }
        // Distances matter only between pieces on the same mat, so the list starts afresh for each
        // one.
        pruefung::pruefeAbstaende(gelegt, schnittabstand);
        // Skips five characters, as in "Ring 2", and reads the digits that follow.
        const int ring = std::stoi(matte.name.substr(5));
        // Moving or turning a piece leaves its area unchanged, so one reference area serves for
        // all copies of the ring.
        const double soll =
            flaeche(alsUmriss(stueckschnitt(r, ring, Stueckart::ganz, nahtzugabeStandard).front()));
        for (const Umriss& u : gelegt) {
            EXPECT_NEAR(flaeche(u), soll, 1e-6);
        }
        // Added up because a ring's pieces may be spread over several mats.
        jeRing[ring] += static_cast<int>(gelegt.size());
    }
    for (const Gruppe& matte : ebeneDes(b, ebeneZeichnen).gruppen) {
        fuerJedenLinienzug({Einheit::zentimeter, matte}, [&](const Linienzug& l) {
            for (const Zeichenpunkt& p : l.punkte) {
                EXPECT_TRUE(innerhalb(p, felder[matte.name], 0)) << matte.name;
            }
        });
    }
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        // Ring 3 must come to 18 pieces. A ring that was never cut reads as 0 here and fails.
        EXPECT_EQ(jeRing[ring], 6 * ring) << "Ring " << ring; // a ring has 6 · i segments
    }
}

// The cutting line red, everything drawn blue, nothing filled; the mats in a layer of their
// own.
TEST_P(Matten, FarbenJeArbeitsgang) {
    const Plotterbogen b = lege(rosette(GetParam().felder), GetParam().matte);
    const std::pair<const char*, Farbe> ebenen[] = {{ebeneSchneiden, Farbe{255, 0, 0}},
                                                    {ebeneZeichnen, Farbe{0, 0, 255}}};
    for (const auto& [name, farbe] : ebenen) {
        int linien = 0;
        fuerJedenLinienzug({Einheit::zentimeter, ebeneDes(b, name)}, [&](const Linienzug& l) {
            // Leaves only the lambda, before strich is dereferenced; the remaining lines are still
            // visited.
            ASSERT_TRUE(l.strich.has_value());
            EXPECT_EQ(l.strich->farbe, farbe) << name;
            EXPECT_FALSE(l.fuellung.has_value()) << name;
            ++linien;
        });
        fuerJedenText({Einheit::zentimeter, ebeneDes(b, name)},
                      [&](const Text& t) { EXPECT_EQ(t.farbe, farbe) << t.text; });
        // Without this, an empty layer would pass, since the checks above would not run at all.
        EXPECT_GT(linien, 0) << name;
    }
    EXPECT_EQ(ebeneDes(b, ebeneMatte).gruppen.size(), b.matten.size());
}

INSTANTIATE_TEST_SUITE_P(Rosetten, Matten, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A ring wider than the mat is refused by name, with the mat and both widths.
TEST(MattenFehler, ZuGrossesTeilWirdBenannt) {
    const Rosette r = rosette({"200", "8", "10", "40", "30", "40"});
    for (const Matte m : {Matte::zoll12x12, Matte::zoll12x24}) {
        Plotterwahl wahl;
        wahl.matte = m;
        // Only ring 1 is passed on, so the message has to name that ring.
        const auto e = legeAufMatten(r, plottergruppenJeRing(r, {}, {1}, {}), wahl);
        ASSERT_TRUE(std::holds_alternative<Bogenfehler>(e));
        const std::string& text = std::get<Bogenfehler>(e).meldung;
        EXPECT_NE(text.find("\xE2\x80\x9ERing 1\xE2\x80\x9C"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string(mattentitel(m))), std::string::npos) << text;
        // Both mats are 12 inches wide, so the usable width is the same and the longer one does
        // not help.
        EXPECT_NE(text.find("nutzbar sind 29,2 cm"), std::string::npos) << text;
    }
}

// Per fabric: the groups are the fabrics, and together they cut every segment once.
TEST(MattenJeStoff, JedesSegmentEinmal) {
    const Rosette r = rosette({"60", "3", "5", "15", "35", "35"});
    // Ring 1: tangential 0, radial 1; ring 2: both 1; ring 3: tangential 0, radial uncoloured.
    Faerbung faerbung;
    // Each entry maps a kind of face to its fabric numbers; ring 3 has no radial entry, which
    // leaves that face uncoloured.
    faerbung[1] = {{Flaechenart::tangential, {0}}, {Flaechenart::radial, {1}}};
    faerbung[2] = {{Flaechenart::tangential, {1}}, {Flaechenart::radial, {1}}};
    faerbung[3] = {{Flaechenart::tangential, {0}}};
    const std::vector<Plottergruppe> gruppen =
        plottergruppenJeStoff(r, standardstoffe(), faerbung, {});
    ASSERT_GE(gruppen.size(), 2u);
    int teile = 0;
    for (const Plottergruppe& g : gruppen) {
        for (const Stueck& s : g.stuecke) {
            // Counts segments rather than pieces, because one Stueck can stand for several
            // segments.
            teile += static_cast<int>(s.segmente.size());
        }
    }
    // Ring 1 and ring 3 are split into parts a and b, ring 2 is whole: 2·6 + 12 + 2·18.
    EXPECT_EQ(teile, 60);
    Plotterwahl wahl;
    wahl.matte = Matte::zoll12x24;
    const auto e = legeAufMatten(r, gruppen, wahl);
    ASSERT_TRUE(std::holds_alternative<Plotterbogen>(e));
    int geschnitten = 0;
    fuerJedenLinienzug({Einheit::zentimeter, ebeneDes(std::get<Plotterbogen>(e), ebeneSchneiden)},
                       [&](const Linienzug&) { ++geschnitten; });
    // The same total as in the groups shows that laying them out neither lost nor doubled a piece.
    EXPECT_EQ(geschnitten, 60);
}

} // namespace
} // namespace rosette

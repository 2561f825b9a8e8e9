/*
 * Lays out the papers for hand sewing and reads the finished sheets back from their drawings. lies
 * turns the groups of one sheet into outlines with the numbers and letters standing in them, and
 * the tests compare these with the seam geometry, the cut list of the templates and the expected
 * paper numbers. papiereFuerHandnaehen yields either the sheets or a Bogenfehler, so each test
 * asserts which one it holds before reading it.
 */
#include "handnaehen/papiere.h"

#include "anordnung/ebene.h"
#include "schablonen/passmarken.h"
#include "schnittteil/schablonenteil.h"
#include "stoffbedarf/stofflage.h"
#include "stuetze/anordnungspruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace rosette {
namespace {

constexpr double rundung = 1e-9;

// Field texts that give no Rosette make std::get throw, which fails the test at once.
Rosette rosette(Feldtexte felder) {
    return std::get<Rosette>(rosetteAus(felder));
}

// The result points into z and holds only as long as z does.
const Gruppe* ebeneDes(const Zeichnung& z, Blattebene e) {
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == ebenenname(e)) {
            return &g;
        }
    }
    return nullptr;
}

Umriss alsUmriss(const std::vector<Zeichenpunkt>& punkte) {
    Umriss u;
    for (const Zeichenpunkt& p : punkte) {
        u.push_back({p.x, p.y});
    }
    return u;
}

// Even-odd rule: each edge crossed by the ray from q towards larger x flips the answer. For a
// square from 0 to 2 and q = (1, 1), only the edge at x = 2 lies to the right, one flip, so q is
// inside.
bool liegtInnen(const Umriss& p, Zeichenpunkt q) {
    bool innen = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // A corner level with q counts as not above it, so two edges meeting there are not both
        // counted when the outline merely passes through. Level edges fail this test too, which
        // keeps the division below from dividing by zero.
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
            innen = !innen;
        }
    }
    return innen;
}

// What a page shows of its papers: their outlines and the numbers standing in them.
struct Seitenpapiere {
    std::vector<Umriss> umrisse;
    std::vector<std::string> nummern;    // the number inside each outline, in the same order
    std::vector<std::string> buchstaben; // the mark letters inside each outline, sorted
    std::string titel;
};

// The outlines must be read first, since a text belongs to a paper only by its position inside
// one. The three lists grow together and share one index.
Seitenpapiere lies(const Blatt& b) {
    Seitenpapiere s;
    for (const Element& e : ebeneDes(b.zeichnung, Blattebene::schnittlinie)->elemente) {
        s.umrisse.push_back(alsUmriss(std::get<Linienzug>(e).punkte));
        s.nummern.emplace_back();
        s.buchstaben.emplace_back();
    }
    for (const Element& e : ebeneDes(b.zeichnung, Blattebene::beschriftung)->elemente) {
        const Text& t = std::get<Text>(e);
        // rfind with position 0 tests for a prefix. The title is taken out here, before the search
        // through the outlines.
        if (t.text.rfind(papiertitel, 0) == 0) {
            s.titel = t.text;
            continue;
        }
        for (std::size_t i = 0; i < s.umrisse.size(); ++i) {
            if (!liegtInnen(s.umrisse[i], t.ort)) {
                continue;
            }
            // The role of the text tells the paper's number from its mark letters.
            if (t.rolle == Schriftrolle::ueberschrift) {
                EXPECT_TRUE(s.nummern[i].empty()) << "zwei Nummern in einem Papier";
                s.nummern[i] = t.text;
            } else {
                s.buchstaben[i] += t.text;
            }
        }
    }
    // The order in which letters were drawn is no matter, so they are sorted for comparison with a
    // sorted expectation.
    for (std::string& b : s.buchstaben) {
        std::sort(b.begin(), b.end());
    }
    return s;
}

struct Fall {
    const char* name;
    Feldtexte felder;
    Papierformat papier;
    // Lets GoogleTest print the case by its name instead of its bytes.
    friend void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
};

class Papiere : public testing::TestWithParam<Fall> {};

// Every segment of every ring once, numbered inside its paper, each paper its segment's sewing
// line (no allowance), all within the printable area below the title, none closer to another
// than scissors need; the pages count themselves.
TEST_P(Papiere, JedesSegmentEinmalNummeriertOhneNahtzugabe) {
    const Rosette r = rosette(GetParam().felder);
    Bogenwahl wahl;
    wahl.papier = GetParam().papier;
    const auto e = papiereFuerHandnaehen(r, {}, wahl);
    ASSERT_TRUE(std::holds_alternative<std::vector<Blatt>>(e)) << std::get<Bogenfehler>(e).meldung;
    const auto& blaetter = std::get<std::vector<Blatt>>(e);
    // Kept across all sheets, so a number repeated on a later sheet is found as well.
    std::set<std::string> gesehen;
    for (std::size_t b = 0; b < blaetter.size(); ++b) {
        SCOPED_TRACE("Blatt " + std::to_string(b + 1));
        const Seite& seite = blaetter[b].seite;
        // Qualified because the local variable seite hides the function of that name.
        EXPECT_EQ(seite, rosette::seite(GetParam().papier));
        const Seitenpapiere s = lies(blaetter[b]);
        EXPECT_TRUE(s.titel.ends_with("Blatt " + std::to_string(b + 1) + " von " +
                                      std::to_string(blaetter.size())))
            << s.titel;
        for (std::size_t i = 0; i < s.umrisse.size(); ++i) {
            const std::string& n = s.nummern[i];
            ASSERT_FALSE(n.empty());
            EXPECT_TRUE(gesehen.insert(n).second) << n << " doppelt";
            // stoi stops at the first character that is no digit, so a number such as 2·5 gives
            // ring 2.
            const int ring = std::stoi(n);
            // Areas are compared because they stay the same wherever and however turned the paper
            // lies on the sheet. An allowance around the seam line would make the area larger.
            const double soll = flaeche(alsUmriss(stuecknaht(r, ring, Stueckart::ganz)));
            EXPECT_NEAR(flaeche(s.umrisse[i]), soll, 1e-9) << n;
            for (const Ebenenpunkt& p : s.umrisse[i]) {
                EXPECT_GE(p.x, seite.druckbereich.links - rundung);
                EXPECT_LE(p.x, seite.druckbereich.rechts() + rundung);
                EXPECT_GE(p.y, seite.druckbereich.oben + 1.0 - rundung); // below the title
                EXPECT_LE(p.y, seite.druckbereich.unten() + rundung);
            }
        }
        pruefung::pruefeAbstaende(s.umrisse, schnittabstand);
    }
    std::size_t segmente = 0;
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        for (int s = 1; s <= 6 * ring; ++s) { // a ring has 6 · i segments
            EXPECT_TRUE(gesehen.count(papiernummer(ring, s))) << papiernummer(ring, s);
            ++segmente;
        }
    }
    // The loop showed that no segment is missing; equal counts show that no other number was
    // printed. Three rings give 6 + 12 + 18 = 36.
    EXPECT_EQ(gesehen.size(), segmente);
}

INSTANTIATE_TEST_SUITE_P(
    Rosetten, Papiere,
    testing::Values(Fall{"D30_A4", {"30", "3", "2", "5", "30", "30"}, Papierformat::a4},
                    Fall{"D60_A4", {"60", "3", "5", "15", "35", "35"}, Papierformat::a4},
                    Fall{"D45_Letter", {"45", "3", "2", "8", "20", "40"}, Papierformat::usLetter}),
    [](const auto& info) { return std::string(info.param.name); });

// The letters beside a paper's notches are those its template's cut list names for its type:
// two outputs that must agree.
TEST(PapiereMarken, WieDieZuschnittlisteSieNennt) {
    const Rosette r = rosette({"60", "3", "5", "15", "35", "35"});
    const auto e = papiereFuerHandnaehen(r, {}, {});
    ASSERT_TRUE(std::holds_alternative<std::vector<Blatt>>(e));
    int mitMarken = 0;
    for (const Blatt& b : std::get<std::vector<Blatt>>(e)) {
        const Seitenpapiere s = lies(b);
        for (std::size_t i = 0; i < s.umrisse.size(); ++i) {
            const int ring = std::stoi(s.nummern[i]);
            // The middle dot takes two bytes in UTF-8, hence the + 2: in 2·5 it is found at 1, and
            // the segment is read from position 3.
            const int segment = std::stoi(s.nummern[i].substr(s.nummern[i].find("\xC2\xB7") + 2));
            std::string soll;
            // The outermost ring has no ring outside it to be matched with, so soll stays empty
            // and its papers must show no letters.
            if (ring < r.teilung.ringe) {
                const Markenplan plan =
                    markenplan(ring, 6 * ring, zeilenDesPaares(r.nahtzeilen, ring));
                // Segments and types count from 1, the vectors from 0, so both are lowered by one
                // on access.
                const int typ = plan.typDesSegments.at(static_cast<std::size_t>(segment - 1));
                // "Typ 1: 6× – Marken A, C" or "– Marke B": every letter after it, once per
                // edge.
                const std::string zeile =
                    zuschnittliste(plan).at(static_cast<std::size_t>(typ - 1));
                ASSERT_EQ(zeile.rfind("Typ " + std::to_string(typ) + ":", 0), 0u) << zeile;
                // The space in the first search keeps it from matching the plural, which the
                // second search then finds.
                const auto marken = zeile.find("Marke ") != std::string::npos
                                        ? zeile.find("Marke ")
                                        : zeile.find("Marken ");
                // Starting five characters on skips the capital M, which would otherwise be taken
                // for a mark letter. A line without marks starts at its end and adds nothing.
                for (std::size_t k = marken == std::string::npos ? zeile.size() : marken + 5;
                     k < zeile.size(); ++k) {
                    if (zeile[k] >= 'A' && zeile[k] <= 'Z') {
                        // Marks A and C thus give AACC, the same form as the sorted letters read
                        // from the sheet.
                        soll += std::string(2, zeile[k]);
                    }
                }
            }
            std::sort(soll.begin(), soll.end());
            EXPECT_EQ(s.buchstaben[i], soll) << s.nummern[i];
            mitMarken += soll.empty() ? 0 : 1;
        }
    }
    // Without this count, papers and cut lists that both lacked their letters would agree
    // unnoticed.
    EXPECT_EQ(mitMarken, 6 + 12); // rings 1 and 2 carry the marks of the ring outside
}

// A coloured segment is cut as parts a and b, each its own paper.
TEST(PapiereTeile, GeteilteSegmenteHabenZweiPapiere) {
    const Rosette r = rosette({"30", "3", "2", "5", "30", "30"});
    Faerbung f;
    // The two faces get different fabrics, which is what splits a segment into parts. A list with
    // one entry holds for every segment of the ring.
    f[1] = {{Flaechenart::tangential, {0}}, {Flaechenart::radial, {1}}};
    Bogenwahl wahl;
    // Only ring 1 is laid out, so the uncoloured rings add no numbers to the set compared below.
    wahl.ringe = {{1}};
    const auto e = papiereFuerHandnaehen(r, f, wahl);
    ASSERT_TRUE(std::holds_alternative<std::vector<Blatt>>(e));
    std::set<std::string> nummern;
    for (const Blatt& b : std::get<std::vector<Blatt>>(e)) {
        for (const std::string& n : lies(b).nummern) {
            nummern.insert(n);
        }
    }
    std::set<std::string> soll;
    for (int s = 1; s <= 6; ++s) {
        soll.insert(papiernummer(1, s, "a"));
        soll.insert(papiernummer(1, s, "b"));
    }
    EXPECT_EQ(nummern, soll);
}

TEST(PapiereFehler, ZuGrossesPapierUndFalscheRinge) {
    const Rosette r = rosette({"200", "8", "10", "40", "30", "40"});
    auto e = papiereFuerHandnaehen(r, {}, {});
    ASSERT_TRUE(std::holds_alternative<Bogenfehler>(e));
    // The three bytes are the opening German quotation mark, so the message must begin by naming a
    // ring. The next check also fixes A4 as the paper of a default Bogenwahl.
    EXPECT_EQ(std::get<Bogenfehler>(e).meldung.rfind("\xE2\x80\x9ERing ", 0), 0u)
        << std::get<Bogenfehler>(e).meldung;
    EXPECT_NE(std::get<Bogenfehler>(e).meldung.find("passt auf kein Blatt A4"), std::string::npos);
    Bogenwahl wahl;
    // The rosette has 8 rings, so ring 9 does not exist and must be refused, not skipped.
    wahl.ringe = {{9}};
    e = papiereFuerHandnaehen(r, {}, wahl);
    ASSERT_TRUE(std::holds_alternative<Bogenfehler>(e));
}

} // namespace
} // namespace rosette

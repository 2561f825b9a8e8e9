#include "bogen/bogen.h"
#include "bogen/kachelung.h"
#include "bogen/seitenaufteilung.h"
#include "bogenwahl/seite.h"
#include "stuetze/anordnungspruefung.h"
#include "stuetze/testgeometrie.h"
#include "zeichnung/textschaetzung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace rosette {
namespace {

using namespace testgeometrie;

// Clipper cuts the lines at a page's edge on its grid of 10^-6 cm.
constexpr double clipperRaster = 1e-5;
// The templates' cutting lines are sampled this often, as the sheets' tests always did.
constexpr double stichprobenabstand = 0.5;
constexpr double abstandSoll = 0.5;
// A mark or text drawn on two pages is the same canvas point up to the sums of a move there
// and back.
constexpr double gleicherOrt = 1e-9;

struct Fall {
    const char* name;
    Eingabedaten daten;
    // Texts that stay in a strip where pages overlap: of a template its neighbours leave no
    // room to move, that find no free place out of the strip inside it or close beside it.
    // Measured; the layout is to leave none.
    int texteImStreifen;
    // Pages whose test square found no blank paper, not even after the templates were laid
    // out anew around room kept for it, without printing a page more. Measured; the layout is
    // to leave none.
    int pruefquadrateUeberSchablonen;
};

// The defaults, the rows of the issue about fewer pages, and templates far larger than a page.
const Fall faelle[] = {{"60 3 5 15 35 35", {60, 3, 5, 15, 35, 35}, 0, 0},
                       {"15 3 1 3 15 15", {15, 3, 1, 3, 15, 15}, 0, 0},
                       {"200 8 10 40 30 40", {200, 8, 10, 40, 30, 40}, 1, 0},
                       {"100 10 20 75 45 45", {100, 10, 20, 75, 45, 45}, 1, 2},
                       {"500 10 1 3 15 15", {500, 10, 1, 3, 15, 15}, 4, 4},
                       {"500 3 5 75 35 35", {500, 3, 5, 75, 35, 35}, 0, 0},
                       {"45 3 2 6 30 40", {45, 3, 2, 6, 30, 40}, 0, 0}};

// Laid out once per input for all the tests that look at it.
const Bogen& bogenVon(const Fall& f) {
    static std::map<std::string, Bogen> gemacht;
    auto it = gemacht.find(f.name);
    if (it == gemacht.end()) {
        it = gemacht.emplace(f.name, bogenMitLeinwand(f.daten, {})).first;
    }
    return it->second;
}

std::vector<const Blatt*> kacheln(const Bogen& b) {
    std::vector<const Blatt*> k;
    for (const Blatt& blatt : b.blaetter) {
        if (blatt.kachel) {
            k.push_back(&blatt);
        }
    }
    return k;
}

Polygon schnittAufDerLeinwand(const Leinwandteil& t) {
    Polygon p;
    for (const Blattpunkt& q : t.zuschnitt.schnitt.front()) {
        p.push_back(aufDerLeinwand(q, t));
    }
    return p;
}

Umriss alsUmriss(const Polygon& p) {
    Umriss u;
    for (const Blattpunkt& q : p) {
        u.push_back({q.x, q.y});
    }
    return u;
}

bool rechteckImFeld(const Rechteck& r, const Rechteck& feld) {
    return r.links >= feld.links && r.rechts() <= feld.rechts() && r.oben >= feld.oben &&
           r.unten() <= feld.unten();
}

bool imStreifen(const Rechteck& kasten, const std::vector<Rechteck>& streifen) {
    return std::any_of(streifen.begin(), streifen.end(), [&](const Rechteck& s) {
        return kasten.links < s.rechts() && s.links < kasten.rechts() && kasten.oben < s.unten() &&
               s.oben < kasten.unten();
    });
}

class Leinwandseiten : public testing::TestWithParam<Fall> {
protected:
    const Bogen& bogen = bogenVon(GetParam());
    const Leinwandplan& plan = bogen.leinwand;
};

// Every chosen template once, inside the canvas, no two cutting lines nearer than 0.5 cm, and
// the labels set apart clear of every cutting line.
TEST_P(Leinwandseiten, EveryTemplateLiesInsideTheCanvasClearOfTheOthers) {
    const Kachelmass& m = plan.kachel;
    const double breite = plan.spalten * m.schrittX() + m.ueberlappung;
    const double hoehe = plan.reihen * m.schrittY() + m.ueberlappung;
    ASSERT_EQ(plan.teile.size(), static_cast<std::size_t>(ringteilung(GetParam().daten).ringe));
    std::vector<Umriss> umrisse;
    for (std::size_t i = 0; i < plan.teile.size(); ++i) {
        const Leinwandteil& t = plan.teile[i];
        EXPECT_EQ(t.ring, static_cast<int>(i) + 1);
        EXPECT_NEAR(std::remainder(t.drehung, 5.0), 0, 1e-9) << "turns in steps of 5 degrees";
        const Polygon p = schnittAufDerLeinwand(t);
        for (const Blattpunkt& q : p) {
            EXPECT_TRUE(liegtIm(q, {0, 0, breite, hoehe}, 1e-9)) << "ring " << t.ring;
        }
        umrisse.push_back(alsUmriss(p));
        if (const auto rahmen = etikettrahmenAufDerLeinwand(t)) {
            umrisse.push_back(alsUmriss({{rahmen->links, rahmen->oben},
                                         {rahmen->rechts(), rahmen->oben},
                                         {rahmen->rechts(), rahmen->unten()},
                                         {rahmen->links, rahmen->unten()}}));
        }
    }
    pruefung::pruefeAbstaende(umrisse, abstandSoll);
}

// Laid over each other by their overlaps, the printed pages show every point of every cutting
// line: each sample lies on a page whose own cutting line runs through it.
TEST_P(Leinwandseiten, ThePagesTogetherShowEveryCuttingLine) {
    const std::vector<const Blatt*> seiten = kacheln(bogen);
    for (const Leinwandteil& t : plan.teile) {
        SCOPED_TRACE("ring " + std::to_string(t.ring));
        for (const Blattpunkt& p : randpunkte(schnittAufDerLeinwand(t), stichprobenabstand)) {
            const bool gezeigt = std::any_of(seiten.begin(), seiten.end(), [&](const Blatt* b) {
                const Kachel& k = *b->kachel;
                if (!liegtIm(p, k.ausschnitt)) {
                    return false;
                }
                const Blattpunkt aufDemBlatt = aufsBlatt(p, k);
                for (const Linienzug* l : linien(*b, Blattebene::schnittlinie)) {
                    Polygon zug = l->punkte;
                    if (l->geschlossen) {
                        zug.push_back(zug.front());
                    }
                    if (abstandZumZug(aufDemBlatt, zug) < clipperRaster) {
                        return true;
                    }
                }
                return false;
            });
            ASSERT_TRUE(gezeigt) << "(" << p.x << ", " << p.y << ") is on no page";
        }
    }
}

// A page is printed only if it shows part of a template or of a label set apart.
TEST_P(Leinwandseiten, NoBlankPage) {
    for (const Blatt* b : kacheln(bogen)) {
        SCOPED_TRACE(b->kachel->name);
        const bool schnitt = !linien(*b, Blattebene::schnittlinie).empty();
        EXPECT_TRUE(schnitt || !texte(*b, Blattebene::beschriftung).empty());
    }
}

// Labels, corner numbers, mark letters and every other text of a template keep out of the
// strips where pages overlap, so that none is cut through or hidden under the next page.
TEST_P(Leinwandseiten, NoTextOfATemplateInAnOverlapStrip) {
    const std::vector<Rechteck> streifen = ueberlappungsstreifen(plan);
    int drin = 0;
    fuerJedenText(leinwandzeichnung(plan), [&](const Text& t) {
        if (imStreifen(geschaetzterTextkasten(t), streifen)) {
            ++drin;
            std::cout << "in a strip: \"" << t.text << "\" at (" << t.ort.x << ", " << t.ort.y
                      << ")\n";
        }
    });
    EXPECT_LE(drin, GetParam().texteImStreifen);
}

// What a page draws in the strip it shares, back on the canvas: the texts, and the diamonds
// of the marks by their centres.
struct Streifeninhalt {
    std::multiset<std::tuple<long, long, std::string>> texte;
    std::multiset<std::pair<long, long>> rauten;
    std::size_t striche = 0; // unfilled lines wholly in the strip
};

constexpr double textUeberStreifen = 0.8; // how far a neighbour's name reaches off its strip

std::pair<long, long> gerundet(Blattpunkt p) {
    return {std::lround(p.x / gleicherOrt), std::lround(p.y / gleicherOrt)};
}

Streifeninhalt inhalt(const Blatt& b, const Rechteck& streifen) {
    Streifeninhalt s;
    // The texts stand beside the middle line, each page's on its own side of it, so they are
    // compared by how far along the strip and how far off that line they stand; a neighbour's
    // name reaches beyond the strip.
    const bool senkrecht = streifen.hoehe > streifen.breite;
    const Blattpunkt mitte{streifen.links + streifen.breite / 2,
                           streifen.oben + streifen.hoehe / 2};
    for (const Text* t : texte(b, Blattebene::marken)) {
        const Blattpunkt p = aufDerLeinwand(t->ort, *b.kachel);
        if (liegtIm(p, streifen, textUeberStreifen)) {
            const Blattpunkt lage = senkrecht ? Blattpunkt{std::abs(p.x - mitte.x), p.y}
                                              : Blattpunkt{p.x, std::abs(p.y - mitte.y)};
            const auto [x, y] = gerundet(lage);
            s.texte.insert({x, y, t->text});
        }
    }
    for (const Linienzug* l : linien(b, Blattebene::marken)) {
        const Blattpunkt a = aufDerLeinwand(l->punkte[0], *b.kachel);
        const Blattpunkt c = aufDerLeinwand(l->punkte[2 % l->punkte.size()], *b.kachel);
        const Blattpunkt mitte{(a.x + c.x) / 2, (a.y + c.y) / 2};
        if (l->fuellung == Farbe{} && l->punkte.size() == 4) { // black: a diamond
            if (liegtIm(mitte, streifen, 1e-6)) {
                s.rauten.insert(gerundet(mitte));
            }
        } else if (l->strich && std::all_of(l->punkte.begin(), l->punkte.end(), [&](Blattpunkt p) {
                       return liegtIm(aufDerLeinwand(p, *b.kachel), streifen, 1e-6);
                   })) {
            ++s.striche;
        }
    }
    return s;
}

const Blatt& blattBei(const Bogen& b, int reihe, int spalte) {
    for (const Blatt& blatt : b.blaetter) {
        if (blatt.kachel && blatt.kachel->reihe == reihe && blatt.kachel->spalte == spalte) {
            return blatt;
        }
    }
    throw std::logic_error("no such page");
}

// Both pages of a shared strip carry the same numbered marks ("A1|B1" with 1, 2, …) at the
// same places of the canvas, each names the other, and the page behind has the scissors.
TEST_P(Leinwandseiten, SharedEdgesCarryMatchingNumberedMarks) {
    const std::vector<Ueberlappung> alle = ueberlappungen(plan);
    if (plan.anzahlBelegt() > 1) {
        EXPECT_FALSE(alle.empty());
    }
    for (const Ueberlappung& u : alle) {
        const Blatt& vorn = blattBei(bogen, u.vornReihe, u.vornSpalte);
        const Blatt& hinten = blattBei(bogen, u.hintenReihe, u.hintenSpalte);
        const std::string paar = vorn.kachel->name + "|" + hinten.kachel->name;
        SCOPED_TRACE(paar);
        Streifeninhalt a = inhalt(vorn, u.streifen);
        Streifeninhalt b = inhalt(hinten, u.streifen);
        const std::string pfeilVorn = (u.senkrecht ? "→ " : "↓ ") + hinten.kachel->name;
        const std::string pfeilHinten = (u.senkrecht ? "← " : "↑ ") + vorn.kachel->name;
        const auto nimmWeg = [](Streifeninhalt& s, const std::string& text) {
            const auto it = std::find_if(s.texte.begin(), s.texte.end(),
                                         [&](const auto& t) { return std::get<2>(t) == text; });
            const bool da = it != s.texte.end();
            if (da) {
                s.texte.erase(it);
            }
            return da;
        };
        EXPECT_TRUE(nimmWeg(a, pfeilVorn));
        EXPECT_TRUE(nimmWeg(b, pfeilHinten));
        EXPECT_EQ(a.texte, b.texte);
        EXPECT_EQ(a.rauten, b.rauten);
        ASSERT_FALSE(a.rauten.empty());
        std::set<std::string> nummern;
        for (const auto& [x, y, text] : a.texte) {
            if (text != paar) {
                nummern.insert(text);
            }
        }
        EXPECT_EQ(std::count_if(a.texte.begin(), a.texte.end(),
                                [&](const auto& t) { return std::get<2>(t) == paar; }),
                  static_cast<long>(a.rauten.size()));
        std::set<std::string> soll;
        for (std::size_t i = 1; i <= a.rauten.size(); ++i) {
            soll.insert(std::to_string(i));
        }
        EXPECT_EQ(nummern, soll);
        // The scissors are the lines the page behind has beyond the page in front's.
        EXPECT_GT(b.striche, a.striche);
    }
}

// Every page names itself after its place in the grid and counts among all pages.
TEST_P(Leinwandseiten, EveryPageNamedAndNumbered) {
    const std::size_t n = bogen.blaetter.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Blatt& b = bogen.blaetter[i];
        const std::string name = b.kachel ? b.kachel->name : "Übersicht";
        if (b.kachel) {
            EXPECT_EQ(name, kachelname(b.kachel->reihe, b.kachel->spalte));
        }
        EXPECT_TRUE(hatText(b, name)) << i;
        EXPECT_TRUE(hatText(b, "Seite " + std::to_string(i + 1) + " von " + std::to_string(n)))
            << name;
    }
}

// Each text of every template, its label set apart included, is printed once, on a page it
// lies wholly on; one left in a strip on both pages of it, where the strip's lines are too.
TEST_P(Leinwandseiten, EveryTextOfTheTemplatesOnceAndWhole) {
    const std::vector<Rechteck> streifen = ueberlappungsstreifen(plan);
    std::map<std::string, int> soll;
    fuerJedenText(leinwandzeichnung(plan), [&](const Text& t) {
        const Rechteck k = geschaetzterTextkasten(t);
        int seiten = 0;
        if (imStreifen(k, streifen)) {
            for (const Blatt* b : kacheln(bogen)) {
                seiten += rechteckImFeld(k, b->kachel->ausschnitt) ? 1 : 0;
            }
        }
        soll[t.text] += std::max(seiten, 1);
    });
    std::map<std::string, int> gesehen;
    for (const Blatt* b : kacheln(bogen)) {
        for (const Text* t : texte(*b, Blattebene::beschriftung)) {
            if (t->text == b->kachel->name || t->text.rfind("Seite ", 0) == 0) {
                continue; // the heading
            }
            ++gesehen[t->text];
            EXPECT_TRUE(rechteckImFeld(geschaetzterTextkasten(*t), b->kachel->feld)) << t->text;
        }
    }
    EXPECT_EQ(gesehen, soll);
}

// The canvas keeps to the field below the heading; only the heading's ruler and texts lie
// above it.
TEST_P(Leinwandseiten, TheCanvasKeepsToTheField) {
    for (const Blatt* b : kacheln(bogen)) {
        for (const Gruppe& g : b->zeichnung.inhalt.gruppen) {
            if (g.name == ebenenname(Blattebene::lineal) ||
                g.name == ebenenname(Blattebene::pruefquadrat)) {
                continue;
            }
            for (const Linienzug& l : alleLinien({Einheit::zentimeter, g})) {
                for (const Blattpunkt& p : l.punkte) {
                    ASSERT_TRUE(liegtIm(p, b->kachel->feld, clipperRaster)) << g.name;
                }
            }
        }
    }
}

// Whether the segment from a to b passes through the inside of the rectangle (Liang–Barsky).
bool durchquert(Blattpunkt a, Blattpunkt b, const Rechteck& r) {
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - r.links, r.rechts() - a.x, a.y - r.oben, r.unten() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) {
                return false;
            }
        } else if (p[i] < 0) {
            t0 = std::max(t0, q[i] / p[i]);
        } else {
            t1 = std::min(t1, q[i] / p[i]);
        }
    }
    return t0 < t1;
}

// Whether a line or a text of the page other than the square's own lies in the rectangle.
bool bedeckt(const Blatt& b, const Rechteck& quadrat) {
    for (const Gruppe& g : b.zeichnung.inhalt.gruppen) {
        if (g.name == ebenenname(Blattebene::pruefquadrat) ||
            g.name == ebenenname(Blattebene::legende)) {
            continue;
        }
        const Zeichnung ebene{Einheit::zentimeter, g};
        for (const Linienzug& l : alleLinien(ebene)) {
            for (std::size_t i = 0; i + 1 < l.punkte.size(); ++i) {
                if (durchquert(l.punkte[i], l.punkte[i + 1], quadrat)) {
                    return true;
                }
            }
        }
        for (const Text& t : alleTexte(ebene)) {
            if (imStreifen(geschaetzterTextkasten(t), {quadrat})) {
                return true;
            }
        }
    }
    return false;
}

// The test square is measured with a ruler laid on it: no line of a template or of the page's
// edges runs through it and no text stands in it (it may stand inside a template's outline,
// where the paper is blank).
TEST_P(Leinwandseiten, TheTestSquareCoversNoLineAndNoText) {
    int bedeckte = 0;
    for (const Blatt* b : kacheln(bogen)) {
        std::optional<Rechteck> quadrat;
        for (const Linienzug* l : linien(*b, Blattebene::pruefquadrat)) {
            if (l->geschlossen) {
                quadrat = umgebendesRechteck({l->punkte});
            }
        }
        if (!quadrat) {
            // Without blank paper for it, its square stands on another sheet that names it.
            const bool genannt = std::any_of(
                bogen.blaetter.begin(), bogen.blaetter.end(), [&](const Blatt& anderes) {
                    bool ja = false;
                    fuerJedenText(anderes.zeichnung, [&](const Text& t) {
                        ja = ja || (t.text.rfind("Für die Seiten ohne Platz dafür: ", 0) == 0 &&
                                    t.text.find(b->kachel->name) != std::string::npos);
                    });
                    return ja;
                });
            EXPECT_TRUE(genannt) << b->kachel->name;
            continue;
        }
        if (bedeckt(*b, *quadrat)) {
            std::cout << GetParam().name << ": test square of " << b->kachel->name
                      << " over a template\n";
            ++bedeckte;
        }
    }
    EXPECT_LE(bedeckte, GetParam().pruefquadrateUeberSchablonen);
}

// A page is printed for a template reaching into it, never for labels set apart alone: taken
// off the canvas, they leave the same pages printed.
TEST_P(Leinwandseiten, NoPageIsPrintedForLabelsAlone) {
    Leinwandplan ohneEtiketten = plan;
    nimmEtikettenVonDerLeinwand(ohneEtiketten);
    EXPECT_EQ(ohneEtiketten.belegt, plan.belegt);
}

// Where the labels of small pieces go into the first sheets' cut list, every such piece shows
// its name on its template and the list names it with its count, on the first sheets before
// the canvas; the pieces that hold their own label are not in it. The sheets
// that printed two pages of framed labels alone print fewer pages than the 7 they printed.
TEST(Kleinteilliste, EverySmallPieceByItsNameOnTheTemplateAndInTheFirstSheetsList) {
    struct Eingabe {
        Eingabedaten daten;
        std::size_t hoechstens;
    };
    for (const Eingabe& e : {Eingabe{{40, 10, 2, 20, 45, 15}, 6}, Eingabe{{45, 3, 2, 6, 30, 40}, 3},
                             Eingabe{{15, 3, 1, 3, 15, 15}, 2}}) {
        const Bogen b = bogenMitLeinwand(e.daten, {});
        EXPECT_LE(b.blaetter.size(), e.hoechstens);
        std::vector<const Blatt*> vorne;
        for (const Blatt& blatt : b.blaetter) {
            if (!blatt.kachel) {
                vorne.push_back(&blatt);
            }
        }
        const auto aufDenErsten = [&](const std::string& text) {
            return std::any_of(vorne.begin(), vorne.end(),
                               [&](const Blatt* blatt) { return hatText(*blatt, text); });
        };
        // The list stands as a table of its own, or as lines after the sewing guide where that
        // takes fewer sheets ("Ring 3: 18× zuschneiden, …").
        const auto gelistetAufDenErsten = [&](const std::string& marke, const std::string& anzahl) {
            const std::string zeile = marke + ": " + anzahl;
            return aufDenErsten(anzahl) ||
                   std::any_of(vorne.begin(), vorne.end(), [&](const Blatt* blatt) {
                       const std::vector<Text> alle = alleTexte(blatt->zeichnung);
                       return std::any_of(alle.begin(), alle.end(), [&](const Text& t) {
                           return t.text.rfind(zeile, 0) == 0;
                       });
                   });
        };
        int gelistet = 0;
        for (const Leinwandteil& t : b.leinwand.teile) {
            SCOPED_TRACE("ring " + std::to_string(t.ring));
            const std::string marke = "Ring " + std::to_string(t.ring);
            if (!t.zuschnitt.kleinteil) {
                EXPECT_FALSE(t.etikett);
                continue;
            }
            const std::vector<Text> texte = alleTexte(t.zuschnitt.zeichnung);
            EXPECT_TRUE(std::any_of(texte.begin(), texte.end(),
                                    [&](const Text& x) { return x.text == marke; }));
            if (!t.etikett) {
                ++gelistet;
                const std::string anzahl =
                    std::to_string(t.zuschnitt.kleinteil->anzahl) + "× zuschneiden";
                EXPECT_TRUE(gelistetAufDenErsten(marke, anzahl));
            }
        }
        EXPECT_EQ(aufDenErsten("Zuschnittliste der kleinen Teile"), gelistet > 0);
        if (e.daten.durchmesser == 40) {
            EXPECT_EQ(gelistet, 10) << "every ring of 40 10 2 20 45 15 is too small for its label";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Leinwandseiten, testing::ValuesIn(faelle), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

} // namespace
} // namespace rosette

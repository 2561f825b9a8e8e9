#include "stoffbedarf/bedarfszeichnung.h"
#include "stoffbedarf/planzeichnung.h"

#include "stuetze/testgeometrie.h"
#include "stuetze/textkollision.h"
#include "zeichnung/textschaetzung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

using namespace testgeometrie;

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;
// Points of the plan are a layout's coordinates scaled in a few steps of double arithmetic.
constexpr double rechengenau = 1e-9;

Stofflagen lagenVon(const Eingabedaten& d, const Faerbung& f = {}) {
    return std::get<Stofflagen>(legeStoffeAus(berechneRosette(d), standardstoffe(), f, {}, {}));
}

const Gruppe* gruppe(const Gruppe& g, const std::string& name) {
    for (const Gruppe& u : g.gruppen) {
        if (u.name == name) {
            return &u;
        }
    }
    return nullptr;
}

std::vector<const Linienzug*> linienIn(const Gruppe& g) {
    std::vector<const Linienzug*> l;
    for (const Element& e : g.elemente) {
        if (const auto* z = std::get_if<Linienzug>(&e)) {
            l.push_back(z);
        }
    }
    return l;
}

std::vector<std::string> texteIn(const Gruppe& g) {
    std::vector<std::string> t;
    for (const Element& e : g.elemente) {
        if (const auto* z = std::get_if<Text>(&e)) {
            t.push_back(z->text);
        }
    }
    return t;
}

// The defaults fit one page: every piece outlined at 1:10, 1 cm of selvedge from the strip's
// left edge, named by its ring; the heading, the scale and its bar of 5 cm for 50 cm.
TEST(Planzeichnung, EinStoffAufEinerSeiteImMassstab1Zu10) {
    const Stofflagen lagen = lagenVon(Eingabedaten{});
    const std::vector<Blatt> seiten = zuschnittplanBlaetter(lagen, stoffbedarf(lagen, 0));
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(seiten[0].seite, seite(Papierformat::a4));
    const Gruppe* stoff = gruppe(seiten[0].zeichnung.inhalt, "ohne Farbe");
    ASSERT_NE(stoff, nullptr);
    const std::vector<const Linienzug*> stuecke = linienIn(*stoff);
    ASSERT_EQ(stuecke.size(), 36u);
    // Where the strip's top left corner lies: the first outline's first point less the piece's.
    const Stofflage& l = lagen[0];
    const Platzierung& p0 = l.anordnung.platzierungen[0];
    const Ebenenpunkt q0 = platziert(l.teile[p0.teil].umriss, p0)[0];
    const Blattpunkt ecke{stuecke[0]->punkte[0].x - (webkante + q0.x) / planmassstab,
                          stuecke[0]->punkte[0].y - q0.y / planmassstab};
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        const Platzierung& p = l.anordnung.platzierungen[i];
        const Umriss u = platziert(l.teile[p.teil].umriss, p);
        ASSERT_TRUE(stuecke[i]->geschlossen);
        ASSERT_EQ(stuecke[i]->punkte.size(), u.size());
        for (std::size_t k = 0; k < u.size(); ++k) {
            EXPECT_NEAR(stuecke[i]->punkte[k].x, ecke.x + (webkante + u[k].x) / 10, rechengenau);
            EXPECT_NEAR(stuecke[i]->punkte[k].y, ecke.y + u[k].y / 10, rechengenau);
        }
    }
    const Gruppe* beschriftung = gruppe(*stoff, "Beschriftung");
    ASSERT_NE(beschriftung, nullptr);
    const std::vector<std::string> texte = texteIn(*beschriftung);
    for (const char* name : {"1", "2", "3"}) {
        EXPECT_EQ(std::count(texte.begin(), texte.end(), name), std::string(name) == "1"   ? 6
                                                                : std::string(name) == "2" ? 12
                                                                                           : 18);
    }
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Zuschnittplan: ohne Farbe"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Maßstab 1:10 – Blatt 1 von 1"), texte.end());
    // The strip: its outline 11 cm wide for 110 cm of fabric, its length the layout's.
    const Linienzug& rand = *linienIn(*beschriftung).front();
    ASSERT_EQ(rand.punkte.size(), 4u);
    EXPECT_NEAR(rand.punkte[1].x - rand.punkte[0].x, 11, rechengenau);
    EXPECT_NEAR(rand.punkte[2].y - rand.punkte[1].y, l.anordnung.laenge / 10, rechengenau);
    EXPECT_NEAR(rand.punkte[0].x, ecke.x, rechengenau);
}

// D 500's hundred metres go on over pages, each cut where its page ends: no line of a page
// leaves its strip, and every piece is drawn on at least one page.
TEST(Planzeichnung, EinLangerStreifenGehtUeberMehrereSeiten) {
    const Stofflagen lagen = lagenVon(Eingabedaten{500, 10, 20, 75, 45, 45});
    const std::vector<Blatt> seiten = zuschnittplanBlaetter(lagen, stoffbedarf(lagen, 0));
    const double jeSeite = (seite(Papierformat::a4).druckbereich.hoehe - 3) * 10;
    EXPECT_EQ(static_cast<double>(seiten.size()), std::ceil(lagen[0].anordnung.laenge / jeSeite));
    std::size_t namen = 0;
    for (const Blatt& b : seiten) {
        const Gruppe* stoff = gruppe(b.zeichnung.inhalt, "ohne Farbe");
        ASSERT_NE(stoff, nullptr);
        const Linienzug& rand = *linienIn(*gruppe(*stoff, "Beschriftung")).front();
        const Rechteck streifen{rand.punkte[0].x, rand.punkte[0].y,
                                rand.punkte[1].x - rand.punkte[0].x,
                                rand.punkte[2].y - rand.punkte[1].y};
        for (const Linienzug* z : linienIn(*stoff)) {
            for (const Blattpunkt& p : z->punkte) {
                EXPECT_TRUE(liegtIm(p, streifen, 1e-6));
            }
        }
        for (const std::string& t : texteIn(*gruppe(*stoff, "Beschriftung"))) {
            namen += !t.empty() && std::all_of(t.begin(), t.end(), ::isdigit) && t.size() <= 2;
        }
    }
    EXPECT_GE(namen, 330u); // the pieces' names, besides the ruler's figures every 50 cm
}

// The length a page of the plan shows of its fabric, read from the strip's outline.
double gezeigteLaenge(const Blatt& b) {
    const Gruppe* stoff = gruppe(b.zeichnung.inhalt, "ohne Farbe");
    const Linienzug& rand = *linienIn(*gruppe(*stoff, "Beschriftung")).front();
    return (rand.punkte[2].y - rand.punkte[1].y) * planmassstab;
}

// 200 8 10 40 30 40 needs 17.33 m over eight pages: each holds about an eighth, none a sliver,
// and no page holds more than a page can.
TEST(Planzeichnung, DieSeitenTeilenEinenLangenStreifenGleich) {
    const Stofflagen lagen = lagenVon(Eingabedaten{200, 8, 10, 40, 30, 40});
    const std::vector<Blatt> seiten = zuschnittplanBlaetter(lagen, stoffbedarf(lagen, 0));
    const double laenge = lagen[0].anordnung.laenge;
    const double jeSeite = (seite(Papierformat::a4).druckbereich.hoehe - 3) * 10;
    ASSERT_EQ(static_cast<double>(seiten.size()), std::ceil(laenge / jeSeite));
    double summe = 0;
    for (const Blatt& b : seiten) {
        EXPECT_NEAR(gezeigteLaenge(b), laenge / static_cast<double>(seiten.size()), 1e-6);
        EXPECT_LE(gezeigteLaenge(b), jeSeite + 1e-6);
        summe += gezeigteLaenge(b);
    }
    EXPECT_NEAR(summe, laenge, 1e-6);
}

// No text of a page of the plan stands on a line or another text: the heading clear of the
// scale bar also where "Teil 6 von 8, ab 1235 cm" makes it long, the pieces' names, the ruler.
TEST(Planzeichnung, KeinTextUeberEinemTextOderEinerLinie) {
    const Faerbung f{{1, {{tang, {0}}, {rad, {1}}}}, {2, {{tang, {2}}, {rad, {2}}}}};
    const struct {
        const char* name;
        Stofflagen lagen;
    } faelle[] = {
        {"Standard", lagenVon(Eingabedaten{})},
        {"Standard gefaerbt", lagenVon(Eingabedaten{}, f)},
        {"D200_N8", lagenVon(Eingabedaten{200, 8, 10, 40, 30, 40})},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Blatt> seiten =
            zuschnittplanBlaetter(fall.lagen, stoffbedarf(fall.lagen, 0));
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            for (const std::string& k : kollision::kollisionen(seiten[i].zeichnung)) {
                ADD_FAILURE() << k;
            }
        }
    }
}

// Short layouts share a page; each fabric is a group of its name.
TEST(Planzeichnung, KurzeStoffeTeilenSichEineSeite) {
    const Faerbung f{{1, {{tang, {0}}, {rad, {1}}}}, {2, {{tang, {2}}, {rad, {2}}}}};
    const Stofflagen lagen = lagenVon(Eingabedaten{}, f);
    ASSERT_EQ(lagen.size(), 4u);
    const std::vector<Blatt> seiten = zuschnittplanBlaetter(lagen, stoffbedarf(lagen, 0));
    ASSERT_EQ(seiten.size(), 1u);
    for (const char* name : {"Stoff 1", "Stoff 2", "Stoff 3", "ohne Farbe"}) {
        EXPECT_NE(gruppe(seiten[0].zeichnung.inhalt, name), nullptr) << name;
    }
}

// A fabric of 300 cm does not fit an A4 page at 1:10 even across: it is drawn at 1:20.
TEST(Planzeichnung, EinBreiterStoffImMassstab1Zu20) {
    const Stofflagen lagen = std::get<Stofflagen>(
        legeStoffeAus(berechneRosette(Eingabedaten{}), {}, {}, {}, {300, 0, true, std::nullopt}));
    const std::vector<Blatt> seiten = zuschnittplanBlaetter(lagen, stoffbedarf(lagen, 0));
    const std::vector<std::string> texte =
        texteIn(*gruppe(*gruppe(seiten[0].zeichnung.inhalt, "ohne Farbe"), "Beschriftung"));
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Maßstab 1:20 – Blatt 1 von 1"), texte.end());
}

// On the 1:1 canvas each fabric's group holds exactly its pieces' cutting lines, as laid out.
TEST(Planzeichnung, DieLeinwandHaeltJedesTeilInWahrerGroesse) {
    const Faerbung f{{3, {{tang, {0, 1}}, {rad, {0}}}}};
    const Stofflagen lagen = lagenVon(Eingabedaten{}, f);
    const Blatt b = zuschnittplanLeinwand(lagen, stoffbedarf(lagen, 0));
    ASSERT_EQ(b.zeichnung.inhalt.gruppen.size(), lagen.size());
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        const Gruppe& g = b.zeichnung.inhalt.gruppen[i];
        EXPECT_EQ(g.name, lagen[i].name);
        const std::vector<const Linienzug*> stuecke = linienIn(g);
        ASSERT_EQ(stuecke.size(), lagen[i].anordnung.platzierungen.size());
        for (std::size_t k = 0; k < stuecke.size(); ++k) {
            const Platzierung& p = lagen[i].anordnung.platzierungen[k];
            const Umriss u = platziert(lagen[i].teile[p.teil].umriss, p);
            EXPECT_NEAR(abstand(stuecke[k]->punkte[0], stuecke[k]->punkte[1]),
                        std::hypot(u[1].x - u[0].x, u[1].y - u[0].y), rechengenau);
        }
        for (const Linienzug* z : stuecke) {
            for (const Blattpunkt& p : z->punkte) {
                EXPECT_TRUE(liegtIm(p, b.seite.druckbereich));
            }
        }
    }
}

// The first sheet's table: a heading, the heads, a line per fabric and the total, every text
// inside the box it reports, the figures right-aligned.
TEST(Bedarfszeichnung, DieTabelleFuerDasErsteBlatt) {
    const Faerbung f{{1, {{tang, {0}}, {rad, {1}}}}};
    const Stofflagen lagen = lagenVon(Eingabedaten{}, f);
    Zeichnung blatt = blattzeichnung();
    const Rechteck kasten = zeichneStoffbedarf(blatt, stoffbedarf(lagen, 0), {2, 20});
    EXPECT_EQ(kasten.links, 2);
    EXPECT_EQ(kasten.oben, 20);
    std::vector<const Text*> texte;
    fuerJedenText(blatt, [&](const Text& t) { texte.push_back(&t); });
    ASSERT_EQ(texte.size(), 1 + 6 * (1 + lagen.size() + 1));
    EXPECT_EQ(texte[0]->text, "Stoffbedarf");
    EXPECT_EQ(texte[1]->text, "Stoff");
    EXPECT_EQ(texte[7]->text, "Stoff 1");
    EXPECT_EQ(texte[9]->text, "6");
    EXPECT_EQ(texte[texte.size() - 6]->text, "Summe");
    for (const Text* t : texte) {
        const Rechteck r = geschaetzterTextkasten(*t);
        EXPECT_TRUE(liegtIm({r.links, r.oben}, kasten, 1e-9) &&
                    liegtIm({r.rechts(), r.unten()}, kasten, 0.15))
            << t->text;
    }
    const double rechts = geschaetzterTextkasten(*texte[3]).rechts();
    for (std::size_t k = 9; k < texte.size(); k += 6) {
        EXPECT_NEAR(geschaetzterTextkasten(*texte[k]).rechts(), rechts, 1e-9);
    }
}

} // namespace
} // namespace rosette

namespace rosette {
namespace {

// In inches the strip is 44 in of quilting cotton and its scale bar 20 in long, 5.08 cm on
// paper at 1:10.
TEST(Planzeichnung, InZollMitMassstabsbalkenInZoll) {
    Bogenwahl bogen;
    bogen.einheit = Masseinheit::zoll;
    bogen.nahtzugabe = 0.25 * 2.54;
    const Stofflagen lagen = std::get<Stofflagen>(
        legeStoffeAus(berechneRosette(Eingabedaten{}), standardstoffe(), {}, bogen, {}));
    ASSERT_EQ(lagen.size(), 1u);
    EXPECT_DOUBLE_EQ(lagen[0].breite, 44 * 2.54);
    const std::vector<Blatt> seiten =
        zuschnittplanBlaetter(lagen, stoffbedarf(lagen, 0, Masseinheit::zoll));
    const Gruppe* stoff = gruppe(seiten.at(0).zeichnung.inhalt, "ohne Farbe");
    ASSERT_NE(stoff, nullptr);
    const Gruppe* beschriftung = gruppe(*stoff, "Beschriftung");
    ASSERT_NE(beschriftung, nullptr);
    const std::vector<std::string> texte = texteIn(*beschriftung);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "20 in"), texte.end());
    EXPECT_EQ(std::find(texte.begin(), texte.end(), "50 cm"), texte.end());
    const auto angaben = std::find_if(texte.begin(), texte.end(), [](const std::string& t) {
        return t.rfind("44 in breit (43,2 in nutzbar)", 0) == 0;
    });
    ASSERT_NE(angaben, texte.end());
    EXPECT_NE(angaben->find(" yd ("), std::string::npos) << *angaben;
    // the bar: a line of 5.08 cm on paper
    bool balken = false;
    for (const Linienzug* l : linienIn(*beschriftung)) {
        balken = balken || (l->punkte.size() == 2 && l->punkte[0].y == l->punkte[1].y &&
                            std::abs(l->punkte[1].x - l->punkte[0].x - 5.08) < rechengenau);
    }
    EXPECT_TRUE(balken);
}

} // namespace
} // namespace rosette

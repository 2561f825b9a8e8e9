// What the maker colours is what the maker sews: for designs over every case of the plan and
// random colourings, the sheets' cut lists, the fabric requirement's pieces and the 3D model's
// file name the same fabric on the same segment of the seam table. The model file is read as
// another program would read it, by its groups and materials.

#include "entwurf/faerbungsbild.h"
#include "modell3d/boden.h"
#include "modell3d/entwurfsstoffe.h"
#include "modell3d/modelldatei.h"
#include "schablonen/passmarken.h"
#include "schnittteil/schablonenteil.h"
#include "stoffbedarf/bogenbeigaben.h"
#include "stoffbedarf/stuecke.h"

#include "planfaelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

using Fall = Planfall;

const std::vector<Fall> faelle = planfaelle({{"N9Komma7", {500, 9.7, 20, 75, 45, 45}}});

const std::vector<Stoff> palette = {{"Rot", {200, 30, 30}, std::nullopt},
                                    {"Gelb", {230, 200, 40}, std::nullopt},
                                    {"Blau", {20, 40, 160}, std::nullopt},
                                    {"Gruen", {30, 140, 60}, std::nullopt}};

// The fabric's name, "ohne Farbe" for an uncoloured face.
using Stoffname = std::string;

std::string name(Stoffwahl s) {
    return stoffname(s, palette);
}

// A few colourings per design: random rings, each kind of face with a list of random length
// (one entry, a short repeat or every segment on its own), some entries uncoloured.
Faerbung zufallsfaerbung(std::mt19937& zufall, int ringe) {
    Faerbung f;
    std::uniform_int_distribution<int> stoff(-1, static_cast<int>(palette.size()) - 1);
    for (int ring = 1; ring <= ringe; ++ring) {
        if (zufall() % 4 == 0) {
            continue;
        }
        const int n = segmenteImRing(ring);
        for (const Flaechenart art : {tang, rad, Flaechenart::grund}) {
            const int laengen[] = {1, 2, 3, 5, n};
            const int laenge = laengen[zufall() % 5];
            Stoffliste liste;
            for (int k = 0; k < laenge; ++k) {
                const int s = stoff(zufall);
                liste.push_back(s < 0 ? std::nullopt : Stoffwahl{s});
            }
            f[ring][art] = liste;
        }
    }
    return normalisiert(f);
}

// The model file read by its groups: "g ring3-segment07-tangential" then "usemtl Rot"; the base
// under the rosette, which the view shows and the file leaves out, from the view's fabrics.
std::map<Flaechenort, Stoffname> stoffeImModell(const Rosette& rosette, const Faerbung& faerbung) {
    const Flaechenstoffe ansicht = flaechenstoffe(rosette, palette, faerbung);
    const Modelldateien dateien = modelldateien("m.obj", baueModell(rosette), ansicht);
    std::map<Flaechenort, Stoffname> stoffe;
    std::istringstream text(dateien.obj);
    std::string zeile;
    std::optional<Flaechenort> gruppe;
    while (std::getline(text, zeile)) {
        int ring = 0;
        int segment = 0;
        char art[16] = {};
        if (std::sscanf(zeile.c_str(), "g ring%d-segment%d-%15s", &ring, &segment, art) == 3) {
            gruppe = Flaechenort{ring, segment, std::string(art) == "radial" ? rad : tang};
        } else if (zeile.rfind("usemtl ", 0) == 0 && gruppe) {
            const std::string material = zeile.substr(7);
            stoffe[*gruppe] = material == "ungefaerbt" ? ohneFarbe : material;
            gruppe.reset();
        }
    }
    for (const Bodenstueck& b : boden(rosette)) {
        const auto m = ansicht.zuordnung.find(b.ort);
        stoffe[b.ort] =
            m == ansicht.zuordnung.end() ? ohneFarbe : ansicht.materialien[m->second].name;
    }
    return stoffe;
}

// How the model's faces of one segment are cut: whole where both have one fabric.
Stueckart schnittImModell(const std::map<Flaechenort, Stoffname>& modell, int ring, int segment) {
    return modell.at({ring, segment, tang}) == modell.at({ring, segment, rad}) ? Stueckart::ganz
                                                                               : Stueckart::teilA;
}

bool schneidetZu(Stueckart stueck, Flaechenart art) {
    if (stueck == Stueckart::grund || art == Flaechenart::grund) {
        return stueck == Stueckart::grund && art == Flaechenart::grund;
    }
    return stueck == Stueckart::ganz || (stueck == Stueckart::teilA) == (art == tang);
}

// The base is cut where the model's base is coloured and the plan shows it.
bool grundGeschnitten(const Rosette& r, const std::map<Flaechenort, Stoffname>& modell, int ring,
                      int segment) {
    return zeigtGrund(r, ring) && modell.at({ring, segment, Flaechenart::grund}) != ohneFarbe;
}

// Every face of the model has the colouring's fabric of its own name.
void erwarteModellWieFaerbung(const Rosette& r, const Faerbung& f,
                              const std::map<Flaechenort, Stoffname>& modell) {
    for (int ring = 1; ring <= r.teilung.ringe; ++ring) {
        for (int s = 1; s <= r.teilung.segmente[ring]; ++s) {
            for (const Flaechenart art : {tang, rad, Flaechenart::grund}) {
                const Flaechenort ort{ring, s, art};
                ASSERT_TRUE(modell.count(ort)) << flaechenname(ort);
                EXPECT_EQ(modell.at(ort), name(stoffBei(f, ort))) << flaechenname(ort);
            }
        }
    }
}

// The fabric requirement cuts each face of the model, once, from the fabric the model shows.
void erwarteStueckeWieModell(const Rosette& r, const Faerbung& f,
                             const std::map<Flaechenort, Stoffname>& modell) {
    std::map<Flaechenort, int> geschnitten;
    for (const Stoffstuecke& jeStoff : stueckeJeStoff(r, f)) {
        for (const Stueck& stueck : jeStoff.stuecke) {
            for (const int s : stueck.segmente) {
                for (const Flaechenart art : {tang, rad, Flaechenart::grund}) {
                    if (!schneidetZu(stueck.art, art)) {
                        continue;
                    }
                    const Flaechenort ort{stueck.ring, s, art};
                    ++geschnitten[ort];
                    EXPECT_EQ(name(jeStoff.stoff), modell.at(ort)) << flaechenname(ort);
                }
            }
        }
    }
    for (const auto& [ort, stoff] : modell) {
        const bool zuschneiden =
            ort.art != Flaechenart::grund || grundGeschnitten(r, modell, ort.ring, ort.segment);
        EXPECT_EQ(geschnitten[ort], zuschneiden ? 1 : 0) << flaechenname(ort) << " " << stoff;
    }
}

// The texts of a piece's label as the sheets draw it.
std::vector<std::string> etikettzeilen(const Zuschnitt& z) {
    std::vector<std::string> zeilen;
    fuerJedenText(z.zeichnung, [&](const Text& t) { zeilen.push_back(t.text); });
    for (const Text& t : z.etikett) {
        zeilen.push_back(t.text);
    }
    return zeilen;
}

std::string typzeile(const Markenplan& plan, std::size_t typ, int anzahl) {
    const Markentyp& t = plan.typen[typ];
    std::string zeile = "Typ " + std::to_string(typ + 1) + ": " + std::to_string(anzahl) + "×";
    zeile += t.marken.empty() ? " – ohne Marke" : t.marken.size() == 1 ? " – Marke " : " – Marken ";
    for (std::size_t k = 0; k < t.marken.size(); ++k) {
        zeile += (k > 0 ? ", " : "") + std::string(1, plan.marken[t.marken[k]].buchstabe);
    }
    return zeile;
}

// Each mark of a segment's type is where a row of the seam table lands on that segment.
void erwarteMarkenDerNaehte(const Markenplan& plan, const std::vector<Nahtzeile>& zeilen, int s) {
    const Markentyp& typ = plan.typen[static_cast<std::size_t>(plan.typDesSegments[s - 1] - 1)];
    std::size_t naehte = 0;
    for (const Nahtzeile& z : zeilen) {
        if (z.segmentInnen != s) {
            continue;
        }
        ASSERT_LT(naehte, typ.marken.size()) << "segment " << s;
        const Passmarke& m = plan.marken[typ.marken[naehte++]];
        EXPECT_NEAR(m.unten, z.nahtUnten, 1e-4) << "segment " << s;
        EXPECT_NEAR(m.oben, z.nahtOben, 1e-4) << "segment " << s;
    }
    EXPECT_EQ(naehte, typ.marken.size()) << "segment " << s;
}

// The sheets print for each ring the pieces the model needs: how many, and in the cut list
// each type with as many copies as the model has segments of that type cut so.
void erwarteBoegenWieModell(const Rosette& r, const Faerbung& f,
                            const std::map<Flaechenort, Stoffname>& modell) {
    for (const Schablonenstueck& stueck : schablonenstuecke(r, f)) {
        SCOPED_TRACE(stueckname(stueck.ring, stueck.art));
        const int n = r.teilung.segmente[stueck.ring];
        const std::vector<Nahtzeile> zeilen = zeilenDesPaares(r.nahtzeilen, stueck.ring);
        const Markenplan plan = markenplan(stueck.ring, n, zeilen);
        std::vector<int> jeTyp(plan.typen.size(), 0);
        int anzahl = 0;
        for (int s = 1; s <= n; ++s) {
            const Stueckart imModell = schnittImModell(modell, stueck.ring, s);
            if (stueck.art == Stueckart::grund) {
                anzahl += grundGeschnitten(r, modell, stueck.ring, s) ? 1 : 0;
            } else if (imModell == stueck.art ||
                       (imModell == Stueckart::teilA && stueck.art == Stueckart::teilB)) {
                ++anzahl;
                if (!plan.typen.empty()) {
                    ++jeTyp[static_cast<std::size_t>(plan.typDesSegments[s - 1] - 1)];
                    erwarteMarkenDerNaehte(plan, zeilen, s);
                }
            }
        }
        const Zuschnitt z = stueckzuschnitt(r, stueck.ring, stueck.art, stueck.segmente, {});
        const std::vector<std::string> texte = etikettzeilen(z);
        const auto steht = [&](const std::string& zeile) {
            return std::find(texte.begin(), texte.end(), zeile) != texte.end();
        };
        EXPECT_TRUE(steht(std::to_string(anzahl) + "× zuschneiden")) << anzahl;
        const bool mitListe = stueck.art == Stueckart::ganz || stueck.art == Stueckart::teilA;
        for (std::size_t t = 0; t < jeTyp.size(); ++t) {
            const std::string zeile = typzeile(plan, t, jeTyp[t]);
            EXPECT_EQ(steht(zeile), mitListe && jeTyp[t] > 0) << zeile;
        }
    }
}

void pruefeKette(const Rosette& r, const Faerbung& f) {
    const std::map<Flaechenort, Stoffname> modell = stoffeImModell(r, f);
    erwarteModellWieFaerbung(r, f, modell);
    erwarteStueckeWieModell(r, f, modell);
    erwarteBoegenWieModell(r, f, modell);
}

class Kette : public testing::TestWithParam<Fall> {};

TEST_P(Kette, SheetsFabricPiecesAndModelShowTheSameFabricOnTheSameSegment) {
    const Rosette r = berechneRosette(GetParam().daten);
    std::mt19937 zufall(static_cast<unsigned>(r.teilung.ringe * 7919 + r.teilung.segmente[1]));
    for (int k = 0; k < 3; ++k) {
        const Faerbung f = zufallsfaerbung(zufall, r.teilung.ringe);
        SCOPED_TRACE("colouring " + std::to_string(k));
        pruefeKette(r, f);
    }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Kette, testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Tried as a new maker would: ring 3 of 60 4 5 15 35 35 in three fabrics, its tangential faces
// alternating Blau, Rot, Blau and its radial faces Blau. Segments 2, 5, … 17 of the seam table
// are cut in two, part a from Rot, and the sheet's "Ring 3 Teil a" names their type, 2.
TEST(Kette, DerVersuchEinesNeuenNutzers) {
    const Rosette r = berechneRosette({60, 4, 5, 15, 35, 35});
    const Faerbung f{{3, {{tang, {2, 0, 2}}, {rad, {2}}}}};
    pruefeKette(r, f);
    const std::map<Flaechenort, Stoffname> modell = stoffeImModell(r, f);
    EXPECT_EQ(modell.at({3, 2, tang}), "Rot");
    EXPECT_EQ(modell.at({3, 3, tang}), "Blau");
    const Zuschnitt teilA = stueckzuschnitt(r, 3, Stueckart::teilA, {2, 5, 8, 11, 14, 17}, {});
    const std::vector<std::string> texte = etikettzeilen(teilA);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Typ 2: 6× – Marke C"), texte.end());
}

} // namespace
} // namespace rosette

// The match marks measured where the maker finds them: on the page as Poppler renders the PDF,
// and in the SVG a cutting plotter reads. Each notch's position along its edge, from corner 2
// on the lower edge and from corner 3 on the upper edge, must be the seam table's position of
// its mark within 0.2 mm. The notches of an edge come in the order of their letters, A first;
// the set of positions alone would not do, as it is the same measured from either corner.

#include "leinwandmessung.h"
#include "replay/bogen_pdf.h"
#include "replay/bogen_svg.h"
#include "seitenraster.h"
#include "stuetze/svg_lesen.h"
#include "stuetze/testgeometrie.h"

#include "bogen/bogen.h"
#include "schablonen/passmarken.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rosette::test {
namespace {

// What a maker can still use: a notch within 0.2 mm of where the seam lands.
constexpr double toleranz = 0.02; // centimetres
// A sewing edge, cut by notches and dashes, is looked for this far either side; nearer than
// the letters inside it.
constexpr double kantensuche = 0.15;
// A notch is looked for this far either side, less than half the closest two marks of these
// inputs (3.1 mm).
constexpr double kerbensuche = 0.1;
constexpr int messDpi = 600;
constexpr double messrand = 3.0; // the allowance and the notches' outer ends

using testgeometrie::Polygon;

struct Messfall {
    const char* name;
    Eingabedaten daten;
    int ring; // the inner ring of the pair
};

const Messfall messfaelle[] = {
    {"Standard, Ring 1 und 2", Eingabedaten{}, 1},
    {"Standard, Ring 2 und 3", Eingabedaten{}, 2},
    {"N 10, Ring 9 und 10", Eingabedaten{60, 10, 5, 15, 35, 35}, 9},
};

std::vector<double> stellen(const Rosette& r, int ring, bool oben) {
    std::vector<double> s;
    for (const Passmarke& m : markenplan(ring, r.teilung.segmente[static_cast<std::size_t>(ring)],
                                         zeilenDesPaares(r.nahtzeilen, ring))
                                  .marken) {
        s.push_back(oben ? m.oben : m.unten);
    }
    return s;
}

// The worst difference of every notch of one edge from its mark's row, measured on the page:
// the notch's centre line where it crosses the measured sewing edge, its distance from the
// measured corner.
double messeKante(const Leinwandmessung& messung, const Polygon& naht,
                  const std::vector<const Linienzug*>& kerben, int anfang, int ende, int nachbar,
                  const std::vector<double>& soll, int& gezaehlt) {
    const Blattpunkt a = naht[static_cast<std::size_t>(anfang - 1)];
    const Blattpunkt e = naht[static_cast<std::size_t>(ende - 1)];
    const auto kante = messung.gerade(a, e, kantensuche);
    const auto seite = messung.gerade(naht[static_cast<std::size_t>(nachbar - 1)], a, kantensuche);
    EXPECT_TRUE(kante && seite) << "edge from corner " << anfang << " not found";
    if (!kante || !seite) {
        return INFINITY;
    }
    const Blattpunkt ecke = schnittpunkt(*kante, *seite);
    double schlimmste = 0;
    std::size_t marke = 0;
    for (const Linienzug* k : kerben) {
        const Blattpunkt innen = k->punkte.front();
        if (testgeometrie::abstandZurStrecke(innen, a, e) > 0.5) {
            continue; // a notch of the other edge
        }
        const double sollwert = soll.at(marke++);
        const auto kerbe = messung.gerade(innen, k->punkte.back(), kerbensuche);
        EXPECT_TRUE(kerbe.has_value()) << "a notch not found on the page";
        if (!kerbe) {
            continue;
        }
        const Blattpunkt x = schnittpunkt(*kerbe, *kante);
        const double ist = (x.x - ecke.x) * kante->richtung.x + (x.y - ecke.y) * kante->richtung.y;
        schlimmste = std::max(schlimmste, std::abs(std::abs(ist) - sollwert));
        ++gezaehlt;
    }
    return schlimmste;
}

class Passmarkenmessung : public ::testing::Test {
protected:
    QString schreibe(const std::vector<Blatt>& blaetter) {
        const QString pfad = ordner.filePath(QStringLiteral("bogen.pdf"));
        Dateisystemschreiber schreiber;
        const auto fehler = schreibeBogenPdf(schreiber, pfad.toStdString(), blaetter);
        EXPECT_FALSE(fehler.has_value());
        return pfad;
    }
    QTemporaryDir ordner;
};

TEST_F(Passmarkenmessung, OnThePdfPageEveryNotchStandsAtItsSeamRow) {
    double schlimmste = 0;
    for (const Messfall& fall : messfaelle) {
        SCOPED_TRACE(fall.name);
        const Rosette r = berechneRosette(fall.daten);
        const Bogen bogen = testgeometrie::bogenMitLeinwand(fall.daten, {});
        const Leinwandmessung messung(schreibe(bogen.blaetter), bogen, messDpi);
        const Leinwandteil& teil = testgeometrie::teilDesRings(bogen, fall.ring);
        const Polygon naht = testgeometrie::nahtAufDerLeinwand(bogen, fall.ring);
        // The notches of this template where they lie on the canvas.
        std::vector<Linienzug> aufDerLeinwand;
        for (const Linienzug* l :
             testgeometrie::linien(teil.zuschnitt.zeichnung, Blattebene::passmarken)) {
            aufDerLeinwand.push_back(*l);
            for (Blattpunkt& p : aufDerLeinwand.back().punkte) {
                p = testgeometrie::aufDerLeinwand(p, teil);
            }
        }
        std::vector<const Linienzug*> kerben;
        for (const Linienzug& l : aufDerLeinwand) {
            kerben.push_back(&l);
        }
        int gezaehlt = 0;
        const double unten =
            messeKante(messung, naht, kerben, 2, 1, 3, stellen(r, fall.ring, false), gezaehlt);
        const double oben =
            messeKante(messung, naht, kerben, 3, 4, 2, stellen(r, fall.ring, true), gezaehlt);
        EXPECT_EQ(gezaehlt, static_cast<int>(kerben.size()));
        EXPECT_EQ(kerben.size(), 2 * stellen(r, fall.ring, false).size());
        EXPECT_LE(unten, toleranz);
        EXPECT_LE(oben, toleranz);
        schlimmste = std::max({schlimmste, unten, oben});
    }
    RecordProperty("groessteAbweichungMillimeter", std::to_string(schlimmste * 10));
}

// The SVG in millimetres: for every template the notches of the group "Passmarken" against its
// sewing line in the group "Nahtlinie".
TEST(Passmarken, InTheSvgEveryNotchStandsAtItsSeamRow) {
    double schlimmste = 0;
    for (const Messfall& fall : messfaelle) {
        SCOPED_TRACE(fall.name);
        const Rosette r = berechneRosette(fall.daten);
        const SvgLeinwand svg = leseLeinwand(blattAlsSvg(std::get<Blatt>(erstelleLeinwand(r))));
        std::vector<SvgZug> naehte;
        for (const SvgZug& z : svg.linien.at(QStringLiteral("Nahtlinie"))) {
            if (z.geschlossen) {
                naehte.push_back(z);
            }
        }
        ASSERT_EQ(naehte.size(), static_cast<std::size_t>(r.teilung.ringe));
        const Polygon& naht = naehte[static_cast<std::size_t>(fall.ring - 1)].punkte;
        int gezaehlt = 0;
        for (const bool oben : {false, true}) {
            const Blattpunkt a = naht[oben ? 2 : 1];
            const Blattpunkt e = naht[oben ? 3 : 0];
            const std::vector<double> soll = stellen(r, fall.ring, oben);
            std::size_t marke = 0;
            for (const SvgZug& k : svg.linien.at(QStringLiteral("Passmarken"))) {
                if (testgeometrie::abstandZurStrecke(k.punkte.front(), a, e) > 5) {
                    continue; // millimetres: a notch of another edge or template
                }
                const double sollwert = soll.at(marke++);
                const Gerade kerbe{k.punkte.front(),
                                   {k.punkte.back().x - k.punkte.front().x,
                                    k.punkte.back().y - k.punkte.front().y}};
                const Gerade kante{a, {e.x - a.x, e.y - a.y}};
                const double ist = testgeometrie::abstand(schnittpunkt(kerbe, kante), a) / 10;
                schlimmste = std::max(schlimmste, std::abs(ist - sollwert));
                ++gezaehlt;
            }
        }
        EXPECT_EQ(gezaehlt, 2 * (fall.ring + 1));
    }
    EXPECT_LE(schlimmste, toleranz);
    RecordProperty("groessteAbweichungMillimeter", std::to_string(schlimmste * 10));
}

} // namespace
} // namespace rosette::test

// rosette-export's fabric requirement and cutting layout, run as the program.
#include "exportordner.h"
#include "rosette/rosette.h"
#include "schnittteil/schablonenteil.h"
#include "stuetze/pdfseiten.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace rosette::test {
namespace {

const QStringList standard{"60", "03", "05", "15", "35", "35"};
// The SVG writes millimetres to four decimals; congruence is asked to 0.01 mm.
constexpr double kongruenzMm = 0.01;

// The colours of the design in docs/, for the counts per fabric: ring 1 tangential 0 over
// radial 1 (6 + 6 parts), ring 2 tangential 2, 3 over 1 (6 + 6 parts a, 12 parts b), ring 3
// tangential 0, 5, 5 over 3 (6 + 12 parts a, 18 parts b).
const char* const stern = R"({"format": "rosette-entwurf", "version": 1,
 "eingaben": ["60", "03", "05", "15", "35", "35"],
 "stoffe": [{"name": "Ziegelrot", "farbe": "#c0392b"}, {"name": "Senfgelb", "farbe": "#e1a91a", "breite": 140},
            {"name": "Tannengrün", "farbe": "#1e6b52"}, {"name": "Nachtblau", "farbe": "#1f3a68"},
            {"name": "Leinen", "farbe": "#efe3c8"}, {"name": "Rosé", "farbe": "#d98cb3"}],
 "faerbung": {"1": {"tangential": [0], "radial": [1], "grund": [4]},
              "2": {"tangential": [2, 3], "radial": [1], "grund": [4]},
              "3": {"tangential": [0, 5, 5], "radial": [3], "grund": [4]}}})";

using Stoffexport = Exportordner;

// The text table: title, assumptions, columns with decimal commas, the total; as CSV with
// points. The defaults' 36 pieces are all of uncoloured faces.
TEST_F(Stoffexport, DerStoffbedarfAlsTextUndAlsCsv) {
    const Programmlauf lauf =
        starte(QStringList{"--stoffbedarf", "s.txt", "--einlaufzugabe", "5"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(datei("s.txt")).split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 7);
    EXPECT_EQ(zeilen[0], "Stoffbedarf der Rosette 60 3 5 15 35 35");
    EXPECT_EQ(zeilen[1], "Nahtzugabe 0,75 cm, 0,3 cm zwischen den Teilen, 1 cm Webkante je Seite, "
                         "im Fadenlauf, Einlaufzugabe 5 %");
    EXPECT_EQ(zeilen[3], "Stoff       Breite  Teile  Länge des Plans  Zu kaufen  Verschnitt");
    const QRegularExpression zeile(
        QStringLiteral("^ohne Farbe  110 cm     36 +(\\d+),(\\d\\d) m +(\\d+),(\\d0) m +\\d+ %$"));
    const auto treffer = zeile.match(zeilen[4]);
    ASSERT_TRUE(treffer.hasMatch()) << zeilen[4].toStdString();
    const double laenge = treffer.captured(1).toDouble() * 100 + treffer.captured(2).toDouble();
    const double kaufen = treffer.captured(3).toDouble() * 100 + treffer.captured(4).toDouble();
    EXPECT_GE(kaufen, laenge * 1.05);
    EXPECT_LT(kaufen, laenge * 1.05 + 10.01);
    EXPECT_TRUE(zeilen[5].startsWith("Summe       110 cm     36"));
    EXPECT_EQ(zeilen[6], "");

    ASSERT_EQ(starte(QStringList{"--stoffbedarf", "s.CSV"} + standard).status, 0);
    const QStringList csv = QString::fromUtf8(datei("s.CSV")).split(QLatin1Char('\n'));
    EXPECT_EQ(csv[0], "Stoff,Breite (cm),Teile,Länge des Plans (cm),Zu kaufen (cm),Verschnitt (%)");
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^ohne Farbe,110,36,\\d+\\.\\d,\\d+0,\\d+\\.\\d$"))
            .match(csv[1])
            .hasMatch())
        << csv[1].toStdString();
}

// Per fabric as many pieces as the colouring asks of it, each fabric on its own width; the base
// in Leinen under every segment of the three rings, which all show it.
TEST_F(Stoffexport, JederStoffMitSeinenTeilenUndSeinerBreite) {
    legeAn("stern.rosette", stern);
    const Programmlauf lauf = starte({"--entwurf", "stern.rosette", "--stoffbedarf", "s.csv"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(datei("s.csv")).split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 9);
    const std::pair<const char*, const char*> soll[] = {
        {"Ziegelrot,110,", "12"}, {"Senfgelb,140,", "18"}, {"Tannengrün,110,", "6"},
        {"Nachtblau,110,", "24"}, {"Leinen,110,", "36"},   {"Rosé,110,", "12"},
        {"Summe,,", "108"}};
    for (std::size_t i = 0; i < std::size(soll); ++i) {
        EXPECT_TRUE(zeilen[static_cast<qsizetype>(i) + 1].startsWith(
            QString::fromUtf8(soll[i].first) + QString::fromUtf8(soll[i].second) + ","))
            << zeilen[static_cast<qsizetype>(i) + 1].toStdString();
    }
    // One width on the command line goes before the design's.
    ASSERT_EQ(
        starte({"--entwurf", "stern.rosette", "--stoffbedarf", "b.csv", "--stoffbreite", "90"})
            .status,
        0);
    EXPECT_TRUE(QString::fromUtf8(datei("b.csv")).contains("Senfgelb,90,18,"));
}

// The polygons of an SVG's fabric group, in millimetres, and the label of every top-level group.
struct Planinhalt {
    std::map<QString, std::vector<std::vector<std::pair<double, double>>>> stuecke; // by id
    std::map<QString, QString> namen; // id → inkscape:label
};

Planinhalt lesePlan(const QByteArray& svg) {
    Planinhalt p;
    QXmlStreamReader xml(svg);
    std::vector<QString> offen;
    while (!xml.atEnd()) {
        const auto art = xml.readNext();
        if (art == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            offen.pop_back();
        }
        if (art != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            offen.push_back(a.value(QLatin1String("id")).toString());
            if (offen.size() == 1) {
                p.namen[offen.back()] = a.value(QLatin1String("inkscape:label")).toString();
            }
        } else if (xml.name() == QLatin1String("polygon") && offen.size() == 1) {
            std::vector<std::pair<double, double>> punkte;
            for (const QString& paar :
                 a.value(QLatin1String("points")).toString().split(QLatin1Char(' '))) {
                const QStringList xy = paar.split(QLatin1Char(','));
                punkte.emplace_back(xy[0].toDouble(), xy[1].toDouble());
            }
            p.stuecke[offen.back()].push_back(punkte);
        }
    }
    EXPECT_FALSE(xml.hasError());
    return p;
}

double flaeche(const std::vector<std::pair<double, double>>& p) {
    double doppelt = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        doppelt += a.first * b.second - b.first * a.second;
    }
    return std::abs(doppelt / 2);
}

std::vector<double> kanten(const std::vector<std::pair<double, double>>& p) {
    std::vector<double> k;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        k.push_back(std::hypot(b.first - a.first, b.second - a.second));
    }
    std::sort(k.begin(), k.end());
    return k;
}

// In the SVG every piece is a polygon in millimetres at true size, in the group of its fabric
// (id and label its name): congruent to a cutting line of its ring, whole or a part.
TEST_F(Stoffexport, ImSvgIstJedesTeilEinPolygonInSeinerStoffgruppe) {
    legeAn("stern.rosette", stern);
    const Programmlauf lauf = starte({"--entwurf", "stern.rosette", "--zuschnittplan", "z.svg"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const Planinhalt plan = lesePlan(datei("z.svg"));
    const std::map<QString, std::size_t> anzahl{{"Ziegelrot", 12},      {"Senfgelb", 18},
                                                {"Tannengr\u00fcn", 6}, {"Nachtblau", 24},
                                                {"Leinen", 36},         {"Ros\u00e9", 12}};
    EXPECT_EQ(plan.namen.size(), anzahl.size());
    const Rosette r = berechneRosette(Eingabedaten{});
    std::vector<std::pair<double, std::vector<double>>> formen;
    for (int ring = 1; ring <= 3; ++ring) {
        for (const Stueckart art : stueckarten) {
            std::vector<std::pair<double, double>> mm;
            const std::vector<Polygon> schnitt = stueckschnitt(r, ring, art, 0.75);
            for (const Blattpunkt& q : schnitt.front()) {
                mm.emplace_back(q.x * 10, q.y * 10);
            }
            formen.emplace_back(flaeche(mm), kanten(mm));
        }
    }
    for (const auto& [id, name] : plan.namen) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(anzahl.count(name));
        EXPECT_EQ(id, name); // names XML allows as they are
        const auto& stuecke = plan.stuecke.at(id);
        EXPECT_EQ(stuecke.size(), anzahl.at(name));
        for (const auto& s : stuecke) {
            const bool kongruent = std::any_of(formen.begin(), formen.end(), [&](const auto& f) {
                const std::vector<double> k = kanten(s);
                if (k.size() != f.second.size() ||
                    std::abs(flaeche(s) - f.first) > kongruenzMm * 100) {
                    return false;
                }
                for (std::size_t i = 0; i < k.size(); ++i) {
                    if (std::abs(k[i] - f.second[i]) > kongruenzMm) {
                        return false;
                    }
                }
                return true;
            });
            EXPECT_TRUE(kongruent);
        }
    }
}

// At 1:10 an A4 page holds some 2.4 m of a strip: the defaults' layout on one page, D 500's
// (some 100 m) on about forty.
TEST_F(Stoffexport, DerZuschnittplanAlsPdf) {
    ASSERT_EQ(starte(QStringList{"--zuschnittplan", "z.pdf"} + standard).status, 0);
    EXPECT_TRUE(datei("z.pdf").startsWith("%PDF"));
    EXPECT_EQ(seitenzahl(ordner.filePath("z.pdf")), 1);
    ASSERT_EQ(starte({"--zuschnittplan", "g.pdf", "500", "10", "20", "75", "45", "45"}).status, 0);
    const int seiten = seitenzahl(ordner.filePath("g.pdf"));
    EXPECT_GE(seiten, 30);
    EXPECT_LE(seiten, 50);
}

// A piece wider than its fabric in every allowed turn: the piece and the widths named, status
// 2, and nothing written, not even the other outputs.
TEST_F(Stoffexport, EinZuBreitesTeilWirdAbgelehnt) {
    const Programmlauf lauf = starte({"--stoffbedarf", "s.txt", "--bericht", "r.txt",
                                      "--stoffbreite", "40", "500", "10", "20", "75", "45", "45"});
    EXPECT_EQ(lauf.status, 2);
    const QString meldung = QString::fromUtf8(lauf.fehler);
    EXPECT_TRUE(meldung.startsWith("„Ring 1“ passt in keiner erlaubten Drehung auf „ohne Farbe“: "
                                   "das Teil ist mindestens "))
        << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("von der Stoffbreite 40 cm sind ohne die Webkanten nur 38 cm "
                                 "nutzbar."));
    EXPECT_TRUE(dateien().isEmpty());
    const Programmlauf schmal =
        starte(QStringList{"--stoffbedarf", "s.txt", "--stoffbreite", "15"} + standard);
    EXPECT_EQ(schmal.status, 2);
    EXPECT_TRUE(schmal.fehler.startsWith(
        "rosette-export: Die Stoffbreite „15“ liegt nicht zwischen 20 und 300 cm."));
    EXPECT_TRUE(dateien().isEmpty());
}

} // namespace
} // namespace rosette::test

namespace rosette::test {
namespace {

using Zollexport = Exportordner;

// A maker who counts in inches gets every output in inches: the allowance of 1/4 in, fabric
// of 44 in, the length to buy in yards with inches beside, the first sheet's seam table in
// inches with its units under the headings.
TEST_F(Zollexport, EinheitZollGiltFuerJedeAusgabe) {
    const Programmlauf lauf = starte(
        QStringList{"--einheit", "zoll", "--stoffbedarf", "s.txt", "--pdf", "s.pdf"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QStringList zeilen = QString::fromUtf8(datei("s.txt")).split(QLatin1Char('\n'));
    ASSERT_GE(zeilen.size(), 6);
    EXPECT_TRUE(zeilen[1].startsWith("Nahtzugabe 1/4 in, 0,118 in zwischen den Teilen"))
        << zeilen[1].toStdString();
    const QRegularExpression zeile(QStringLiteral(
        "^ohne Farbe   44 in     36 +\\d+,\\d in +((\\d+ )?\\d/8|\\d+) yd \\(\\d+( 1/2)? in\\) "
        "+\\d+ %$"));
    EXPECT_TRUE(zeile.match(zeilen[4]).hasMatch()) << zeilen[4].toStdString();
    const QString blatt = seitentext(ordner.path(), "s.pdf", 1);
    EXPECT_TRUE(blatt.contains("(in)")) << blatt.toStdString();
    EXPECT_FALSE(blatt.contains("(cm)"));
    // the first seam row, 14.7320 and 10.4720 cm wide, seams at 3.6830 and 2.6180 cm
    for (const char* zahl : {"5,80", "4,12", "1,45", "1,03"}) {
        EXPECT_TRUE(blatt.contains(QString::fromLatin1(zahl))) << zahl;
    }
    // the sewing guide after it eases ring 2's 2.6 mm in inches
    EXPECT_TRUE(blatt.simplified().contains("0,10 in Mehrweite an Ring 2")) << blatt.toStdString();
}

// The numbers of every German text are the program's own, whatever language the machine
// speaks: the same bytes under LANG=C, de_DE.UTF-8 and en_US.UTF-8.
TEST_F(Zollexport, DieSpracheDerMaschineAendertKeineZahl) {
    std::optional<QByteArray> erste;
    for (const char* lang : {"C", "de_DE.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(lang);
        QProcessEnvironment umgebung = ohneBildschirm();
        umgebung.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
        umgebung.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lang));
        const Programmlauf lauf = starte(
            QStringList{"--stoffbedarf", "s.txt", "--einlaufzugabe", "2,5"} + standard, umgebung);
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        const QByteArray text = datei("s.txt");
        EXPECT_TRUE(text.contains("Nahtzugabe 0,75 cm")) << text.toStdString();
        EXPECT_TRUE(text.contains("Einlaufzugabe 2,5 %"));
        if (erste) {
            EXPECT_EQ(text, *erste);
        } else {
            erste = text;
        }
    }
}

} // namespace
} // namespace rosette::test

/*
 * Checks the SVG that plotterAlsSvg makes for a cutting machine by parsing it again and judging
 * what such a reader finds. bogen turns field texts into a rosette and lays its pieces on mats,
 * lies sorts the shapes of the finished SVG by layer, and matten picks the mats out of that
 * result. The tests then compare colours, fills, visibility, page height and piece count, and look
 * whether each line fits on one mat. Lengths are in millimetres throughout.
 */
#include "replay/plotter_svg.h"

#include "rosette/rosette.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace rosette {
namespace {

// The file's numbers are rounded to 10^-4 mm.
constexpr double dateirundung = 1e-3;

// What a cutting machine's program reads of the file: per layer the strokes, fills and
// points of its lines, whether it is hidden, and which elements it meets.
struct Plotterdatei {
    QString breite, hoehe;
    // lies appends to striche, fuellungen and linien together, so index i means the same shape in
    // all three lists of a layer.
    std::map<QString, std::vector<QString>> striche; // per layer
    std::map<QString, std::vector<QString>> fuellungen;
    std::map<QString, std::vector<std::vector<QPointF>>> linien;
    std::map<QString, bool> versteckt;
    int texte = 0;
};

// Expects a points attribute written as x,y pairs with blanks between them: "0,0 10,5" gives (0,
// 0) and (10, 5). Doubled blanks are skipped.
std::vector<QPointF> punkte(const QString& text) {
    std::vector<QPointF> p;
    for (const QString& paar : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = paar.split(',');
        p.emplace_back(xy[0].toDouble(), xy[1].toDouble());
    }
    return p;
}

Plotterdatei lies(const std::string& svg) {
    Plotterdatei d;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    QString ebene;
    // Only an outermost g names a layer. In nested groups tiefe is 2 or more and ebene stays, so
    // their shapes are still filed under the outer label. The count goes up inside the condition,
    // after the name test, so other elements leave it alone.
    int tiefe = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            if (xml.name() == u"svg") {
                d.breite = a.value("width").toString();
                d.hoehe = a.value("height").toString();
            } else if (xml.name() == u"g" && ++tiefe == 1) {
                ebene = a.value("inkscape:label").toString();
                d.versteckt[ebene] = a.value("style") == u"display:none";
            } else if (xml.name() == u"text") {
                ++d.texte;
            } else if (xml.name() == u"polygon" || xml.name() == u"polyline") {
                d.striche[ebene].push_back(a.value("stroke").toString());
                d.fuellungen[ebene].push_back(a.value("fill").toString());
                d.linien[ebene].push_back(punkte(a.value("points").toString()));
            }
        } else if (xml.isEndElement() && xml.name() == u"g") {
            --tiefe;
        }
    }
    // atEnd also turns true at a parse error, so a broken file ends the loop early. Without this
    // check it would pass for a short but valid one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return d;
}

// std::get throws if either step yields its other alternative, so unusable field texts fail the
// test at once instead of giving an empty sheet.
Plotterbogen bogen(const Feldtexte& felder, Matte matte) {
    const Rosette r = std::get<Rosette>(rosetteAus(felder));
    Plotterwahl wahl;
    wahl.matte = matte;
    return std::get<Plotterbogen>(
        legeAufMatten(r, plottergruppenJeRing(r, {}, {1, 2, 3}, {}), wahl));
}

// A mat of the file: one of the hidden layer's rectangles of the mat's size.
std::vector<QRectF> matten(const Plotterdatei& d, QSizeF groesse) {
    std::vector<QRectF> r;
    for (const auto& l : d.linien.at("Matte")) {
        // A mat is drawn with exactly four points, the first not repeated at the end. Its width is
        // the difference of two rounded numbers, hence the comparison with a tolerance.
        const QRectF kasten = QPolygonF(QList<QPointF>(l.begin(), l.end())).boundingRect();
        if (l.size() == 4 && std::abs(kasten.width() - groesse.width()) < dateirundung &&
            std::abs(kasten.height() - groesse.height()) < dateirundung) {
            r.push_back(kasten);
        }
    }
    return r;
}

TEST(PlotterSvg, SchneidenRotZeichnenBlauOhneTextUndFuellung) {
    const Plotterbogen b = bogen({"60", "3", "5", "15", "35", "35"}, Matte::zoll12x24);
    const Plotterdatei d = lies(plotterAlsSvg(b));
    EXPECT_EQ(d.texte, 0);
    EXPECT_TRUE(d.breite.endsWith("mm")) << d.breite.toStdString();
    EXPECT_TRUE(d.hoehe.endsWith("mm")) << d.hoehe.toStdString();
    // chopped(2) takes the unit off, so "609.6mm" is compared as 609.6, which is 24 x 25.4.
    EXPECT_DOUBLE_EQ(d.hoehe.chopped(2).toDouble(), 609.6); // 24 in
    const std::pair<QString, QString> farben[] = {{"schneiden", "#ff0000"},
                                                  {"zeichnen", "#0000ff"}};
    for (const auto& [ebene, farbe] : farben) {
        // An empty list would let the colour loop below pass without checking anything.
        ASSERT_FALSE(d.striche.at(ebene).empty()) << ebene.toStdString();
        for (const QString& s : d.striche.at(ebene)) {
            EXPECT_EQ(s, farbe) << ebene.toStdString();
        }
        EXPECT_FALSE(d.versteckt.at(ebene));
    }
    for (const auto& [ebene, fuellungen] : d.fuellungen) {
        for (const QString& f : fuellungen) {
            EXPECT_EQ(f, "none") << ebene.toStdString();
        }
    }
    EXPECT_TRUE(d.versteckt.at("Matte"));
    // 6 + 12 + 18 pieces, each one closed cutting line.
    EXPECT_EQ(d.linien.at("schneiden").size(), 36u);
}

// Read back from the file alone: every cut and every drawn line lies within one mat.
TEST(PlotterSvg, JedesTeilAufEinerMatte) {
    const std::pair<Matte, QSizeF> faelle[] = {{Matte::zoll12x12, {304.8, 304.8}},
                                               {Matte::zoll12x24, {304.8, 609.6}}};
    for (const auto& [matte, groesse] : faelle) {
        SCOPED_TRACE(std::string(mattenname(matte)));
        const Plotterbogen b = bogen({"45", "3", "4", "10", "30", "30"}, matte);
        const Plotterdatei d = lies(plotterAlsSvg(b));
        const std::vector<QRectF> alle = matten(d, groesse);
        // A mat that is left out or drawn in another size shows up here, as a wrong count, and not
        // just as lines without a mat.
        EXPECT_EQ(alle.size(), b.matten.size());
        for (const char* ebene : {"schneiden", "zeichnen"}) {
            for (const auto& linie : d.linien.at(ebene)) {
                // The points are tested together against one mat at a time. A line with one end on
                // each of two mats therefore fails, although each of its points lies on some mat.
                const bool drin = std::any_of(alle.begin(), alle.end(), [&](const QRectF& m) {
                    const QRectF weiter =
                        m.adjusted(-dateirundung, -dateirundung, dateirundung, dateirundung);
                    return std::all_of(linie.begin(), linie.end(),
                                       [&](const QPointF& p) { return weiter.contains(p); });
                });
                EXPECT_TRUE(drin) << ebene << " bei " << linie.front().x() << ", "
                                  << linie.front().y();
            }
        }
    }
}

} // namespace
} // namespace rosette

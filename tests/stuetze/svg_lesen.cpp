/*
 * Two stream readers turn SVG text into plain data for the tests. leseLeinwand keeps lines and
 * texts under the group they stand in, with polylines whole. leseSvg ignores groups and breaks
 * every polyline and polygon into single segments, in file order. That flat list is what
 * erwarteGleicheLinien compares, index by index, with the line operations linienDer takes from a
 * recording.
 */
#include "stuetze/svg_lesen.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QXmlStreamReader>

#include <cstdlib>

namespace rosette::test {

namespace {

// Parses straight to float. A missing attribute gives 0, and a unit after the number is ignored,
// so "640px" reads as 640.
float zahl(const QXmlStreamAttributes& a, const char* name) {
    return std::strtof(a.value(QLatin1String(name)).toString().toStdString().c_str(), nullptr);
}

// The segments of a polyline or a polygon ("x,y x,y …"), a polygon closed back to its start.
std::vector<SvgLinie> segmente(const QXmlStreamAttributes& a, bool geschlossen) {
    std::vector<QPointF> punkte;
    for (const QString& paar :
         a.value(QLatin1String("points")).toString().split(QLatin1Char(' '))) {
        const QStringList xy = paar.split(QLatin1Char(','));
        // Anything that is not exactly "x,y", such as the empty piece after a trailing space, is
        // skipped.
        if (xy.size() == 2) {
            punkte.emplace_back(xy[0].toDouble(), xy[1].toDouble());
        }
    }
    // Three corners become four points and so three segments, the last one leading back to the
    // start.
    if (geschlossen && !punkte.empty()) {
        punkte.push_back(punkte.front());
    }
    std::vector<SvgLinie> linien;
    // Written as i + 1 < size because size - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
        linien.push_back({static_cast<float>(punkte[i].x()), static_cast<float>(punkte[i].y()),
                          static_cast<float>(punkte[i + 1].x()),
                          static_cast<float>(punkte[i + 1].y())});
    }
    return linien;
}

// Sets `gueltig` as soon as the root is seen; leseSvg takes it back if the XML breaks later.
// Without four numbers the view box stays a null rectangle.
void leseWurzel(const QXmlStreamAttributes& a, SvgInhalt& inhalt) {
    const QStringList box = a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
    if (box.size() == 4) {
        inhalt.viewBox =
            QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
    }
    inhalt.breite = zahl(a, "width");
    inhalt.hoehe = zahl(a, "height");
    inhalt.gueltig = true;
}

std::vector<Zeichenpunkt> lesePunkte(const QString& liste) {
    std::vector<Zeichenpunkt> punkte;
    for (const QString& paar : liste.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = paar.split(QLatin1Char(','));
        // value() yields an empty string for a missing coordinate, which becomes 0, so a piece is
        // kept here where segmente would drop it.
        punkte.push_back({xy.value(0).toDouble(), xy.value(1).toDouble()});
    }
    return punkte;
}

} // namespace

SvgLeinwand leseLeinwand(const std::string& svg) {
    SvgLeinwand l;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    // Only start tags are looked at, so an element belongs to the g opened last. This fits groups
    // standing side by side; a nested group would take over the rest of its parent's elements.
    QString gruppe;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto a = xml.attributes();
        const auto name = xml.name();
        if (name == QLatin1String("svg")) {
            l.breite = a.value(QLatin1String("width")).toString();
            l.hoehe = a.value(QLatin1String("height")).toString();
            l.viewBox = a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
        } else if (name == QLatin1String("g")) {
            gruppe = a.value(QLatin1String("id")).toString();
            l.gruppen.push_back(gruppe);
        } else if (name == QLatin1String("polygon") || name == QLatin1String("polyline")) {
            l.linien[gruppe].push_back({name == QLatin1String("polygon"),
                                        a.hasAttribute(QLatin1String("stroke-dasharray")),
                                        lesePunkte(a.value(QLatin1String("points")).toString())});
        } else if (name == QLatin1String("text")) {
            // readElementText moves the reader on to the end tag. A child element inside the text
            // raises a reader error, which the check after the loop reports.
            l.texte[gruppe] << xml.readElementText();
        }
    }
    // A failed expectation does not stop here: what was read up to the error is still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return l;
}

SvgInhalt leseSvg(const QByteArray& svg) {
    SvgInhalt inhalt;
    QXmlStreamReader leser(svg);
    while (!leser.atEnd()) {
        if (leser.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto a = leser.attributes();
        if (leser.name() == QLatin1String("svg")) {
            leseWurzel(a, inhalt);
        } else if (leser.name() == QLatin1String("line")) {
            inhalt.linien.push_back({zahl(a, "x1"), zahl(a, "y1"), zahl(a, "x2"), zahl(a, "y2")});
        } else if (leser.name() == QLatin1String("polyline") ||
                   leser.name() == QLatin1String("polygon")) {
            // The segments join the same list as line elements, so a picture may draw a recorded
            // run of lines either way and still match.
            for (const SvgLinie& l : segmente(a, leser.name() == QLatin1String("polygon"))) {
                inhalt.linien.push_back(l);
            }
        } else if (leser.name() == QLatin1String("text")) {
            SvgText text{zahl(a, "x"), zahl(a, "y"), zahl(a, "textLength"), {}};
            text.inhalt = leser.readElementText();
            inhalt.texte.push_back(text);
        }
    }
    inhalt.gueltig = inhalt.gueltig && !leser.hasError();
    return inhalt;
}

std::vector<LinienOperation> linienDer(const Aufzeichnung& a) {
    std::vector<LinienOperation> linien;
    for (const auto& op : a.operationen()) {
        // Other operations are dropped without a gap, so index i is the i-th line drawn.
        if (const auto* l = std::get_if<LinienOperation>(&op)) {
            linien.push_back(*l);
        }
    }
    return linien;
}

void erwarteGleicheLinien(const SvgInhalt& svg, const Aufzeichnung& aufzeichnung) {
    // The file holds its numbers to a ten-thousandth of a pixel, with float rounding on reading.
    constexpr float genauigkeit = 1.5e-4f;
    const auto linien = linienDer(aufzeichnung);
    // Stops on a difference in count, since the loop indexes both lists by the same i.
    ASSERT_EQ(svg.linien.size(), linien.size());
    for (std::size_t i = 0; i < linien.size(); ++i) {
        SCOPED_TRACE(i);
        const SvgLinie& l = svg.linien[i];
        EXPECT_NEAR(l.x1, linien[i].x1, genauigkeit);
        EXPECT_NEAR(l.y1, linien[i].y1, genauigkeit);
        EXPECT_NEAR(l.x2, linien[i].x2, genauigkeit);
        EXPECT_NEAR(l.y2, linien[i].y2, genauigkeit);
        // Points on the view box's edge count as inside. A null view box contains no point, so a
        // missing one fails here at the first line.
        EXPECT_TRUE(svg.viewBox.contains(QPointF(l.x1, l.y1)));
        EXPECT_TRUE(svg.viewBox.contains(QPointF(l.x2, l.y2)));
    }
}

} // namespace rosette::test

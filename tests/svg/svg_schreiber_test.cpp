/*
 * Builds small Zeichnung values by hand, lets alsSvg turn them into text and looks for exact
 * fragments in it. Each test fills the drawing's own group or a layer from ebene, then passes it
 * on with a Svgvorlage that carries the view and a fixed text measurer. Because fragments are
 * matched as substrings, the order and spacing of attributes inside one count, while the text
 * around it is left open.
 */
#include "svg/svg_schreiber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace rosette {
namespace {

// A measurer with round figures, so that where a text lands can be worked out by hand.
Textmass festesMass(const Text&) {
    // The second figure sets how far the baseline lies below a top-left anchor and the fourth the
    // text's length: 7 + 0.3 cm gives y 73, and 2.0 cm gives textLength 20.
    return {0.4, 0.3, 0.1, 2.0};
}

Svgvorlage vorlage(Rechteck sicht) {
    Svgvorlage v;
    v.sicht = sicht;
    v.textmesser = festesMass;
    return v;
}

// The stroke is 0.02 in drawing units, so a drawing in centimetres shows it as 0.2. The empty last
// member leaves the fill unset, which comes out as fill="none".
Linienzug zug(std::vector<Zeichenpunkt> punkte, bool geschlossen = false) {
    return {std::move(punkte), geschlossen, Strich{0.02, Linienart::durchgezogen, {}, {}}, {}};
}

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

TEST(SvgSchreiber, CentimetresBecomeMillimetresAndTheSizeIsInThem) {
    Zeichnung z{Einheit::zentimeter, {}};
    ebene(z, "Schnittlinie").elemente.emplace_back(zug({{1, 2}, {3.25, 2}, {3.25, 4}}, true));
    const std::string svg = alsSvg(z, vorlage({0, 0, 21, 29.7}));
    EXPECT_TRUE(enthaelt(svg, "width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\""));
    EXPECT_TRUE(enthaelt(svg, "<polygon points=\"10,20 32.5,20 32.5,40\" fill=\"none\" "
                              "stroke=\"#000000\" stroke-width=\"0.2\"/>"));
    EXPECT_TRUE(enthaelt(svg, "<g id=\"Schnittlinie\" inkscape:groupmode=\"layer\" "
                              "inkscape:label=\"Schnittlinie\">"));
}

TEST(SvgSchreiber, PixelsStayPixelsWithABackground) {
    Zeichnung z{Einheit::pixel, {}};
    z.inhalt.elemente.emplace_back(
        Linienzug{{{420, 80}, {600.5, -0.00001}},
                  false,
                  Strich{1, Linienart::durchgezogen, {}, Linienende::ueberstehend},
                  std::nullopt});
    // The view starts at y -10, so the background has to start there too and not at the origin.
    Svgvorlage v = vorlage({0, -10, 792, 583});
    v.hintergrund = Farbe{239, 239, 239};
    const std::string svg = alsSvg(z, v);
    EXPECT_TRUE(enthaelt(svg, "width=\"792\" height=\"583\" viewBox=\"0 -10 792 583\""));
    EXPECT_TRUE(
        enthaelt(svg, "<rect x=\"0\" y=\"-10\" width=\"792\" height=\"583\" fill=\"#efefef\"/>"));
    // The second y is -0.00001, which rounds to zero and must lose its sign as well.
    EXPECT_TRUE(enthaelt(svg, "points=\"420,80 600.5,0\"")) << "no \"-0\"";
    EXPECT_TRUE(enthaelt(svg, "stroke-linecap=\"square\""));
}

TEST(SvgSchreiber, FillsDashesAndLinesWithoutAFiniteEnd) {
    Zeichnung z{Einheit::zentimeter, {}};
    Linienzug flaeche = zug({{0, 0}, {1, 0}, {1, 1}}, true);
    // Without a stroke the area must say stroke="none", and its fill 192, 57, 43 is c0, 39, 2b in
    // hexadecimal.
    flaeche.strich.reset();
    flaeche.fuellung = Farbe{192, 57, 43};
    z.inhalt.elemente.emplace_back(flaeche);
    Linienzug naht = zug({{0, 0}, {1, 1}});
    naht.strich->art = Linienart::gestrichelt;
    z.inhalt.elemente.emplace_back(naht);
    // One coordinate that is not finite is enough to drop the whole line, its finite start
    // included.
    z.inhalt.elemente.emplace_back(zug({{0, 0}, {NAN, 1}}));
    z.inhalt.elemente.emplace_back(zug({{0, 0}, {INFINITY, 1}}));
    const std::string svg = alsSvg(z, vorlage({0, 0, 2, 2}));
    EXPECT_TRUE(enthaelt(svg, "fill=\"#c0392b\" stroke=\"none\""));
    EXPECT_TRUE(enthaelt(svg, "stroke-dasharray=\"4 2\"")) << "0.4 and 0.2 cm in millimetres";
    EXPECT_FALSE(enthaelt(svg, "nan"));
    EXPECT_FALSE(enthaelt(svg, "inf"));
    std::size_t zuege = 0;
    // The shortened tag matches polygon and polyline alike. Of the four lines added, the filled
    // area and the dashed seam remain.
    for (std::size_t p = svg.find("<poly"); p != std::string::npos; p = svg.find("<poly", p + 1)) {
        ++zuege;
    }
    EXPECT_EQ(zuege, 2u);
}

// A text is placed by its baseline's start; a centred one keeps its centre and is anchored in
// the middle, so that it stays centred in a viewer's substitute face.
TEST(SvgSchreiber, TextsByTheirMeasures) {
    Zeichnung z{Einheit::zentimeter, {}};
    Text oben{{5, 7}, "Ring 1", Schriftrolle::ueberschrift, 0.4, Anker::obenLinks, 0, {}};
    Text mitte{{5, 7}, "6× zuschneiden", Schriftrolle::beschriftung, 0.4, Anker::mitte, 0.65, {}};
    z.inhalt.elemente.emplace_back(oben);
    z.inhalt.elemente.emplace_back(mitte);
    const std::string svg = alsSvg(z, vorlage({0, 0, 21, 29.7}));
    EXPECT_TRUE(enthaelt(svg, "<text xml:space=\"preserve\" x=\"50\" y=\"73\" font-size=\"4\" "
                              "font-weight=\"bold\" textLength=\"20\" "
                              "lengthAdjust=\"spacingAndGlyphs\">Ring 1</text>"));
    // The baseline here is 7 + 0.65 + 0.1 = 7.75 cm: the text's own offset, then the 0.1 from the
    // middle of the measured height to the baseline.
    EXPECT_TRUE(enthaelt(svg, "x=\"50\" y=\"77.5\" font-size=\"4\" text-anchor=\"middle\""));
}

// A name a maker typed can hold anything; the file must stay well-formed XML.
TEST(SvgSchreiber, NamesAndTextsCannotBreakTheFile) {
    Zeichnung z{Einheit::pixel, {}};
    // The byte FF can occur nowhere in UTF-8, so it has to come out as the replacement character
    // EF BF BD.
    Text t{{0, 0}, "a&b <c> \"d\"\x01\xFF!", Schriftrolle::fenster, 0, Anker::obenLinks, 0, {}};
    z.inhalt.elemente.emplace_back(t);
    ebene(z, "Rot & Grün 2");
    ebene(z, "3 Blau");
    // Blanks and the ampersand each turn into an underscore in an id, so this name and "Rot & Grün
    // 2" both end as Rot___Grün_2, and the later one gets the suffix -2.
    ebene(z, "Rot_&_Grün_2");
    Gruppe& faerbung = ebene(z, "Stoffe");
    faerbung.gruppen.push_back({"ring3-segment07-tangential", {}, {}});
    const std::string svg = alsSvg(z, vorlage({0, 0, 10, 10}));
    EXPECT_TRUE(enthaelt(svg, ">a&amp;b &lt;c&gt; &quot;d&quot;\xEF\xBF\xBD!</text>"))
        << "the control character left out, the broken byte replaced";
    EXPECT_TRUE(enthaelt(svg, "id=\"Rot___Grün_2\""));
    EXPECT_TRUE(enthaelt(svg, "inkscape:label=\"Rot &amp; Grün 2\""));
    EXPECT_TRUE(enthaelt(svg, "id=\"_3_Blau\""));
    EXPECT_TRUE(enthaelt(svg, "id=\"Rot___Grün_2-2\"")) << "ids stay unique";
    // A layer has inkscape:groupmode between id and label, so finding the two side by side shows
    // that it is absent.
    EXPECT_TRUE(enthaelt(svg, "<g id=\"ring3-segment07-tangential\" inkscape:label="))
        << "a nested group is no layer";
}

} // namespace
} // namespace rosette

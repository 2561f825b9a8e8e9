/*
 * Checks how sheet data in centimetres reaches a QPainter, first as plain arithmetic and then as
 * pixels. The start of a text's baseline is computed from given measures, so no font is involved.
 * A drawing with one square is then played onto an image, with the scale taken from that image's
 * own resolution.
 */
#include "export/bogen_wiedergabe.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

// Sums of a few centimetres; exact up to the last place.
constexpr double rundung = 1e-12;

// A text whose ascent is 0.3 cm, descent 0.1 cm and advance 2 cm, placed at (5, 7).
TEST(Grundlinienanfang, FollowsTheAnchorAndTheLineOffset) {
    const Textmass mass{0.3, 0.1, 2.0};
    struct Fall {
        const char* name;
        Anker anker;
        double zeilenversatz;
        Blattpunkt soll;
    };
    // y grows downwards. Centred text starts at x = 5 - 2 / 2 = 4 and y = 7 + (0.3 - 0.1) / 2 =
    // 7.1; the line offset is then added to y, giving 7.75 for 0.65.
    const Fall faelle[] = {
        {"top left: the ascent line through ort", Anker::obenLinks, 0, {5, 7.3}},
        {"baseline through ort", Anker::grundlinie, 0, {5, 7}},
        {"centre: half the advance, halfway between ascent and descent", Anker::mitte, 0, {4, 7.1}},
        {"second line of a label, 0.65 below", Anker::mitte, 0.65, {4, 7.75}},
        {"a line above ort", Anker::obenLinks, -0.65, {5, 6.65}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Blatttext text;
        text.ort = {5, 7};
        text.anker = fall.anker;
        text.zeilenversatz = fall.zeilenversatz;
        const Blattpunkt ist = grundlinienanfang(text, mass);
        EXPECT_NEAR(ist.x, fall.soll.x, rundung);
        EXPECT_NEAR(ist.y, fall.soll.y, rundung);
    }
}

// An image at 254 dots per inch has 100 pixels to the centimetre.
TEST(SpieleBlattAb, PaintsCentimetresAtTheDevicesResolution) {
    constexpr int proZentimeter = 100;
    QImage bild(6 * proZentimeter, 6 * proZentimeter, QImage::Format_Grayscale8);
    // Qt counts dots per metre: 100 per centimetre is 10000. This must be set before massstabVon
    // reads the image.
    bild.setDotsPerMeterX(proZentimeter * 100);
    bild.setDotsPerMeterY(proZentimeter * 100);
    bild.fill(Qt::white);
    Zeichnung z;
    z.linien.push_back({Gruppe::pruefquadrat,
                        Linienart::durchgezogen,
                        0.04,
                        true,
                        {{1, 1}, {5, 1}, {5, 5}, {1, 5}}});
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter maler(&bild);
        const Massstab m = massstabVon(bild);
        EXPECT_NEAR(m.x, proZentimeter, 1e-9);
        spieleBlattAb(maler, z, m);
    }
    auto schwarz = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 128; };
    // Samples near both ends and in the middle of each side. The left side runs from the last
    // point back to the first, so it also shows that the outline is closed.
    for (int k : {100, 300, 499}) {
        EXPECT_TRUE(schwarz(100, k) && schwarz(500, k)) << "the left and right sides at 1 and 5 cm";
        EXPECT_TRUE(schwarz(k, 100) && schwarz(k, 500)) << "the top and bottom sides";
    }
    EXPECT_FALSE(schwarz(300, 300));
    EXPECT_FALSE(schwarz(95, 300)) << "a 0.4 mm line is 4 pixels wide, 2 either side";
}

} // namespace
} // namespace rosette::test

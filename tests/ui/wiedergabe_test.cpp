#include "export/wiedergabe.h"
#include "ui/schriften.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

constexpr int dunkel = 128; // a grey level below this counts as ink

QImage male(const std::vector<Zeichenoperation>& operationen) {
    QImage bild(200, 80, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    spieleAb(maler, operationen, fensterschrift());
    return bild;
}

// The rows of `bild` with ink in them, as [erste, letzte]; -1 when there is none.
std::pair<int, int> tintenzeilen(const QImage& bild) {
    int erste = -1, letzte = -1;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) < dunkel) {
                erste = erste < 0 ? y : erste;
                letzte = y;
                break;
            }
        }
    }
    return {erste, letzte};
}

int tinte(const QImage& bild) {
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            anzahl += qGray(bild.pixel(x, y)) < dunkel ? 1 : 0;
        }
    }
    return anzahl;
}

TEST(Wiedergabe, LinieSchwarzInIhrerBreite) {
    const auto duenn = male({LinienOperation{10, 40, 190, 40, 1, {}}});
    EXPECT_EQ(tintenzeilen(duenn), std::make_pair(40, 40));
    EXPECT_EQ(qRed(duenn.pixel(100, 40)), 0);
    const auto breit = male({LinienOperation{10, 40, 190, 40, 3, {}}});
    EXPECT_EQ(tintenzeilen(breit), std::make_pair(39, 41));
}

// The text hangs from its position: "Höhe" has its umlaut dots and its capital at the top,
// so the ink starts within a few pixels below y and stays within one line.
TEST(Wiedergabe, TextStehtMitSeinerOberkanteAnDerPosition) {
    const auto bild = male({TextOperation{10, 30, "Höhe", false}});
    const auto [erste, letzte] = tintenzeilen(bild);
    const int zeile = QFontMetrics(fensterschrift()).height();
    EXPECT_GE(erste, 30);
    EXPECT_LE(erste, 30 + zeile / 3);
    EXPECT_LT(letzte, 30 + zeile);
}

TEST(Wiedergabe, FettSchreibtKraeftiger) {
    const auto normal = male({TextOperation{10, 30, "E M P F E H L U N G !!", false}});
    const auto fett = male({TextOperation{10, 30, "E M P F E H L U N G !!", true}});
    EXPECT_GT(tinte(fett), tinte(normal) * 5 / 4);
}

TEST(Wiedergabe, LeereAufzeichnungMaltNichts) {
    EXPECT_EQ(tinte(male({})), 0);
}

} // namespace
} // namespace rosette::test

// rosette-symbolbild: renders an SVG icon as a square PNG of the given size, for the icon
// theme's fixed sizes.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <charconv>
#include <iostream>
#include <string>

namespace {

// Exit code 2 stands for a wrong call, 1 for a file that cannot be read or written.
int gebrauch() {
    std::cerr << "Aufruf: rosette-symbolbild symbol.svg PIXEL ausgabe.png\n";
    return 2;
}

QImage gerendert(QSvgRenderer& svg, int pixel) {
    QImage bild(pixel, pixel, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before the SVG paints over it.
    bild.fill(Qt::transparent);
    {
        // The block ends the painter before the image is returned.
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        svg.render(&maler);
    }
    return bild;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        return gebrauch();
    }
    const std::string text = argv[2];
    int pixel = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), pixel);
    // from_chars stops at the first character that is no digit, so "16px" yields 16 but leaves
    // ende short of the end and is refused, as are 0 and numbers too large for int.
    if (fehler != std::errc{} || ende != text.data() + text.size() || pixel < 1) {
        return gebrauch();
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::cerr << "Kann " << argv[1] << " nicht lesen\n";
        return 1;
    }
    if (!gerendert(svg, pixel).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "Kann " << argv[3] << " nicht schreiben\n";
        return 1;
    }
    return 0;
}

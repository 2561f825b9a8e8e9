#include "entwurf/faerbungsbild.h"
#include "entwurf/fuellen.h"
#include "grundriss/grundriss_fadenlage.h"
#include "grundriss/grundriss_masse.h"
#include "replay/bild.h"
#include "replay/stoffbilder.h"
#include "rosette/rosette.h"
#include "rosette/segmentnummern.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace rosette::test {
namespace {

// A photo of a checked fabric: squares of `quadrat` pixels, black at the top-left.
QImage karos(int breite, int hoehe, int quadrat) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const bool schwarz = ((x / quadrat) + (y / quadrat)) % 2 == 0;
            bild.setPixel(x, y, schwarz ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return bild;
}

void schreibe(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

std::uint32_t crc32(const QByteArray& daten) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : daten) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

QByteArray grossEndig(std::uint32_t wert) {
    QByteArray b;
    for (int k = 3; k >= 0; --k) {
        b.append(static_cast<char>((wert >> (8 * k)) & 0xFF));
    }
    return b;
}

// The head of a PNG file that says it is breite x hoehe pixels, with no pixels after it: its
// size is read from there, before anything is decoded.
QByteArray pngKopf(std::uint32_t breite, std::uint32_t hoehe) {
    const QByteArray ihdr =
        "IHDR" + grossEndig(breite) + grossEndig(hoehe) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray idat = "IDAT";
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + grossEndig(13) + ihdr + grossEndig(crc32(ihdr)) +
           grossEndig(0) + idat + grossEndig(crc32(idat));
}

class Stoffbilddatei : public ::testing::Test {
protected:
    QString pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }
    QTemporaryDir ordner;
};

TEST_F(Stoffbilddatei, WasKeinFotoSeinKannWirdMitGrundAbgelehnt) {
    schreibe(pfad("text.png"), "Das ist kein Bild.\n");
    QImage(8, 8, QImage::Format_RGB32).save(pfad("bild.bmp"), "BMP");
    schreibe(pfad("gross.png"), pngKopf(20000, 6000));
    QByteArray png;
    {
        QFile f(pfad("ganz.png"));
        karos(64, 64, 8).save(pfad("ganz.png"), "PNG");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    schreibe(pfad("kaputt.png"), png.left(png.indexOf("IDAT") + 12));
    const struct {
        const char* name;
        QString datei;
        QString grund;
    } faelle[] = {
        {"fehlt", pfad("weg.png"), "gibt es nicht"},
        {"Ordner", ordner.path(), "ist keine gewöhnliche Datei"},
        {"Gerät", "/dev/zero", "ist keine gewöhnliche Datei"},
        {"Text", pfad("text.png"), "ist kein Bild im Format PNG oder JPEG"},
        {"anderes Format", pfad("bild.bmp"), "ist kein Bild im Format PNG oder JPEG"},
        {"über 100 Megapixel", pfad("gross.png"), "hat 120 Megapixel, mehr als 100"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Stoffbildergebnis e = leseStoffbild(fall.datei);
        EXPECT_TRUE(e.bild.isNull());
        EXPECT_EQ(e.grund, fall.grund);
    }
    const Stoffbildergebnis kaputt = leseStoffbild(pfad("kaputt.png"));
    EXPECT_TRUE(kaputt.bild.isNull());
    EXPECT_TRUE(kaputt.grund.startsWith(QStringLiteral("lässt sich nicht lesen")))
        << kaputt.grund.toStdString();
    const Stoffbildergebnis gut = leseStoffbild(pfad("ganz.png"));
    EXPECT_EQ(gut.bild.size(), QSize(64, 64));
    EXPECT_TRUE(gut.grund.isEmpty());
}

// A photo larger than the store keeps is scaled once, to its longer side, its proportions kept.
TEST_F(Stoffbilddatei, GrosseFotosWerdenEinmalVerkleinert) {
    karos(4000, 1000, 100).save(pfad("lang.jpg"), "JPEG");
    const Stoffbildergebnis e = leseStoffbild(pfad("lang.jpg"));
    EXPECT_EQ(e.bild.size(), QSize(stoffbildKante, stoffbildKante / 4));
}

struct Fotoplan {
    Rosette rosette = berechneRosette(Eingabedaten{});
    std::vector<Flaeche> flaechen = grundrissFlaechen(rosette.grundriss);
    std::vector<Stoff> stoffe = {{"Karo", {255, 0, 0}, std::nullopt}};
    Faerbung faerbung = gefuellt({}, {1, 1, Flaechenart::tangential}, Fuellbereich::ganzerRing, 0);
    Planfaerbung plan() const { return {rosette.grundriss, flaechen, stoffe, faerbung}; }
};

// Where a point of the drawing lies on the photo, in centimetres of the fabric.
Zeichenpunkt aufDemBild(const Bildlage& l, Zeichenpunkt p) {
    const double det = l.xx * l.yy - l.xy * l.yx;
    const double x = p.x - l.dx;
    const double y = p.y - l.dy;
    return {(l.yy * x - l.xy * y) / det, (-l.yx * x + l.xx * y) / det};
}

// Checks of 1 cm (a repeat 10 cm wide of 10 x 10 squares) painted into the plan picture: at the
// centre of every square the picture shows the square's colour, so 1 cm of fabric is the
// plan's massstab pixels long, in either direction, on every face of ring 1. Points near a
// square's edge or a face's are left out, where a pixel may show either.
TEST_F(Stoffbilddatei, ImGrundrissbildMisstEinZentimeterDenMassstab) {
    karos(200, 200, 20).save(pfad("karo.png"), "PNG");
    Fotoplan f;
    f.stoffe[0].bild = Stoffbild{pfad("karo.png").toStdString(), 10, 20};
    ASSERT_FALSE(Stoffbilder::vorrat().lade(f.stoffe[0].bild->datei));
    const Zeichnung z = faerbungsebene(f.plan());
    const QImage bild = malBild(z, {QSize(900, 600), QFont(), Qt::white});
    const GrundrissWerte& w = f.rosette.grundriss;
    int gemessen = 0;
    for (int py = 200; py < 400; py += 3) {
        for (int px = 350; px < 550; px += 3) {
            const Planpunkt imPlan{(px + 0.5 - grundrissMitte.x) / w.massstab,
                                   (py + 0.5 - grundrissMitte.y) / w.massstab};
            const Flaeche* flaeche = flaecheBei(f.flaechen, w, imPlan);
            if (flaeche == nullptr || flaeche->ring != 1) {
                continue;
            }
            const Bildlage lage =
                bildlage(fadenlageImGrundriss(w, flaeche->ort()), f.stoffe[0].bild->drehung);
            const Zeichenpunkt q = aufDemBild(lage, {px + 0.5, py + 0.5});
            const double randX = std::abs(q.x - std::round(q.x));
            const double randY = std::abs(q.y - std::round(q.y));
            const QRgb farbe = bild.pixel(px, py);
            const bool rot = qRed(farbe) > 200 && qGreen(farbe) < 60;
            if (randX < 0.25 || randY < 0.25 || rot) {
                continue; // at a square's edge, or a face's, where the fill's own colour shows
            }
            const bool schwarz =
                (static_cast<long>(std::floor(q.x)) + static_cast<long>(std::floor(q.y))) % 2 == 0;
            EXPECT_EQ(qGray(farbe) < 128, schwarz) << px << "," << py;
            ++gemessen;
        }
    }
    EXPECT_GT(gemessen, 500);
}

// The SVG picture lays the photo as the window does: its pattern maps the photo's pixels by
// the plan's map of the fabric's centimetres, one pixel rapport / width of them.
TEST_F(Stoffbilddatei, DasSvgBildLegtDasFotoWieDerGrundriss) {
    karos(200, 100, 20).save(pfad("karo2.png"), "PNG");
    Fotoplan f;
    f.stoffe[0].bild = Stoffbild{pfad("karo2.png").toStdString(), 8, -35};
    ASSERT_FALSE(Stoffbilder::vorrat().lade(f.stoffe[0].bild->datei));
    const Zeichnung z = faerbungsebene(f.plan());
    const Linienzug& erste =
        std::get<Linienzug>(z.inhalt.gruppen.at(0).gruppen.at(0).elemente.at(0));
    ASSERT_TRUE(erste.bild);
    const std::string svg = bildAlsSvg(z, {QSize(900, 600), QFont(), Qt::white});
    const QRegularExpression muster(
        QStringLiteral(R"x(patternTransform="matrix\(([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+) )x"
                       R"x(([-0-9.e]+) ([-0-9.e]+) ([-0-9.e]+)\)")x"));
    const auto treffer = muster.match(QString::fromStdString(svg));
    ASSERT_TRUE(treffer.hasMatch());
    std::array<double, 6> m{};
    for (int i = 0; i < 6; ++i) {
        m[static_cast<std::size_t>(i)] = treffer.captured(i + 1).toDouble();
    }
    // The photo's far corner (200, 100) pixels is (8, 4) cm of fabric.
    const Zeichenpunkt soll = angewandt(erste.bild->lage, {8, 4});
    EXPECT_NEAR(m[0] * 200 + m[2] * 100 + m[4], soll.x, 1e-3);
    EXPECT_NEAR(m[1] * 200 + m[3] * 100 + m[5], soll.y, 1e-3);
    const Zeichenpunkt ecke = angewandt(erste.bild->lage, {0, 0});
    EXPECT_NEAR(m[4], ecke.x, 1e-4);
    EXPECT_NEAR(m[5], ecke.y, 1e-4);
    // The photo is embedded once, however many faces show it.
    const auto zahl = [&](const std::string& teil) {
        std::size_t n = 0;
        for (auto p = svg.find(teil); p != std::string::npos; p = svg.find(teil, p + 1)) {
            ++n;
        }
        return n;
    };
    EXPECT_EQ(zahl("data:image/jpeg;base64,"), 1u);
    EXPECT_EQ(zahl("<pattern"), 18u); // each of ring 1's 18 faces its own
}

} // namespace
} // namespace rosette::test

/*
 * Measures printed pages by letting Poppler's tools do the reading and working on their output.
 * rendere has one page turned into a grey raster, and pixel and tinte give its darkness at a pixel
 * or at a paper position. strichmitte finds the centre of one stroke from a row of such values,
 * and gerade fits a line through many centres. schnittpunkt and abstand then work on fitted lines
 * without the raster. Positions are centimetres on the whole page, even when only a part was
 * rendered.
 */
#include "seitenraster.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace rosette::test {

namespace {

constexpr int wartezeitMs = 60000;
// A stroke's profile counts from where its darkness first rises above this.
constexpr double strichrand = 0.03;
// Below this peak darkness a profile has crossed no line.
constexpr double strichschwelle = 0.25;
// Only the middle of an expected segment is measured, clear of the corners and their numbers.
constexpr double randanteil = 0.2;
constexpr double probenabstand = 0.05; // centimetres between two profiles along a segment
// With profiles 0.05 cm apart over the middle 60 percent, a segment must be about 0.6 cm long to
// yield eight centres at all.
constexpr int mindestproben = 8;

bool lauf(const QString& programm, const QStringList& argumente, QByteArray* ausgabe = nullptr) {
    QProcess prozess;
    prozess.start(programm, argumente);
    // waitForFinished is false both when the program could not be started and when the time runs
    // out. The exit status is tested before the code, since the code means nothing after a crash.
    if (!prozess.waitForFinished(wartezeitMs) || prozess.exitStatus() != QProcess::NormalExit ||
        prozess.exitCode() != 0) {
        return false;
    }
    if (ausgabe != nullptr) {
        *ausgabe = prozess.readAllStandardOutput();
    }
    return true;
}

// The next blank-separated field of a PGM header.
QByteArray naechstesFeld(const QByteArray& daten, qsizetype& stelle) {
    while (stelle < daten.size() && std::isspace(static_cast<unsigned char>(daten[stelle]))) {
        ++stelle;
    }
    // stelle is left on the blank that ends the field, not behind it; rendere counts on that after
    // the last header field. At the end of the data the result is empty, which toInt reads as 0.
    const qsizetype anfang = stelle;
    while (stelle < daten.size() && !std::isspace(static_cast<unsigned char>(daten[stelle]))) {
        ++stelle;
    }
    return daten.mid(anfang, stelle - anfang);
}

} // namespace

std::optional<Seitenraster> Seitenraster::rendere(const QString& pdf, int seite, int dpi,
                                                  std::optional<Rechteck> ausschnitt) {
    // The folder and the picture in it vanish on return, so the pixels must be copied into raster
    // before that.
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(QStringLiteral("seite"));
    QStringList argumente{QStringLiteral("-gray"), QStringLiteral("-r"),
                          QString::number(dpi),    QStringLiteral("-f"),
                          QString::number(seite),  QStringLiteral("-l"),
                          QString::number(seite),  QStringLiteral("-singlefile")};
    Seitenraster raster;
    raster.dpi_ = dpi;
    if (ausschnitt) {
        const double s = dpi / 2.54;
        // pdftoppm cuts at whole pixels, so the true corner is kept in ursprung_ instead of the
        // requested one. At 300 dpi a left edge of 2 cm is pixel 236.2; the cut starts at 236,
        // which is 1.998 cm. Using 2 cm would shift every measurement by that fraction.
        const int x = static_cast<int>(std::floor(ausschnitt->links * s));
        const int y = static_cast<int>(std::floor(ausschnitt->oben * s));
        argumente << QStringLiteral("-x") << QString::number(x) << QStringLiteral("-y")
                  << QString::number(y) << QStringLiteral("-W")
                  << QString::number(static_cast<int>(std::ceil(ausschnitt->breite * s)))
                  << QStringLiteral("-H")
                  << QString::number(static_cast<int>(std::ceil(ausschnitt->hoehe * s)));
        raster.ursprung_ = {x / s, y / s};
    }
    argumente << pdf << ziel;
    if (!lauf(QStringLiteral("pdftoppm"), argumente)) {
        return std::nullopt;
    }
    // With -gray the output is a PGM, and -singlefile keeps the page number out of its name.
    QFile datei(ziel + QStringLiteral(".pgm"));
    if (!datei.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray daten = datei.readAll();
    qsizetype stelle = 0;
    if (naechstesFeld(daten, stelle) != "P5") {
        return std::nullopt;
    }
    raster.breite_ = naechstesFeld(daten, stelle).toInt();
    raster.hoehe_ = naechstesFeld(daten, stelle).toInt();
    // A maximum of 255 means one byte per pixel, which the size check and the copy below assume.
    if (naechstesFeld(daten, stelle).toInt() != 255) {
        return std::nullopt;
    }
    ++stelle; // the single blank after the header
    const auto anzahl = static_cast<qsizetype>(raster.breite_) * raster.hoehe_;
    if (daten.size() - stelle < anzahl) {
        return std::nullopt;
    }
    raster.grau_.assign(daten.begin() + stelle, daten.begin() + stelle + anzahl);
    return raster;
}

// Turns grey into darkness: 255 becomes 0 and 0 becomes 1. Outside the raster everything counts as
// white, so callers may reach over the edge without checking.
double Seitenraster::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) {
        return 0;
    }
    return 1.0 - grau_[static_cast<std::size_t>(y) * breite_ + x] / 255.0;
}

// A pixel's value belongs to its centre, hence the half pixel.
double Seitenraster::tinte(Blattpunkt p) const {
    const double s = pixelProZentimeter();
    const double x = (p.x - ursprung_.x) * s - 0.5;
    const double y = (p.y - ursprung_.y) * s - 0.5;
    // floor, not a cast, because a position in the first half pixel is negative: -0.3 must give -1
    // with a fraction of 0.7, where a cast would give 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    return (1 - fx) * (1 - fy) * pixel(x0, y0) + fx * (1 - fy) * pixel(x0 + 1, y0) +
           (1 - fx) * fy * pixel(x0, y0 + 1) + fx * fy * pixel(x0 + 1, y0 + 1);
}

double Seitenraster::dunkelsteTinte(Blattpunkt p, double radius) const {
    const double s = pixelProZentimeter();
    // Searches a square of whole pixels around p, not a circle, so its corners reach beyond the
    // radius. At 300 dpi a radius of 0.1 cm is 11.8 pixels, giving r = 12 and 25 x 25 pixels.
    const int r = static_cast<int>(std::ceil(radius * s));
    const int cx = static_cast<int>(std::floor((p.x - ursprung_.x) * s));
    const int cy = static_cast<int>(std::floor((p.y - ursprung_.y) * s));
    double dunkelste = 0;
    for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
            dunkelste = std::max(dunkelste, pixel(x, y));
        }
    }
    return dunkelste;
}

bool Seitenraster::hatTinteIn(const Rechteck& r) const {
    const double s = pixelProZentimeter();
    for (int y = static_cast<int>((r.oben - ursprung_.y) * s);
         y < static_cast<int>((r.unten() - ursprung_.y) * s); ++y) {
        for (int x = static_cast<int>((r.links - ursprung_.x) * s);
             x < static_cast<int>((r.rechts() - ursprung_.x) * s); ++x) {
            // Faint grey does not count as print: a pixel needs a grey value of 191 or darker. The
            // pixels in which the right and lower edges fall are left out.
            if (pixel(x, y) > strichschwelle) {
                return true;
            }
        }
    }
    return false;
}

// The darkness-weighted mean across the one stroke at the profile's darkest point, so that a
// neighbouring line inside the search width does not pull the centre.
std::optional<Blattpunkt> Seitenraster::strichmitte(Blattpunkt p, Blattpunkt normale,
                                                    double suchweite) const {
    // Four samples per pixel. A search width of 0.1 cm at 300 dpi gives n = 47 and so 95 samples,
    // with p itself at index n. normale must have length 1 for the steps to be centimetres.
    const double schritt = 0.25 / pixelProZentimeter();
    const int n = static_cast<int>(suchweite / schritt);
    std::vector<double> profil;
    for (int i = -n; i <= n; ++i) {
        profil.push_back(tinte({p.x + i * schritt * normale.x, p.y + i * schritt * normale.y}));
    }
    const auto spitze = std::max_element(profil.begin(), profil.end());
    if (*spitze < strichschwelle) {
        return std::nullopt;
    }
    // Walks outwards from the peak in both directions until the darkness drops to strichrand. A
    // second line beyond that gap is not part of the sum.
    auto anfang = spitze;
    while (anfang != profil.begin() && *(anfang - 1) > strichrand) {
        --anfang;
    }
    auto ende = spitze;
    while (ende + 1 != profil.end() && *(ende + 1) > strichrand) {
        ++ende;
    }
    if (anfang == profil.begin() || ende + 1 == profil.end()) {
        return std::nullopt; // the stroke runs out of the search width: not one clean line
    }
    double summe = 0;
    double gewichtet = 0;
    for (auto it = anfang; it <= ende; ++it) {
        // The index is turned back into a signed distance from p: with n = 47, index 50 lies three
        // steps along normale. Samples of 1 at distance 0 and 0.5 at 0.01 cm put the centre at
        // 0.005 / 1.5 = 0.0033 cm.
        const double versatz = (static_cast<double>(it - profil.begin()) - n) * schritt;
        summe += *it;
        gewichtet += *it * versatz;
    }
    const double mitte = gewichtet / summe;
    return Blattpunkt{p.x + mitte * normale.x, p.y + mitte * normale.y};
}

// a and b must differ, since their distance divides the direction. They only say where to look;
// the result comes from the strokes found.
std::optional<Gerade> Seitenraster::gerade(Blattpunkt a, Blattpunkt b, double suchweite) const {
    const double laenge = std::hypot(b.x - a.x, b.y - a.y);
    const Blattpunkt richtung{(b.x - a.x) / laenge, (b.y - a.y) / laenge};
    const Blattpunkt normale{-richtung.y, richtung.x};
    std::vector<Blattpunkt> mitten;
    // For a segment of 10 cm the profiles run from 2 to 8 cm, about 120 of them. Those that find
    // no single stroke are skipped.
    for (double t = randanteil * laenge; t <= (1 - randanteil) * laenge; t += probenabstand) {
        if (auto m =
                strichmitte({a.x + t * richtung.x, a.y + t * richtung.y}, normale, suchweite)) {
            mitten.push_back(*m);
        }
    }
    if (static_cast<int>(mitten.size()) < mindestproben) {
        return std::nullopt;
    }
    // Total least squares: the line through the centroid along the principal axis.
    Blattpunkt schwer{0, 0};
    for (const Blattpunkt& m : mitten) {
        schwer = {schwer.x + m.x / mitten.size(), schwer.y + m.y / mitten.size()};
    }
    double sxx = 0, sxy = 0, syy = 0;
    for (const Blattpunkt& m : mitten) {
        sxx += (m.x - schwer.x) * (m.x - schwer.x);
        sxy += (m.x - schwer.x) * (m.y - schwer.y);
        syy += (m.y - schwer.y) * (m.y - schwer.y);
    }
    // Half the angle of (sxx - syy, 2 sxy) is the direction of greatest spread, which also works
    // for upright lines. Centres at (-1, -1), (0, 0) and (1, 1) give atan2(4, 0) = 90 degrees,
    // halved to 45. The direction may point from b to a.
    const double winkel = 0.5 * std::atan2(2 * sxy, sxx - syy);
    return Gerade{schwer, {std::cos(winkel), std::sin(winkel)}};
}

std::optional<Blattpunkt> seitengroesse(const QString& pdf, int seite) {
    constexpr double zentimeterProPunkt = 2.54 / 72;
    QByteArray ausgabe;
    const QString nummer = QString::number(seite);
    if (!lauf(QStringLiteral("pdfinfo"),
              {QStringLiteral("-f"), nummer, QStringLiteral("-l"), nummer, pdf}, &ausgabe)) {
        return std::nullopt;
    }
    // The page number is part of the pattern, and the multiline option lets ^ match at the start
    // of each output line. A page of 595.28 x 841.89 pts comes out as 21.0 x 29.7 cm.
    const QRegularExpressionMatch treffer =
        QRegularExpression(
            QStringLiteral("^Page\\s+%1 size:\\s+([0-9.]+) x ([0-9.]+) pts").arg(nummer),
            QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(ausgabe));
    if (!treffer.hasMatch()) {
        return std::nullopt;
    }
    return Blattpunkt{treffer.captured(1).toDouble() * zentimeterProPunkt,
                      treffer.captured(2).toDouble() * zentimeterProPunkt};
}

Blattpunkt schnittpunkt(const Gerade& g, const Gerade& h) {
    // The cross product of the directions is 0 for parallel lines, so the two must cross. For g
    // through (0, 2) along x and h through (5, 0) along y it is 1, t is 5 and the point is (5, 2).
    const double nenner = g.richtung.x * h.richtung.y - g.richtung.y * h.richtung.x;
    const double dx = h.punkt.x - g.punkt.x;
    const double dy = h.punkt.y - g.punkt.y;
    const double t = (dx * h.richtung.y - dy * h.richtung.x) / nenner;
    return {g.punkt.x + t * g.richtung.x, g.punkt.y + t * g.richtung.y};
}

// Holds only for a direction of length 1, as gerade returns it. From (4, 3) to the line through
// (1, 1) along x it gives |3 * 0 - 2 * 1| = 2.
double abstand(Blattpunkt p, const Gerade& g) {
    return std::abs((p.x - g.punkt.x) * g.richtung.y - (p.y - g.punkt.y) * g.richtung.x);
}

} // namespace rosette::test

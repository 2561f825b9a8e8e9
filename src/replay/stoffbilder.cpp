/*
 * Decodes fabric photos into size-limited RGB32 images and caches them, together with the halved
 * and JPEG forms derived from them on demand. A request looks in its map under the lock, lets go
 * of it while it decodes, scales or encodes, and takes it again to store the result. The derived
 * forms start from bild, which calls lade on a miss, and lade gets its picture from leseStoffbild.
 */
#include "stoffbilder.h"

#include "files/bildgroesse.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rosette {

namespace {

// A photo embedded in a file keeps the look of its fabric at a tenth of a PNG's size.
constexpr int jpegQualitaet = 90;

std::optional<QString> keineDatei(const QFileInfo& info) {
    if (!info.exists()) {
        return QCoreApplication::translate("rosette::Stoffbilder", "gibt es nicht");
    }
    if (!info.isFile()) {
        return QCoreApplication::translate("rosette::Stoffbilder", "ist keine gewöhnliche Datei");
    }
    if (info.size() > stoffbildHoechstbytes) {
        return QCoreApplication::translate("rosette::Stoffbilder", "ist größer als 256 MB");
    }
    return std::nullopt;
}

} // namespace

Stoffbildergebnis leseStoffbild(const QString& datei) {
    const QFileInfo info(datei);
    if (auto grund = keineDatei(info)) {
        return {{}, *grund};
    }
    QImageReader leser(datei);
    // The content decides the format, not the file's suffix: a JPEG named .png is still read as a
    // JPEG.
    leser.setDecideFormatFromContent(true);
    const QByteArray format = leser.format();
    if (format != "png" && format != "jpeg") {
        return {{},
                QCoreApplication::translate("rosette::Stoffbilder",
                                            "ist kein Bild im Format PNG oder JPEG")};
    }
    const QSize groesse = leser.size();
    if (auto grund = pruefeBildgroesse(groesse.width(), groesse.height())) {
        return {{}, QString::fromStdString(*grund)};
    }
    // Turning a photo as its metadata asks can swap width and height, so the limit below measures
    // the decoded picture, not the header's size.
    leser.setAutoTransform(true);
    QImage bild = leser.read();
    if (bild.isNull()) {
        return {{},
                QCoreApplication::translate("rosette::Stoffbilder", "lässt sich nicht lesen: %1")
                    .arg(leser.errorString())};
    }
    // Only ever shrinks: 4000 by 3000 becomes 2000 by 1500, while 1200 by 800 stays as it is.
    if (bild.width() > stoffbildKante || bild.height() > stoffbildKante) {
        bild = bild.scaled(stoffbildKante, stoffbildKante, Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    }
    return {bild.convertToFormat(QImage::Format_RGB32), {}};
}

Stoffbilder& Stoffbilder::vorrat() {
    static Stoffbilder stoffbilder;
    return stoffbilder;
}

std::optional<QString> Stoffbilder::lade(const std::string& datei) {
    Stoffbildergebnis ergebnis = leseStoffbild(QString::fromStdString(datei));
    const std::lock_guard sperre(schutz_);
    // A failed read stores its null image over any earlier picture, and the forms derived from
    // that one go as well.
    bilder_[datei] = ergebnis.bild;
    jpegs_.erase(datei);
    for (auto it = stufen_.begin(); it != stufen_.end();) {
        it = it->first.first == datei ? stufen_.erase(it) : std::next(it);
    }
    return ergebnis.bild.isNull() ? std::optional<QString>(ergebnis.grund) : std::nullopt;
}

QImage Stoffbilder::bild(const std::string& datei) {
    {
        const std::lock_guard sperre(schutz_);
        if (const auto it = bilder_.find(datei); it != bilder_.end()) {
            return it->second;
        }
    }
    // The scope above has released the lock, because lade takes it itself and a std::mutex must
    // not be locked twice by one thread.
    lade(datei);
    const std::lock_guard sperre(schutz_);
    return bilder_[datei];
}

QImage Stoffbilder::verkleinert(const std::string& datei, int stufe) {
    if (stufe <= 0) {
        return bild(datei);
    }
    {
        const std::lock_guard sperre(schutz_);
        if (const auto it = stufen_.find({datei, stufe}); it != stufen_.end()) {
            return it->second;
        }
    }
    // Each stage is made from the one before, which the recursion stores on its way: stage 3 of a
    // 2000 by 1500 photo passes 1000 by 750 and 500 by 375 to reach 250 by 187.
    const QImage gross = verkleinert(datei, stufe - 1);
    const QImage klein =
        gross.isNull()
            ? gross
            : gross.scaled(std::max(1, gross.width() / 2), std::max(1, gross.height() / 2),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::lock_guard sperre(schutz_);
    return stufen_[{datei, stufe}] = klein;
}

QByteArray Stoffbilder::jpeg(const std::string& datei) {
    {
        const std::lock_guard sperre(schutz_);
        if (const auto it = jpegs_.find(datei); it != jpegs_.end()) {
            return it->second;
        }
    }
    const QImage b = bild(datei);
    QByteArray bytes;
    // Without a picture the bytes stay empty, and that empty result is kept too until lade erases
    // it.
    if (!b.isNull()) {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        b.save(&puffer, "JPEG", jpegQualitaet);
    }
    const std::lock_guard sperre(schutz_);
    return jpegs_[datei] = bytes;
}

} // namespace rosette

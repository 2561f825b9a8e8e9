#pragma once

#include <QImage>
#include <QString>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace rosette {

// A fabric photo as the program keeps it: decoded once, and no larger than this on its longer
// side, which still shows a repeat of 20 cm at 250 dots per inch on paper.
inline constexpr int stoffbildKante = 2000;

// A photo file is read only while it is no larger than this.
inline constexpr qint64 stoffbildHoechstbytes = qint64{256} << 20;

// A photo, or why a file cannot be one (German, the end of a sentence naming the file).
struct Stoffbildergebnis {
    QImage bild;
    QString grund;
};

// Reads a PNG or JPEG file as a fabric photo: a regular file of at most stoffbildHoechstbytes,
// of at most bildHoechstpixel pixels by its header (checked before it is decoded), scaled down
// to stoffbildKante.
Stoffbildergebnis leseStoffbild(const QString& datei);

// The photos the outputs paint, by the file each is named by in the drawings. Every output
// of the program reads the same decoded pictures, the window as the PNG file and the printer,
// so one store serves the whole program, as Qt's own image caches do; it is safe to use from
// any thread. A file is read on first use; one that cannot be read is remembered as missing
// until it is loaded again.
class Stoffbilder {
public:
    static Stoffbilder& vorrat();

    // Reads the file anew and keeps it; the reason where it cannot be a photo.
    std::optional<QString> lade(const std::string& datei);
    // The picture of the file, read on first use; a null image where there is none.
    QImage bild(const std::string& datei);
    // The same halved `stufe` times (at least one pixel), made once: a photo painted small
    // reads a picture of about its painted size rather than every pixel of a large one.
    QImage verkleinert(const std::string& datei, int stufe);
    // The same as JPEG bytes to embed in a file, encoded once; empty where there is none.
    QByteArray jpeg(const std::string& datei);

private:
    std::mutex schutz_;
    std::map<std::string, QImage> bilder_;
    std::map<std::string, QByteArray> jpegs_;
    std::map<std::pair<std::string, int>, QImage> stufen_;
};

} // namespace rosette

#pragma once

#include "blatt/blatt.h"
#include "stuetze/pdfseiten.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace rosette::test {

// A straight line measured on a page: a point on it and its unit direction, in centimetres.
struct Gerade {
    Blattpunkt punkt;
    Blattpunkt richtung;
};

// One page of a PDF as Poppler's pdftoppm renders it in grey, so that lengths can be measured
// in its pixels. Positions are in centimetres from the paper's top-left corner.
class Seitenraster {
public:
    // Page `seite` (from 1) at `dpi`, or only the part `ausschnitt` of it; none if pdftoppm fails.
    static std::optional<Seitenraster> rendere(const QString& pdf, int seite, int dpi,
                                               std::optional<Rechteck> ausschnitt = {});

    double pixelProZentimeter() const { return dpi_ / 2.54; }
    int breite() const { return breite_; } // pixels
    int hoehe() const { return hoehe_; }
    // How dark the page is at p: 0 white paper, 1 full black; bilinear between pixels.
    double tinte(Blattpunkt p) const;
    // The darkest value within `radius` centimetres of p.
    double dunkelsteTinte(Blattpunkt p, double radius) const;
    // Whether anything is printed inside the rectangle.
    bool hatTinteIn(const Rechteck& r) const;

    // The centre of the stroke that crosses the line through p along `normale`, within
    // `suchweite` of p, found from the darkness profile; none where nothing is printed.
    std::optional<Blattpunkt> strichmitte(Blattpunkt p, Blattpunkt normale, double suchweite) const;

    // The line fitted through the stroke centres found across the middle part of the expected
    // segment from a to b; none if too few were found (a dashed line has gaps).
    std::optional<Gerade> gerade(Blattpunkt a, Blattpunkt b, double suchweite) const;

private:
    double pixel(int x, int y) const;

    int dpi_ = 0;
    Blattpunkt ursprung_; // the paper position of the raster's first pixel, in centimetres
    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<std::uint8_t> grau_;
};

// The size of page `seite` (from 1) in centimetres, by Poppler's pdfinfo; none if unreadable.
std::optional<Blattpunkt> seitengroesse(const QString& pdf, int seite);

Blattpunkt schnittpunkt(const Gerade& g, const Gerade& h);

// Distance of p from the line.
double abstand(Blattpunkt p, const Gerade& g);

} // namespace rosette::test

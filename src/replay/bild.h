#pragma once

#include "zeichnung/aufzeichnung.h"
#include "zeichnung/zeichnung.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <string>

namespace rosette {

// What a picture of the drawing surface is painted with, so that it looks as the window shows
// it: the surface's size, the window's font and its background colour.
struct Bildvorlage {
    QSize flaeche;
    QFont schrift;
    QColor hintergrund;
};

// The surface's size, or twice it for a sharper print.
enum class Bildgroesse { einfach = 1, doppelt = 2 };

// An empty recording whose line advance is that of `schrift`, as the window's own is.
Aufzeichnung leereAufzeichnung(const QFont& schrift);

// The window's drawing (in pixels) as the window shows it, without the controls. A drawing
// that runs past the window's edges is cut off there, as it is on screen.
QImage malBild(const Zeichnung& zeichnung, const Bildvorlage& vorlage,
               Bildgroesse groesse = Bildgroesse::einfach);

// The same as SVG in the surface's pixels, with a view box that holds the whole surface and,
// with a margin, whatever lies outside it.
std::string bildAlsSvg(const Zeichnung& zeichnung, const Bildvorlage& vorlage);

} // namespace rosette

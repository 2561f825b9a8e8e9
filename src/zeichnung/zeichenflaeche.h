#pragma once

#include "farbe.h"

#include <optional>
#include <string_view>

namespace rosette {

// The client area the commands draw on, in pixels: 11880 × 8595 twips at 15 twips to the pixel.
// The pictures of the drawing and the command line's pictures take this size too.
inline constexpr int twipsProPixel = 15;
constexpr int pixel(int twips) {
    return twips / twipsProPixel;
}
inline constexpr int flaecheBreite = pixel(11880);
inline constexpr int flaecheHoehe = pixel(8595);

// The em of the window's font in pixels ("MS Sans Serif" 8 pt at 96 dots per inch), which the
// drawings count their window texts in.
inline constexpr int fensterschriftPixel = 11;

// The drawing operations of the window's client area, and the only way drawing code reaches
// it. Coordinates are pixels, origin top left, y growing downwards, handed over in single
// precision. The surface keeps a current position for linieZu and druckeZeile.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    // Erases every line and text drawn so far.
    virtual void loeschen() = 0;
    // Lines take their colour from the command, which holds it as a triple set to black.
    virtual void linie(float x1, float y1, float x2, float y2, Farbe farbe) = 0;
    // Draws from the current position to (x, y), which becomes the current position.
    virtual void linieZu(float x, float y, Farbe farbe) = 0;
    // Sets either coordinate of the current position, or both.
    virtual void setzePosition(std::optional<float> x, std::optional<float> y) = 0;
    // Prints one line of text (UTF-8) with its top-left corner at the current position, then
    // moves the current position down by one text line.
    virtual void druckeZeile(std::string_view text) = 0;
    virtual void setzeFett(bool fett) = 0;
    virtual void setzeLinienbreite(float breite) = 0;
};

} // namespace rosette

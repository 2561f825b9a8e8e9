#pragma once

#include <optional>
#include <string_view>

namespace rosette {

// A line colour as the commands hold it: a red, green, blue triple, black unless set.
struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// The drawing operations of the window's client area, and the only way drawing code reaches
// it. Coordinates are pixels, origin top left, y growing downwards, handed over in single
// precision. The surface keeps a current position for linieZu and druckeZeile.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    // Erases every line and text drawn so far.
    virtual void loeschen() = 0;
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

#pragma once

#include "zeichenflaeche.h"
#include "zeichnung.h"

#include <string>
#include <variant>
#include <vector>

namespace rosette {

struct LinienOperation {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float breite = 1;
    Farbe farbe;
    friend bool operator==(const LinienOperation&, const LinienOperation&) = default;
};

// A text with its top-left corner at (x, y).
struct TextOperation {
    float x = 0, y = 0;
    std::string text;
    bool fett = false;
    friend bool operator==(const TextOperation&, const TextOperation&) = default;
};

using Zeichenoperation = std::variant<LinienOperation, TextOperation>;

// A surface that only records, operation by operation as the commands drew. The window, the
// pictures and the command line show it as a drawing (alsZeichnung), so what they show cannot
// drift apart.
class Aufzeichnung final : public Zeichenflaeche {
public:
    // zeilenhoehe: the height of one text line of the font the drawing will be shown in.
    explicit Aufzeichnung(float zeilenhoehe);

    void loeschen() override;
    void linie(float x1, float y1, float x2, float y2, Farbe farbe) override;
    void linieZu(float x, float y, Farbe farbe) override;
    void setzePosition(std::optional<float> x, std::optional<float> y) override;
    void druckeZeile(std::string_view text) override;
    void setzeFett(bool fett) override;
    void setzeLinienbreite(float breite) override;

    const std::vector<Zeichenoperation>& operationen() const { return operationen_; }
    float zeilenhoehe() const { return zeilenhoehe_; }
    bool fett() const { return fett_; }

private:
    std::vector<Zeichenoperation> operationen_;
    float zeilenhoehe_;
    float x_ = 0;
    float y_ = 0;
    float breite_ = 1;
    bool fett_ = false;
};

// The recording as a drawing in pixels: every line as the window draws it (its ends reaching
// half its width beyond the end points), every text placed by its top-left corner in the
// window's font, regular or bold.
Zeichnung alsZeichnung(const Aufzeichnung& aufzeichnung);

} // namespace rosette

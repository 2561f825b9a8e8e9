#pragma once

#include "bildlage.h"
#include "farbe.h"
#include "zeichenpunkt.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rosette {

// The unit a drawing counts in: pixels of the window's client area (the window, its pictures)
// or centimetres of paper (the sheets). Every length of a drawing is in its unit.
enum class Einheit { pixel, zentimeter };

// An axis-parallel rectangle of a drawing.
struct Rechteck {
    double links = 0;
    double oben = 0;
    double breite = 0;
    double hoehe = 0;

    double rechts() const { return links + breite; }
    double unten() const { return oben + hoehe; }
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

// Dotted is kept for the edges of the tiles' overlap, so they cannot be taken for a sewing line.
enum class Linienart { durchgezogen, gestrichelt, strichpunktiert, gepunktet };

// The alternating dash and gap lengths of a line style in the drawing's unit; empty for solid
// lines. The patterns are made for paper; in pixels they keep their length at 96 dots per inch.
std::vector<double> strichmuster(Linienart art, Einheit einheit);

// Where a line ends: flat at its end point (the sheets, whose lines end where they say), or half
// its width beyond it, as the window draws its lines.
enum class Linienende { flach, ueberstehend };

struct Strich {
    double breite = 1;
    Linienart art = Linienart::durchgezogen;
    Farbe farbe{};
    Linienende ende = Linienende::flach;
    friend bool operator==(const Strich&, const Strich&) = default;
};

// A fabric's photo on a filled face: the picture by the key every output finds it by (its
// file), the width of its repeat in centimetres of fabric (the picture's height follows from
// its own proportions), and where it lies (bildlage.h). `licht` darkens it as the 3D view
// shades its pieces: 1 as the photo is.
struct Bildfuellung {
    std::string bild;
    double rapport = 10;
    Bildlage lage;
    double licht = 1;
    friend bool operator==(const Bildfuellung&, const Bildfuellung&) = default;
};

// A polyline, or a polygon when `geschlossen`: stroked, filled, or both. A fill is painted
// before the stroke, so a line drawn over a filled face keeps its full width.
struct Linienzug {
    std::vector<Zeichenpunkt> punkte;
    bool geschlossen = false;
    std::optional<Strich> strich = Strich{};
    std::optional<Farbe> fuellung;
    // A fabric's photo painted over the fill; where an output lacks the picture, the fill shows.
    std::optional<Bildfuellung> bild = {};
    friend bool operator==(const Linienzug&, const Linienzug&) = default;
};

// Which face a text is set in: the window's own font, regular or bold, or the sheets' face for
// labels and for headings (bold).
enum class Schriftrolle { fenster, fensterFett, beschriftung, ueberschrift };

bool istFett(Schriftrolle rolle);

// Where a text's `ort` lies: the left end of the font's ascent line (top left), the left end of
// the baseline, or the centre (half the advance width across, halfway between ascent and descent).
enum class Anker { obenLinks, grundlinie, mitte };

// One line of UTF-8 text.
struct Text {
    Zeichenpunkt ort;
    std::string text;
    Schriftrolle rolle = Schriftrolle::fenster;
    // The em height in the drawing's unit; the window's roles take the window font's own size.
    double groesse = 0;
    Anker anker = Anker::obenLinks;
    // How far below `ort` this line stands. Turning a drawing moves `ort` but not this, so the
    // lines of a label stay stacked upright on a turned template.
    double zeilenversatz = 0;
    Farbe farbe{};
    friend bool operator==(const Text&, const Text&) = default;
};

using Element = std::variant<Linienzug, Text>;

// A named part of a drawing: a layer of an SVG file, or one face of the plan view. Its elements
// are painted in order, then its groups.
struct Gruppe {
    std::string name;
    std::vector<Element> elemente;
    std::vector<Gruppe> gruppen;
    friend bool operator==(const Gruppe&, const Gruppe&) = default;
};

// What every output of the program draws from: the window, the pictures, the printer, PDF and
// SVG files. Painted in document order, as SVG is; `inhalt` has no name of its own.
struct Zeichnung {
    Einheit einheit = Einheit::pixel;
    Gruppe inhalt;
    friend bool operator==(const Zeichnung&, const Zeichnung&) = default;
};

// Whether every point of the line is a finite number; a line that is not is left out of every
// output.
bool endlich(const Linienzug& linie);

// The top-level group of that name, appended empty if the drawing has none yet.
Gruppe& ebene(Zeichnung& zeichnung, std::string_view name);

// Appends the elements of `teil` to `ziel`; groups of the same name are merged, so that every
// name stays one group.
void fuegeHinzu(Zeichnung& ziel, const Zeichnung& teil);

// Moves every point of the drawing by (dx, dy).
void verschiebe(Zeichnung& zeichnung, double dx, double dy);

// Turns every point of the drawing about the origin by `grad` degrees; texts keep upright.
void drehe(Zeichnung& zeichnung, double grad);

// Moves every point of the drawing, of lines and texts, to where `wohin` puts it; widths and
// text sizes stay as they are.
void bildeAb(Zeichnung& zeichnung, const std::function<Zeichenpunkt(Zeichenpunkt)>& wohin);

// Every line and text of the drawing, and of its groups, in painting order.
void fuerJedenLinienzug(const Zeichnung& zeichnung, const std::function<void(const Linienzug&)>& f);
void fuerJedenText(const Zeichnung& zeichnung, const std::function<void(const Text&)>& f);

// The drawing with every line replaced by what `linien` makes of it (none, itself, or pieces)
// and only the texts `behalte` keeps, counted in painting order; groups keep their names.
Zeichnung umgeformt(const Zeichnung& zeichnung,
                    const std::function<std::vector<Linienzug>(const Linienzug&)>& linien,
                    const std::function<bool(const Text&, std::size_t nummer)>& behalte);

// The extent of a text line in the drawing's unit: the font's em, its ascent and descent, and
// the line's advance.
struct Textmass {
    double groesse = 0;
    double oberlaenge = 0;
    double unterlaenge = 0;
    double breite = 0;
};

// What a text measures in the font it is set in; the toolkit's fonts answer it.
using Textmesser = std::function<Textmass(const Text&)>;

// Where the text's baseline starts, by its anchor and its line offset. Every output places text
// by this one rule.
Zeichenpunkt grundlinienanfang(const Text& text, const Textmass& mass);

// The rectangle around every finite point and every text's box; none for an empty drawing.
std::optional<Rechteck> umfang(const Zeichnung& zeichnung, const Textmesser& messer);

} // namespace rosette

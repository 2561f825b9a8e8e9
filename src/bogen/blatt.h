#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rosette {

// A point on a sheet, in centimetres from the paper's top-left corner, y growing downwards.
struct Blattpunkt {
    double x = 0;
    double y = 0;
    friend bool operator==(const Blattpunkt&, const Blattpunkt&) = default;
};

// An axis-parallel rectangle on a sheet, in centimetres.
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

// The alternating dash and gap lengths of a line style in centimetres; empty for solid lines.
std::vector<double> strichmuster(Linienart art);

// What a line or text belongs to, so that an SVG can keep the cutting and sewing lines apart.
enum class Gruppe {
    schnittlinie,
    nahtlinie,
    beschriftung,
    marken,
    pruefquadrat,
    nahttabelle,
    grundriss
};

// The group's name as an SVG writer labels it ("Schnittlinie", "Nahtlinie", …).
std::string_view gruppenname(Gruppe gruppe);

// A polyline, or a polygon when `geschlossen`, with its line width in centimetres.
struct Linienzug {
    Gruppe gruppe = Gruppe::beschriftung;
    Linienart art = Linienart::durchgezogen;
    double breite = 0.02;
    bool geschlossen = false;
    std::vector<Blattpunkt> punkte;
    friend bool operator==(const Linienzug&, const Linienzug&) = default;
};

// Where a text's `ort` lies: the left end of the font's ascent line (top left), the left end of
// the baseline, or the centre (half the advance width across, halfway between ascent and descent).
enum class Anker { obenLinks, grundlinie, mitte };

// One line of UTF-8 text; `groesse` is the font's em height in centimetres.
struct Blatttext {
    Gruppe gruppe = Gruppe::beschriftung;
    Blattpunkt ort;
    Anker anker = Anker::obenLinks;
    double groesse = 0.35;
    bool fett = false;
    std::string text;
    // How far below `ort` this line stands, in centimetres. Turning a drawing moves `ort` but
    // not this, so the lines of a label stay stacked upright on a turned template.
    double zeilenversatz = 0;
    friend bool operator==(const Blatttext&, const Blatttext&) = default;
};

// Lines and texts in centimetres, y growing downwards.
struct Zeichnung {
    std::vector<Linienzug> linien;
    std::vector<Blatttext> texte;
};

// The point turned about the origin by `grad` degrees, clockwise on the sheet.
Blattpunkt gedreht(Blattpunkt p, double grad);

// Moves every point of the drawing by (dx, dy).
void verschiebe(Zeichnung& zeichnung, double dx, double dy);

// Turns every point of the drawing about the origin by `grad` degrees, clockwise on the sheet
// (from +x towards +y); texts keep upright.
void drehe(Zeichnung& zeichnung, double grad);

// Appends the lines and texts of `teil` to `ziel`.
void fuegeHinzu(Zeichnung& ziel, const Zeichnung& teil);

// The paper of a sheet and the part of it a printer can reach, both in centimetres.
struct Seite {
    double breite = 21.0;
    double hoehe = 29.7;
    Rechteck druckbereich{1.0, 1.0, 19.0, 27.7};
    friend bool operator==(const Seite&, const Seite&) = default;
};

// Where a tile of a template sits: which piece it is, and how the template was placed on it.
struct Kachel {
    int ring = 0;
    int reihe = 1;       // from 1, top to bottom
    int spalte = 1;      // from 1, left to right
    int nummer = 1;      // k of "Blatt k von m", counted over the tiles the ring has
    int anzahl = 1;      // m
    Blattpunkt ursprung; // where the template's corner 1 (its origin) lands on this sheet
    int drehung = 0;     // degrees the template is turned about corner 1, clockwise on the sheet
    Rechteck feld;       // the part of the sheet the template is drawn into
};

// One printed page: its paper, what is drawn on it, and for a template tile where it belongs.
struct Blatt {
    Seite seite;
    Zeichnung zeichnung;
    std::optional<Kachel> kachel;
};

} // namespace rosette

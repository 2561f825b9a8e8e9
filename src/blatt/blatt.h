#pragma once

#include "zeichnung/zeichnung.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rosette {

// A point on a sheet, in centimetres from the paper's top-left corner, y growing downwards.
using Blattpunkt = Zeichenpunkt;

// The layers of a sheet, so that an SVG keeps the cutting and sewing lines apart.
enum class Blattebene {
    schnittlinie,
    nahtlinie,
    beschriftung,
    marken,
    pruefquadrat,
    nahttabelle,
    grundriss,
    passmarken, // the notches where the seams of the ring outside land
    fadenlauf,
    legende,
    lineal,       // the ruler in every page's heading
    karte,        // the map of the canvas's pages on the first sheet
    naehanleitung // how the rosette is sewn, after the seam table
};

// The layer's name as the sheets' SVG names its group ("Schnittlinie", "Nahtlinie", …).
std::string_view ebenenname(Blattebene ebene);

// An empty drawing in centimetres, as every sheet is drawn.
Zeichnung blattzeichnung();

// The group of that layer in a sheet's drawing, appended if it has none yet.
Gruppe& ebene(Zeichnung& zeichnung, Blattebene ebene);

// A black line of the given style and width (in centimetres), ending flat at its points.
Linienzug blattlinie(std::vector<Blattpunkt> punkte, Linienart art, double breite,
                     bool geschlossen = false);

// A black text in the sheets' face; `groesse` is its em height in centimetres.
Text blatttext(Blattpunkt ort, std::string text, double groesse, bool fett = false,
               Anker anker = Anker::obenLinks, double zeilenversatz = 0);

// Appends to the layer of a sheet's drawing.
void zeichne(Zeichnung& zeichnung, Blattebene ebene, Element element);

// The paper of a sheet and the part of it a printer can reach, both in centimetres.
struct Seite {
    double breite = 21.0;
    double hoehe = 29.7;
    Rechteck druckbereich{1.0, 1.0, 19.0, 27.7};
    friend bool operator==(const Seite&, const Seite&) = default;
};

// A printed page of the canvas all templates lie on: where it lies in the grid of pages and
// which part of the canvas it shows where on the sheet. A canvas point p is on the sheet at
// p + (feld.links - ausschnitt.links, feld.oben - ausschnitt.oben).
struct Kachel {
    int reihe = 0;       // from 0, top to bottom
    int spalte = 0;      // from 0, left to right
    std::string name;    // "A1": the column's letter, the row from 1
    Rechteck feld;       // the part of the sheet the canvas is drawn into
    Rechteck ausschnitt; // the part of the canvas it shows, as large as the field
};

// One printed page: its paper, what is drawn on it, and for a page of the canvas where it lies.
struct Blatt {
    Seite seite;
    Zeichnung zeichnung = blattzeichnung();
    std::optional<Kachel> kachel;
};

// A table drawn for the first sheet with its top-left corner at the origin, in centimetres, and
// the box it takes.
struct Blatttabelle {
    Zeichnung zeichnung;
    Rechteck kasten;
};

} // namespace rosette

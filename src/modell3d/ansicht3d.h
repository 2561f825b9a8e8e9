#pragma once

#include "geometrie/punkt.h"
#include "modell3d/boden.h"
#include "modell3d/faerbung.h"
#include "modell3d/modell3d.h"
#include "modell3d/raumteilung.h"
#include "zeichnung/zeichnung.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace rosette {

// Where the eye stands. The picture is a parallel projection, so only directions count.
struct Kamera {
    double drehung = 0;   // degrees the rosette is turned about its axis, anticlockwise from above
    double neigung = 30;  // degrees the eye looks down from the horizontal
    double zoom = 1;      // 1: the whole rosette fits the picture, whichever way it is turned
    Zeichenpunkt versatz; // pixels the rosette's centre stands right of and below the middle
};

// A point of the picture in pixels, origin top left, y growing downwards.
using Bildpunkt = Punkt;

// One piece of the picture: a filled polygon in pixels, origin top left, y growing downwards.
struct Bildpolygon {
    std::array<Bildpunkt, 4> ecken{};
    int anzahl = 0;                        // 3 or 4
    Farbe fuellung;                        // the fabric's colour, shaded
    Farbe kante;                           // the colour of the edges marked in rand
    std::uint8_t rand = 0;                 // bit k set: draw the edge from corner k to corner k + 1
    std::size_t stueck = 0;                // the scene's piece it shows
    std::optional<Bildfuellung> bild = {}; // its fabric's photo, shaded as the colour is
};

// One light, given as seen from the eye (x right, y up, z towards the eye), plus a share of
// light from everywhere. A piece facing the light gets grundlicht + streulicht of its colour,
// one turned away from it grundlicht.
struct Beleuchtung {
    Punkt3d richtung{-0.4, 0.6, 0.7}; // from the upper left, behind the eye; need not be unit
    double grundlicht = 0.35;
    double streulicht = 0.65;
};

// A fabric's photo on a face in space: the photo, and the face's grainline from the top of its
// fold (the template's corner 4) up the fold, with the direction across the face square to it,
// both of unit length.
struct Raumbild {
    Stoffbild bild;
    Punkt3d anfang;
    Punkt3d hoch;
    Punkt3d rechts;
};

// The grainline of a face as the model has sewn it: up its fold from corner 1 to corner 4,
// across it along its lower edge, clockwise round the rosette seen from above.
Raumbild raumbild(const Flaeche3d& flaeche, const Stoffbild& bild);

// The model's pieces with their fabrics' colours, ready to be looked at from any side: sorted
// once into a binary space partition (Raumteilung), which gives the painting order for every
// view, cut where one piece crosses another's plane.
struct Szene3d {
    std::vector<Facette> facetten;
    std::vector<Farbe> farben;                   // one per piece
    std::vector<std::optional<Raumbild>> bilder; // one per piece, where its fabric has a photo
    std::vector<std::size_t> herkunft;           // one per piece, the facet it was cut from
    std::vector<Teilungsknoten> knoten;          // the partition of the pieces
    Punkt3d mitte;                               // centre of a sphere holding the whole rosette
    double radius = 0;                           // its radius
};

Szene3d szene3d(const Modell3d& modell, const Flaechenstoffe& faerbung);
// Any pieces in their colours, one each.
Szene3d szene3d(const std::vector<Facette>& facetten, const std::vector<Farbe>& farben);

// The picture of the scene for one camera, breite x hoehe pixels, in drawing order: painted one
// after the other, the nearer pieces cover the farther ones, exactly, from any side. Each piece
// is lit evenly (flat shading); both sides of the fabric show its colour.
std::vector<Bildpolygon> ansicht3d(const Szene3d& szene, const Kamera& kamera, int breite,
                                   int hoehe, const Beleuchtung& licht = {});

// A piece of the base as the camera sees it: its outline in pixels and its colour, lit as the
// base plane is.
struct Bodenbild {
    std::vector<Bildpunkt> ecken;
    Farbe fuellung;
};

// The base pieces under the scene for the same camera and picture as ansicht3d, each in its
// colour of `farben` (grey where it has none). Everything of the rosette stands on the base,
// so while the eye looks from above (neigung >= 0) the base painted first is covered wherever
// a piece stands in front of it.
std::vector<Bodenbild> ansicht3d(const Szene3d& szene, const std::vector<Bodenstueck>& boden,
                                 const std::vector<Farbe>& farben, const Kamera& kamera, int breite,
                                 int hoehe, const Beleuchtung& licht = {});

} // namespace rosette

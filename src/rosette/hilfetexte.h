/*
 * Supplies the help's wording as constant pieces, each wrapped in ROSETTE_TEXT with "kern/hilfe".
 * The sewing guide joins its pieces into paragraphs: the order of work with the segment counts,
 * closing a ring, joining two rings, then one paragraph for each ring pair from ring 2 outwards.
 * The pieces bring their own blanks, so one trimmed at its end would run a word into a number.
 */
#pragma once

#include "sprache/katalog.h"

// The texts of the program's help, German, in one place: the sewing guide that follows a
// rosette, and what the six numbers mean beside their picture.
namespace rosette::hilfetext {

// The sewing guide; a number or a list goes between the parts of a sentence.
inline constexpr const char* reihenfolge = ROSETTE_TEXT(
    "kern/hilfe",
    "Von innen nach außen nähen: erst jeden Ring für sich schließen, dann jeden Ring an den "
    "inneren nähen, Ring 2 an Ring 1 zuerst.");
// The guide continues this ring by ring and adds commas and full stop itself: 6 and 12 segments
// give "Segmente: Ring 1 6, Ring 2 12."
inline constexpr const char* segmentzahlen = ROSETTE_TEXT("kern/hilfe", "Segmente: ");
inline constexpr const char* ring = ROSETTE_TEXT("kern/hilfe", "Ring ");
inline constexpr const char* schliessen = ROSETTE_TEXT(
    "kern/hilfe",
    "Einen Ring schließen: jedes Segment an der Knickkante 1–4 falten. Die Kante 2–3 jedes "
    "Segments an die Knickkante des Segments davor nähen (Ecke 2 auf 1, Ecke 3 auf 4); Segment "
    "1 an das letzte schließt den Ring.");
// The corner numbers are those of the templates: einhaltweite measures the same edge 6–5 and
// places the marks on the edges 2–1 and 3–4, so text and calculation must agree on them.
inline constexpr const char* anlegen = ROSETTE_TEXT(
    "kern/hilfe",
    "Ringe verbinden: die Kante 6–5 jedes Segments des äußeren Rings an den inneren Ring legen, "
    "Ecke 6 auf die Marke an dessen Kante 1–2 unten, Ecke 5 auf die Marke mit demselben "
    "Buchstaben an dessen Kante 4–3 oben.");
inline constexpr const char* an = ROSETTE_TEXT("kern/hilfe", " an Ring ");
inline constexpr const char* segment = ROSETTE_TEXT("kern/hilfe", "Segment ");
inline constexpr const char* aufMarke = ROSETTE_TEXT("kern/hilfe", " auf ");
inline constexpr const char* von = ROSETTE_TEXT("kern/hilfe", " von ");
// Used when the marks repeat after two or more inner segments but before the ring is full: of 12
// segments with period 2 it reads "nach je 2 Segmenten", while period 12 adds nothing.
inline constexpr const char* wiederholt =
    ROSETTE_TEXT("kern/hilfe", "; danach wiederholt es sich nach je ");
inline constexpr const char* wiederholtEin =
    ROSETTE_TEXT("kern/hilfe", "; danach wiederholt es sich nach jedem Segment");
inline constexpr const char* segmentenVon = ROSETTE_TEXT("kern/hilfe", " Segmenten");
// Follows the length and precedes the number of the ring with the longer edge, the outer one for a
// positive difference, else the inner.
inline constexpr const char* einhaltenAn = ROSETTE_TEXT("kern/hilfe", " Mehrweite an Ring ");
inline constexpr const char* einhaltenEnde = ROSETTE_TEXT("kern/hilfe", " einhalten.");
// Stands in for the easing sentence when the difference is below 0.1 cm.
inline constexpr const char* ohneEinhalten = ROSETTE_TEXT("kern/hilfe", " Ohne Einhalten.");

// The picture of the six numbers and what each means.
inline constexpr const char* vonDerSeite =
    ROSETTE_TEXT("kern/hilfe", "Von der Seite (Schnitt entlang eines Radius)");
// The parenthesis is left open for the ring's number to follow.
inline constexpr const char* vonOben =
    ROSETTE_TEXT("kern/hilfe", "Von oben (ein Segment des Rings ");
inline constexpr const char* durchmesser = ROSETTE_TEXT("kern/hilfe", "Durchmesser D");
inline constexpr const char* ringMarkiert = ROSETTE_TEXT("kern/hilfe", "Ring ");
// Each row holds a heading, then its explanation.
inline constexpr const char* sechsZahlen[6][2] = {
    {ROSETTE_TEXT("kern/hilfe", "D – Durchmesser"),
     ROSETTE_TEXT("kern/hilfe", "Der Durchmesser der ganzen Rosette in cm, von Rand zu Rand.")},
    {ROSETTE_TEXT("kern/hilfe", "N – Anzahl der Ringe"),
     ROSETTE_TEXT("kern/hilfe", "So viele Ringe gleicher Breite liegen von der Mitte bis zum "
                                "Rand; Ring 1 ist der innerste, jeder hat 6 Segmente mehr.")},
    {ROSETTE_TEXT("kern/hilfe", "hM – Höhe im Mittelpunkt"),
     ROSETTE_TEXT(
         "kern/hilfe",
         "Wie hoch die Flächen in der Mitte stehen, in cm; nach außen wachsen sie bis hA.")},
    {ROSETTE_TEXT("kern/hilfe", "hA – Höhe am Aussenrand"),
     ROSETTE_TEXT("kern/hilfe", "Wie hoch die Flächen am äußeren Rand stehen, in cm.")},
    {ROSETTE_TEXT("kern/hilfe", "αt – Neigung der tangentialen Flächen"),
     ROSETTE_TEXT("kern/hilfe",
                  "Die Flächen, die rund um den Ring laufen, neigen sich um so viel Grad aus der "
                  "Senkrechten nach außen.")},
    {ROSETTE_TEXT("kern/hilfe", "αr – Neigung der radialen Flächen"),
     ROSETTE_TEXT(
         "kern/hilfe",
         "Die Flächen, die von der Mitte nach außen laufen, neigen sich um so viel Grad zur Seite, "
         "in der Richtung, in der die Segmente gezählt werden.")}};

} // namespace rosette::hilfetext

#pragma once

// The texts of the program's help, German, in one place: the sewing guide that follows a
// rosette, and what the six numbers mean beside their picture.
namespace rosette::hilfetext {

// The sewing guide; a number or a list goes between the parts of a sentence.
inline constexpr const char* reihenfolge =
    "Von innen nach außen nähen: erst jeden Ring für sich schließen, dann jeden Ring an den "
    "inneren nähen, Ring 2 an Ring 1 zuerst.";
inline constexpr const char* segmentzahlen = "Segmente: ";
inline constexpr const char* ring = "Ring ";
inline constexpr const char* schliessen =
    "Einen Ring schließen: jedes Segment an der Knickkante 1–4 falten. Die Kante 2–3 jedes "
    "Segments an die Knickkante des Segments davor nähen (Ecke 2 auf 1, Ecke 3 auf 4); Segment "
    "1 an das letzte schließt den Ring.";
inline constexpr const char* anlegen =
    "Ringe verbinden: die Kante 6–5 jedes Segments des äußeren Rings an den inneren Ring legen, "
    "Ecke 6 auf die Marke an dessen Kante 1–2 unten, Ecke 5 auf die Marke mit demselben "
    "Buchstaben an dessen Kante 4–3 oben.";
inline constexpr const char* an = " an Ring ";
inline constexpr const char* segment = "Segment ";
inline constexpr const char* aufMarke = " auf ";
inline constexpr const char* von = " von ";
inline constexpr const char* wiederholt = "; danach wiederholt es sich nach je ";
inline constexpr const char* wiederholtEin = "; danach wiederholt es sich nach jedem Segment";
inline constexpr const char* segmentenVon = " Segmenten";
inline constexpr const char* einhaltenAn = " Mehrweite an Ring ";
inline constexpr const char* einhaltenEnde = " einhalten.";
inline constexpr const char* ohneEinhalten = " Ohne Einhalten.";

// The picture of the six numbers and what each means.
inline constexpr const char* vonDerSeite = "Von der Seite (Schnitt entlang eines Radius)";
inline constexpr const char* vonOben = "Von oben (ein Segment des Rings ";
inline constexpr const char* durchmesser = "Durchmesser D";
inline constexpr const char* ringMarkiert = "Ring ";
inline constexpr const char* sechsZahlen[6][2] = {
    {"D – Durchmesser", "Der Durchmesser der ganzen Rosette in cm, von Rand zu Rand."},
    {"N – Anzahl der Ringe", "So viele Ringe gleicher Breite liegen von der Mitte bis zum "
                             "Rand; Ring 1 ist der innerste, jeder hat 6 Segmente mehr."},
    {"hM – Höhe im Mittelpunkt",
     "Wie hoch die Flächen in der Mitte stehen, in cm; nach außen wachsen sie bis hA."},
    {"hA – Höhe am Aussenrand", "Wie hoch die Flächen am äußeren Rand stehen, in cm."},
    {"αt – Neigung der tangentialen Flächen",
     "Die Flächen, die rund um den Ring laufen, neigen sich um so viel Grad aus der "
     "Senkrechten nach außen."},
    {"αr – Neigung der radialen Flächen",
     "Die Flächen, die von der Mitte nach außen laufen, neigen sich um so viel Grad zur Seite, "
     "in der Richtung, in der die Segmente gezählt werden."}};

} // namespace rosette::hilfetext

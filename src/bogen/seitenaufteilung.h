#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"
#include "schnittteil/zuschnitt.h"

#include <optional>
#include <string>

namespace rosette {

// The smallest printable area the sheets can be laid out in, in centimetres.
inline constexpr double kleinsterDruckbereich = 10.0;

// How a sheet's printable area is shared: the heading at the top (the ruler, the page's name
// and number and the advice to print at 100 %), and below it the field the canvas or the
// tables are drawn into; the test square and the legend stand in the field where it is free.
struct Seitenaufteilung {
    Rechteck kopf;
    Rechteck feld;
};

// The German refusal of a printable area smaller than 10 cm × 10 cm; none for a larger one.
std::optional<Bogenfehler> pruefeSeite(const Seite& seite);

// The parts of a page that pruefeSeite accepted.
Seitenaufteilung teileAuf(const Seite& seite, Masseinheit einheit);

// The test square with the legend inside it, as one block: its size, and the block drawn with
// its top-left corner at `ecke`.
double pruefblockBreite(Masseinheit einheit);
double pruefblockHoehe(Masseinheit einheit);
Zeichnung pruefblock(Blattpunkt ecke, Masseinheit einheit);

// Draws the heading: the ruler along the top, then the page's name ("A1", "Übersicht"), its
// number ("Seite 3 von 12") and the advice to print at 100 %.
void zeichneKopf(Zeichnung& zeichnung, const Rechteck& kopf, const std::string& name, int nummer,
                 int anzahl, Masseinheit einheit);

} // namespace rosette

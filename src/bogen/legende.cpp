/*
 * Draws a key of five rows, each a line sample on the left with its name to the right. Names and
 * samples are drawn in separate steps that meet only through the row number, so the name table and
 * the drawing calls must keep the same order.
 */
#include "legende.h"

#include "blatt/bogentexte.h"
#include "schnittteil/fadenlauf.h"
#include "schnittteil/passmarkenzeichnung.h"
#include "schnittteil/zuschnitt.h"

namespace rosette {

namespace {

// The divisor is the number of rows in `legende`; a further row has to change both, or it falls
// below `legendenhoehe`.
constexpr double zeilenhoehe = legendenhoehe / 5;
constexpr double musterlaenge = 1.2;
constexpr double textabstand = 0.3;
constexpr double groesseText = 0.28;
// The notch is 0.4 high in a row of 0.5, which leaves 0.05 clear above and below.
constexpr double halbeKerbe = 0.2;
constexpr double spitze = 0.2;

void linie(Zeichnung& z, std::vector<Blattpunkt> punkte, Linienart art, double breite) {
    zeichne(z, Blattebene::legende, blattlinie(std::move(punkte), art, breite));
}

void pfeil(Zeichnung& z, double x, double y) {
    const double ende = x + musterlaenge;
    linie(z, {{x, y}, {ende, y}}, Linienart::durchgezogen, breiteFadenlauf);
    // Each head is an open stroke through the shaft's end, its wings 0.2 back and 0.1 to either
    // side.
    linie(z, {{x + spitze, y - spitze / 2}, {x, y}, {x + spitze, y + spitze / 2}},
          Linienart::durchgezogen, breiteFadenlauf);
    linie(z, {{ende - spitze, y - spitze / 2}, {ende, y}, {ende - spitze, y + spitze / 2}},
          Linienart::durchgezogen, breiteFadenlauf);
}

void kerbe(Zeichnung& z, double x, double y) {
    linie(z, {{x, y}, {x + musterlaenge, y}}, Linienart::durchgezogen, breiteSchnittlinie);
    const double mitte = x + musterlaenge / 2;
    linie(z, {{mitte, y - halbeKerbe}, {mitte, y + halbeKerbe}}, Linienart::durchgezogen,
          breitePassmarke);
}

} // namespace

Zeichnung legende(Blattpunkt ecke) {
    Zeichnung z = blattzeichnung();
    const double x = ecke.x;
    const char* namen[] = {bogentext::legendeSchnittlinie, bogentext::legendeNahtlinie,
                           bogentext::legendeKnickkante, bogentext::legendePassmarke,
                           bogentext::legendeFadenlauf};
    for (int i = 0; i < 5; ++i) {
        // The middle of row i: with the corner at 10 the rows stand at 10.25, 10.75 and so on to
        // 12.25.
        const double y = ecke.y + (i + 0.5) * zeilenhoehe;
        zeichne(z, Blattebene::legende,
                blatttext({x + musterlaenge + textabstand, y}, namen[i], groesseText, false,
                          Anker::grundlinie, groesseText / 3));
    }
    const auto y = [&](int i) { return ecke.y + (i + 0.5) * zeilenhoehe; };
    linie(z, {{x, y(0)}, {x + musterlaenge, y(0)}}, Linienart::durchgezogen, breiteSchnittlinie);
    linie(z, {{x, y(1)}, {x + musterlaenge, y(1)}}, Linienart::gestrichelt, breiteNahtlinie);
    linie(z, {{x, y(2)}, {x + musterlaenge, y(2)}}, Linienart::strichpunktiert, breiteNahtlinie);
    kerbe(z, x, y(3));
    pfeil(z, x, y(4));
    return z;
}

} // namespace rosette

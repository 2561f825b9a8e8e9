/*
 * Converts pieces into the outlines, lines and labels a cutting room's file holds. Each piece is
 * cut once through stueckzuschnitt; the cutting line comes straight from that result, while
 * grainline and notches are read back out of its drawing by layer name. The sewing line is
 * computed separately by stuecknaht, so both must describe the same ring and kind.
 */
#include "aamateile.h"

#include "blatt/blatt.h"
#include "schnittteil/passmarkenzeichnung.h"
#include "schnittteil/schablonenteil.h"

#include <cmath>

namespace rosette {

namespace {

// Looks only at the top-level groups; a layer the drawing lacks gives nullptr, which strecken
// turns into an empty list.
const Gruppe* ebeneIn(const Zeichnung& z, Blattebene e) {
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == ebenenname(e)) {
            return &g;
        }
    }
    return nullptr;
}

std::vector<Aamastrecke> strecken(const Zeichnung& z, Blattebene e) {
    std::vector<Aamastrecke> ergebnis;
    if (const Gruppe* g = ebeneIn(z, e)) {
        for (const Element& element : g->elemente) {
            const auto* l = std::get_if<Linienzug>(&element);
            // Only lines of exactly two points count as straight; longer ones and other elements
            // on the layer are passed over.
            if (l && l->punkte.size() == 2) {
                ergebnis.push_back({l->punkte.front(), l->punkte.back()});
            }
        }
    }
    return ergebnis;
}

// A notch is drawn from inside the sewing line to passmarkeAussen beyond the cutting line; the
// file's notch starts on the cutting line and runs inwards.
Aamastrecke kerbe(const Aamastrecke& gezeichnet) {
    const Blattpunkt innen = gezeichnet.a;
    const Blattpunkt aussen = gezeichnet.b;
    const double dx = innen.x - aussen.x;
    const double dy = innen.y - aussen.y;
    const double laenge = std::hypot(dx, dy);
    // Share of the mark that lies beyond the cutting line. If passmarkeAussen were 0.5, a mark
    // from (0, 0) out to (0, 2) would give 0.25, and the notch would run from (0, 1.5) to (0, 0).
    // A mark without length gets 0 instead of a division by zero.
    const double anteil = laenge > 0 ? passmarkeAussen / laenge : 0;
    return {{aussen.x + dx * anteil, aussen.y + dy * anteil}, innen};
}

// Ring 2 gives "Ring2a", "Ring2b" or "Ring2g" by kind, and plain "Ring2" for the remaining kinds.
std::string blockname(int ring, Stueckart art) {
    const char* teil = art == Stueckart::teilA   ? "a"
                       : art == Stueckart::teilB ? "b"
                       : art == Stueckart::grund ? "g"
                                                 : "";
    return "Ring" + std::to_string(ring) + teil;
}

} // namespace

std::vector<Aamateil> aamateile(const Rosette& rosette, const std::vector<Stueck>& stuecke,
                                const Zuschnittoptionen& optionen) {
    std::vector<Aamateil> teile;
    for (const Stueck& s : stuecke) {
        const Zuschnitt z = stueckzuschnitt(rosette, s.ring, s.art, s.segmente, optionen);
        Aamateil teil;
        teil.name = stueckname(s.ring, s.art);
        teil.blockname = blockname(s.ring, s.art);
        // Equal segments share one entry: a piece with 8 segments becomes one part with a count of
        // 8.
        teil.anzahl = static_cast<int>(s.segmente.size());
        teil.schnitt = z.schnitt.front();
        teil.naht = stuecknaht(rosette, s.ring, s.art);
        const auto pfeil = strecken(z.zeichnung, Blattebene::fadenlauf);
        // Without a straight line on the layer the piece simply has no grainline.
        if (!pfeil.empty()) {
            teil.fadenlauf = pfeil.front();
        }
        for (const Aamastrecke& k : strecken(z.zeichnung, Blattebene::passmarken)) {
            teil.kerben.push_back(kerbe(k));
        }
        teil.notizen.push_back(nahtzugabeText(optionen.nahtzugabe, optionen.einheit));
        teile.push_back(std::move(teil));
    }
    return teile;
}

} // namespace rosette

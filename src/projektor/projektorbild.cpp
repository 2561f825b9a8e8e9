/*
 * Turns a canvas sheet into a sheet for the projector without touching the original. Each
 * top-level group is first tested by name, then copied, recoloured together with its nested groups
 * and added after a filled background. If the frame is chosen, the sheet's size is enlarged before
 * the background is built, so the fill reaches under the frame as well, and the frame comes last.
 */
#include "projektorbild.h"

#include <algorithm>

namespace rosette {

namespace {

// The frame stands this far right of the canvas.
constexpr double rahmenAbstand = 2;
constexpr double rahmenMarke = 1; // length of a tick

// Only groups bearing one of the two layer names depend on the choice; the rest pass.
bool gezeigt(const Gruppe& g, const Projektorwahl& wahl) {
    const bool quadrat =
        g.name == ebenenname(Blattebene::pruefquadrat) || g.name == ebenenname(Blattebene::legende);
    return wahl.pruefquadrat || !quadrat;
}

void faerbeUm(Gruppe& g, const Projektorwahl& wahl) {
    for (Element& e : g.elemente) {
        if (auto* l = std::get_if<Linienzug>(&e)) {
            // A shape that had only a fill gets a default stroke here; once its fill and picture
            // are dropped below, it would otherwise have nothing left to show.
            Strich s = l->strich.value_or(Strich{});
            s.breite = wahl.linienbreite;
            s.farbe = wahl.linie;
            l->strich = s;
            l->fuellung.reset();
            l->bild.reset();
        } else {
            // std::get throws on an element that is neither line nor text, so a further kind needs
            // its own branch.
            std::get<Text>(e).farbe = wahl.linie;
        }
    }
    for (Gruppe& u : g.gruppen) {
        faerbeUm(u, wahl);
    }
}

Linienzug linie(std::vector<Blattpunkt> punkte, const Projektorwahl& wahl, bool geschlossen) {
    Linienzug l =
        blattlinie(std::move(punkte), Linienart::durchgezogen, wahl.linienbreite, geschlossen);
    l.strich->farbe = wahl.linie;
    return l;
}

// The frame with its top-left corner at `ecke`, ticks pointing inwards every 10 cm.
Gruppe rahmen(Blattpunkt ecke, const Projektorwahl& wahl) {
    Gruppe g{"Kalibrierrahmen", {}, {}};
    const double l = ecke.x, o = ecke.y, r = l + rahmenBreite, u = o + rahmenHoehe;
    g.elemente.emplace_back(linie({{l, o}, {r, o}, {r, u}, {l, u}}, wahl, true));
    // The corners get no tick of their own: across, ticks stand 10, 20 and 30 cm in, down the
    // sides 10 to 50.
    for (double x = l + rahmenTeilung; x < r; x += rahmenTeilung) {
        g.elemente.emplace_back(linie({{x, o}, {x, o + rahmenMarke}}, wahl, false));
        g.elemente.emplace_back(linie({{x, u}, {x, u - rahmenMarke}}, wahl, false));
    }
    for (double y = o + rahmenTeilung; y < u; y += rahmenTeilung) {
        g.elemente.emplace_back(linie({{l, y}, {l + rahmenMarke, y}}, wahl, false));
        g.elemente.emplace_back(linie({{r, y}, {r - rahmenMarke, y}}, wahl, false));
    }
    Text t = blatttext({l + 2 * rahmenMarke, o + 2 * rahmenMarke}, "40 \xC3\x97 60 cm", 1.0);
    t.farbe = wahl.linie;
    g.elemente.emplace_back(t);
    return g;
}

} // namespace

Blatt projektorbild(const Blatt& leinwand, const Projektorwahl& wahl) {
    Blatt bild{leinwand.seite, blattzeichnung(), std::nullopt};
    if (wahl.rahmen) {
        // With the frame, a canvas of 100 × 50 cm becomes 142 × 64 cm; the frame then spans 101 to
        // 141 across and 2 to 62 down.
        bild.seite.breite = leinwand.seite.breite + rahmenBreite + rahmenAbstand;
        bild.seite.hoehe = std::max(leinwand.seite.hoehe, rahmenHoehe + 2 * rahmenAbstand);
    }
    bild.seite.druckbereich = {0, 0, bild.seite.breite, bild.seite.hoehe};
    Linienzug grund{{{0, 0},
                     {bild.seite.breite, 0},
                     {bild.seite.breite, bild.seite.hoehe},
                     {0, bild.seite.hoehe}},
                    true,
                    std::nullopt,
                    wahl.hintergrund};
    bild.zeichnung.inhalt.gruppen.push_back({"Hintergrund", {grund}, {}});
    for (const Gruppe& g : leinwand.zeichnung.inhalt.gruppen) {
        if (gezeigt(g, wahl)) {
            Gruppe kopie = g;
            faerbeUm(kopie, wahl);
            bild.zeichnung.inhalt.gruppen.push_back(std::move(kopie));
        }
    }
    if (wahl.rahmen) {
        bild.zeichnung.inhalt.gruppen.push_back(
            rahmen({leinwand.seite.breite + rahmenAbstand / 2, rahmenAbstand}, wahl));
    }
    return bild;
}

} // namespace rosette

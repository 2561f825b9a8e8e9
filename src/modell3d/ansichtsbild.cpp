/*
 * Gathers a sewn rosette into a scene, and turns that scene into a layered pixel drawing for one
 * camera. Building the scene sorts the pieces and settles the colours; drawing only reads it, so
 * one scene serves many cameras. Projection, shading and painting order come from the two
 * ansicht3d overloads, whose polygons become filled areas and lines here. Base pieces, their
 * colours and their projected outlines are matched by index alone, so these lists must keep the
 * same order.
 */
#include "ansichtsbild.h"

namespace rosette {

namespace {

Strich kantenstrich(const Farbe& farbe) {
    return {1, Linienart::durchgezogen, farbe, Linienende::flach};
}

bool markiert(const Bildpolygon& p, int kante) {
    return (p.rand >> kante) & 1u;
}

// The marked edges of the piece as polylines, each run of neighbouring edges one line.
void kantenzuege(Gruppe& ebene, const Bildpolygon& p) {
    // Starting just after an unmarked edge keeps a run that passes corner 0 in one line: with four
    // corners and edges 3 and 0 marked, frei is 1 and the line goes through corners 3, 0 and 1. At
    // least one edge must be unmarked, which zeichne checks before calling.
    int frei = 0;
    while (markiert(p, frei)) {
        ++frei;
    }
    Linienzug zug{{}, false, kantenstrich(p.kante), std::nullopt};
    // Runs at each unmarked edge and once at the end, so an empty run must add nothing. Only the
    // points are cleared; the stroke stays for the next run.
    const auto schliesse = [&] {
        if (!zug.punkte.empty()) {
            ebene.elemente.emplace_back(zug);
            zug.punkte.clear();
        }
    };
    for (int schritt = 1; schritt < p.anzahl; ++schritt) {
        const int k = (frei + schritt) % p.anzahl;
        if (!markiert(p, k)) {
            schliesse();
            continue;
        }
        if (zug.punkte.empty()) {
            zug.punkte.push_back(p.ecken[static_cast<std::size_t>(k)]);
        }
        zug.punkte.push_back(p.ecken[static_cast<std::size_t>((k + 1) % p.anzahl)]);
    }
    schliesse();
}

// A piece whose every edge is marked is one outlined polygon; any other is filled first and
// its marked edges drawn over the fill.
void zeichne(Gruppe& ebene, const Bildpolygon& p) {
    Linienzug flaeche{{}, true, std::nullopt, p.fuellung};
    flaeche.bild = p.bild;
    for (int k = 0; k < p.anzahl; ++k) {
        flaeche.punkte.push_back(p.ecken[static_cast<std::size_t>(k)]);
    }
    // One bit per edge: 7 for three corners, 15 for four. Bits of rand above these are ignored.
    const unsigned alle = (1u << p.anzahl) - 1;
    if ((p.rand & alle) == alle) {
        flaeche.strich = kantenstrich(p.kante);
        ebene.elemente.emplace_back(std::move(flaeche));
        return;
    }
    ebene.elemente.emplace_back(std::move(flaeche));
    if ((p.rand & alle) != 0) {
        kantenzuege(ebene, p);
    }
}

// The base's rim: the outer arcs of the outermost ring's pieces, one closed line.
Linienzug rand(const Ansichtsszene& szene, const std::vector<Bodenbild>& bild) {
    Linienzug linie{{}, true, kantenstrich({0, 0, 0}), std::nullopt};
    int aussen = 0;
    for (const Bodenstueck& s : szene.boden) {
        aussen = std::max(aussen, s.ort.ring);
    }
    for (std::size_t i = 0; i < bild.size(); ++i) {
        if (szene.boden[i].ort.ring != aussen) {
            continue;
        }
        // The outer arc comes first in each piece, its points up to the inner arc's first.
        const std::size_t bogen = aussen == 1 ? bild[i].ecken.size() - 1 : bild[i].ecken.size() / 2;
        // The arc's last point is left to the next piece, which begins there. With 10 corners in
        // ring 2, bogen is 5 and corners 0 to 3 are taken.
        for (std::size_t k = 0; k + 1 < bogen; ++k) {
            linie.punkte.push_back(bild[i].ecken[k]);
        }
    }
    return linie;
}

Gruppe bodenebene(const Ansichtsszene& szene, const Kamera& kamera, int breite, int hoehe) {
    const std::vector<Bodenbild> bild =
        ansicht3d(szene.rosette, szene.boden, szene.bodenfarben, kamera, breite, hoehe);
    Gruppe ebene{"Boden", {}, {}};
    ebene.elemente.reserve(bild.size() + 1);
    for (const Bodenbild& stueck : bild) {
        Linienzug flaeche{{}, true, std::nullopt, stueck.fuellung};
        for (const Bildpunkt& p : stueck.ecken) {
            flaeche.punkte.push_back(p);
        }
        ebene.elemente.emplace_back(std::move(flaeche));
    }
    // Without base pieces the rim would be a line with no points.
    if (!bild.empty()) {
        ebene.elemente.emplace_back(rand(szene, bild));
    }
    return ebene;
}

} // namespace

Ansichtsszene ansichtsszene(const Rosette& rosette, const Flaechenstoffe& stoffe) {
    return ansichtsszene(rosette, baueModell(rosette), stoffe, false);
}

Ansichtsszene ansichtsszene(const Rosette& rosette, const Modell3d& modell,
                            const Flaechenstoffe& gewaehlt, bool mitDehnung, Masseinheit einheit) {
    const Flaechenstoffe stoffe = mitDehnung ? dehnungsstoffe(modell) : gewaehlt;
    Ansichtsszene szene{
        szene3d(modell, stoffe), boden(rosette), {}, angabenVon(modell, einheit), mitDehnung};
    for (const Bodenstueck& stueck : szene.boden) {
        // A piece with no entry, or with an index past the materials, gets the plain base colour,
        // so bodenfarben still has one colour per piece.
        const auto eintrag = stoffe.zuordnung.find(stueck.ort);
        const bool gefaerbt =
            eintrag != stoffe.zuordnung.end() && eintrag->second < stoffe.materialien.size();
        szene.bodenfarben.push_back(gefaerbt ? stoffe.materialien[eintrag->second].farbe
                                             : ungefaerbterBoden);
    }
    return szene;
}

Zeichnung ansichtsbild(const Ansichtsszene& szene, const Kamera& kamera, int breite, int hoehe) {
    Zeichnung zeichnung{Einheit::pixel, {}};
    zeichnung.inhalt.gruppen.push_back(bodenebene(szene, kamera, breite, hoehe));
    Gruppe rosette{"Rosette", {}, {}};
    const std::vector<Bildpolygon> bild = ansicht3d(szene.rosette, kamera, breite, hoehe);
    // Room for the most a piece can add: its fill and two separate edge runs, as when edges 0 and
    // 2 of four are marked.
    rosette.elemente.reserve(bild.size() * 3);
    for (const Bildpolygon& p : bild) {
        zeichne(rosette, p);
    }
    zeichnung.inhalt.gruppen.push_back(std::move(rosette));
    zeichnung.inhalt.gruppen.push_back(massangaben(szene.angaben, szene.mitDehnung, breite, hoehe));
    if (szene.mitDehnung) {
        zeichnung.inhalt.gruppen.push_back(dehnungslegende(breite, hoehe));
    }
    return zeichnung;
}

} // namespace rosette

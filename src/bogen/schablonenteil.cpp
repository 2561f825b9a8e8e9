/*
 * Builds the cutting drawing for one piece of a ring's template: the whole template or one of the
 * two parts, a and b, it divides into along 1–4. The seam polygon is picked from the ring's
 * Schablone by corner number, and offsetting it outwards by the allowance gives the cutting
 * outline. stueckzuschnitt hands whole pieces to zuschnitt and parts to teilzuschnitt, which fills
 * a Zuschnitt, draws its lines, letters it and ends with the thread line.
 */
#include "schablonenteil.h"

#include "beschriftung.h"
#include "bogentexte.h"
#include "eckennummern.h"
#include "etikett.h"
#include "fadenlauf.h"
#include "passmarkenzeichnung.h"
#include "templates/passmarken.h"
#include "templates/umriss.h"

namespace rosette {

namespace {

// Needs z.schnitt and z.naht filled in already. The offset gives a list of polygons, so the
// cutting line is drawn once per polygon.
void zeichneTeillinien(Zuschnitt& z) {
    for (const Polygon& schnitt : z.schnitt) {
        zeichne(z.zeichnung, Blattebene::schnittlinie,
                blattlinie(schnitt, Linienart::durchgezogen, breiteSchnittlinie, true));
    }
    zeichne(z.zeichnung, Blattebene::nahtlinie,
            blattlinie(z.naht, Linienart::gestrichelt, breiteNahtlinie, true));
}

// Part a carries the marks of the ring outside and is sewn to it along 1–2 and 4–3; part b is
// sewn to the ring inside along 6–5; each is sewn to the other along 1–4, where the template
// was folded.
std::vector<std::string> beschrifteTeil(Beschriftung& b, Zuschnitt& z, const Rosette& r,
                                        Stueckart art, const std::vector<int>& segmente) {
    // This has to be the list that built z.naht: point i of the seam is corner ecken[i], so for
    // part b the four points are corners 1, 4, 5 and 6.
    const std::vector<int> ecken = stueckecken(art);
    const int ring = z.ring;
    beschrifteEcken(b, z.naht, ecken);
    if (art == Stueckart::teilB) {
        // Ring 1 has no ring inside it to name on this edge.
        if (ring > 1) {
            beschrifteKante(b, z.naht, ecken, 6, 5, anRing(ring - 1));
        }
        beschrifteKante(b, z.naht, ecken, 1, 4, bogentext::anTeilA);
        return {};
    }
    // The segment counts are indexed by the ring number itself, unlike the templates, which
    // stuecknaht reads at ring - 1.
    const Markenplan plan = markenplan(ring, r.teilung.segmente.at(static_cast<std::size_t>(ring)),
                                       zeilenDesPaares(r.nahtzeilen, ring));
    setzePassmarken(b, z, plan);
    // The outermost ring has no ring outside it, so only its edge to part b is labelled.
    if (ring < r.teilung.ringe) {
        beschrifteKante(b, z.naht, ecken, 1, 2, anRing(ring + 1));
        beschrifteKante(b, z.naht, ecken, 4, 3, anRing(ring + 1));
    }
    beschrifteKante(b, z.naht, ecken, 1, 4, bogentext::anTeilB);
    return zuschnittliste(plan, segmente);
}

Zuschnitt teilzuschnitt(const Rosette& r, int ring, Stueckart art, const std::vector<int>& segmente,
                        const Zuschnittoptionen& optionen, const Zuschnittlage& lage) {
    Zuschnitt z;
    z.ring = ring;
    z.drehung = lage.drehung;
    z.naht = stuecknaht(r, ring, art);
    z.schnitt = versetzeNachAussen(z.naht, optionen.nahtzugabe);
    zeichneTeillinien(z);
    Beschriftung b(z, optionen.nahtzugabe, lage);
    // The initialiser also letters the part, so its corners, edges and marks are set before
    // b.nachtraege() is read for the label.
    const Etikett etikett{stueckname(ring, art), static_cast<int>(segmente.size()),
                          beschrifteTeil(b, z, r, art, segmente)};
    setzeEtikett(
        b, etikettzeilen(etikett, z.naht, optionen.nahtzugabe, optionen.einheit, b.nachtraege()),
        b.aufrecht(schwerpunkt(z.naht)),
        kleinteil(etikett, ring, z.naht, optionen.nahtzugabe, optionen.einheit, b.nachtraege()));
    // The direction comes from the whole template's seam even for a part, so both parts of a ring
    // get the same one.
    zeichneFadenlauf(z, b, fadenrichtung(stuecknaht(r, ring, Stueckart::ganz), optionen.fadenlauf));
    return z;
}

} // namespace

// The order is that of the points in the seam polygon. Corners 1 and 4 are in both parts because
// they bound the edge that joins them.
std::vector<int> stueckecken(Stueckart art) {
    switch (art) {
    case Stueckart::teilA:
        return {1, 2, 3, 4};
    case Stueckart::teilB:
        return {1, 4, 5, 6};
    case Stueckart::ganz:
        break;
    }
    return {1, 2, 3, 4, 5, 6};
}

std::string stueckname(int ring, Stueckart art) {
    const std::string name = bogentext::ring + std::to_string(ring);
    switch (art) {
    case Stueckart::teilA:
        return name + bogentext::teilA;
    case Stueckart::teilB:
        return name + bogentext::teilB;
    case Stueckart::ganz:
        break;
    }
    return name;
}

// The template has y growing upwards; a sheet has it growing downwards.
Polygon stuecknaht(const Rosette& rosette, int ring, Stueckart art) {
    // Rings count from 1 and the templates from 0, so ring 3 reads entry 2; at() throws for a ring
    // that has no template.
    const Schablone& s = rosette.schablonen.at(static_cast<std::size_t>(ring - 1));
    Polygon naht;
    for (const int nummer : stueckecken(art)) {
        const Punkt& p = s.ecke(nummer);
        naht.push_back({p.x, -p.y});
    }
    return naht;
}

// The same seam and offset as in teilzuschnitt, for callers that need a part's outline without its
// drawing.
std::vector<Polygon> stueckschnitt(const Rosette& rosette, int ring, Stueckart art,
                                   double nahtzugabe) {
    return versetzeNachAussen(stuecknaht(rosette, ring, art), nahtzugabe);
}

Zuschnitt stueckzuschnitt(const Rosette& rosette, int ring, Stueckart art,
                          const std::vector<int>& segmente, const Zuschnittoptionen& optionen,
                          const Zuschnittlage& lage) {
    if (art == Stueckart::ganz) {
        return zuschnitt(rosette, ring, segmente, optionen, lage);
    }
    return teilzuschnitt(rosette, ring, art, segmente, optionen, lage);
}

} // namespace rosette

#include "schablonenteil.h"

#include "beschriftung.h"
#include "blatt/bogentexte.h"
#include "eckennummern.h"
#include "eingabe/kreiszahl.h"
#include "etikett.h"
#include "fadenlauf.h"
#include "passmarkenzeichnung.h"
#include "schablonen/passmarken.h"
#include "schablonen/umriss.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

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
    const std::vector<int> ecken = stueckecken(art);
    const int ring = z.ring;
    beschrifteEcken(b, z.naht, ecken);
    if (art == Stueckart::teilB) {
        if (ring > 1) {
            beschrifteKante(b, z.naht, ecken, 6, 5, anRing(ring - 1));
        }
        beschrifteKante(b, z.naht, ecken, 1, 4, bogentext::anTeilA);
        return {};
    }
    const Markenplan plan = markenplan(ring, r.teilung.segmente.at(static_cast<std::size_t>(ring)),
                                       zeilenDesPaares(r.nahtzeilen, ring));
    setzePassmarken(b, z, plan);
    if (ring < r.teilung.ringe) {
        beschrifteKante(b, z.naht, ecken, 1, 2, anRing(ring + 1));
        beschrifteKante(b, z.naht, ecken, 4, 3, anRing(ring + 1));
    }
    beschrifteKante(b, z.naht, ecken, 1, 4, bogentext::anTeilB);
    return zuschnittliste(plan, segmente);
}

// The sector's corners: the ends of its arcs, or of its outer arc and the centre.
Polygon sektorecken(const Rosette& r, int ring) {
    const auto i = static_cast<std::size_t>(ring);
    const double halb = pi() / r.teilung.segmente.at(i);
    Polygon ecken;
    for (const double radius : {r.teilung.radius.at(i), r.teilung.radius.at(i - 1)}) {
        ecken.push_back({-radius * std::sin(halb), -radius * std::cos(halb)});
        if (radius > 0) {
            ecken.push_back({radius * std::sin(halb), -radius * std::cos(halb)});
        }
    }
    std::swap(ecken[0], ecken[1]);
    return ecken;
}

// The base under one segment: what shows of it is seen between the segment's faces, which
// stand on its outer arc and along its radial edges.
Zuschnitt grundzuschnitt(const Rosette& r, int ring, const std::vector<int>& segmente,
                         const Zuschnittoptionen& optionen, const Zuschnittlage& lage) {
    Zuschnitt z;
    z.ring = ring;
    z.drehung = lage.drehung;
    z.naht = stuecknaht(r, ring, Stueckart::grund);
    z.schnitt = versetzeNachAussen(z.naht, optionen.nahtzugabe);
    zeichneTeillinien(z);
    Beschriftung b(z, optionen.nahtzugabe, lage);
    const Etikett etikett{
        stueckname(ring, Stueckart::grund), static_cast<int>(segmente.size()), {}};
    // Its width is judged by its corners: the short chords of one arc lie close together.
    const Polygon ecken = sektorecken(r, ring);
    setzeEtikett(
        b, etikettzeilen(etikett, ecken, optionen.nahtzugabe, optionen.einheit, b.nachtraege()),
        b.aufrecht(schwerpunkt(z.naht)),
        kleinteil(etikett, ring, ecken, optionen.nahtzugabe, optionen.einheit, b.nachtraege()));
    zeichneFadenlauf(z, b, Blattpunkt{0, 1});
    return z;
}

// The corners of an arc of the sector, from angle von to bis (radians from the axis), in as few
// chords as keep within half a millimetre of the arc: the sheets draw them true, and the
// nesting, whose work grows with the corners, lays them out as fast as the templates.
void bogenDazu(Polygon& naht, double radius, double von, double bis) {
    constexpr double hoechsterAbstand = 0.05; // cm between a chord's middle and the arc
    const double schritt = 2 * std::acos(std::max(0.0, 1 - hoechsterAbstand / radius));
    const int stuecke = std::max(1, static_cast<int>(std::ceil(std::abs(bis - von) / schritt)));
    for (int k = 0; k <= stuecke; ++k) {
        const double w = k == stuecke ? bis : von + (bis - von) * k / stuecke;
        naht.push_back({radius * std::sin(w), -radius * std::cos(w)});
    }
}

Polygon grundnaht(const Rosette& rosette, int ring) {
    const auto i = static_cast<std::size_t>(ring);
    const double halb = pi() / rosette.teilung.segmente.at(i);
    Polygon naht;
    bogenDazu(naht, rosette.teilung.radius.at(i), -halb, halb);
    const double innen = rosette.teilung.radius.at(i - 1);
    if (innen > 0) {
        bogenDazu(naht, innen, halb, -halb);
    } else {
        naht.push_back({0, 0});
    }
    return naht;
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
    const Etikett etikett{stueckname(ring, art), static_cast<int>(segmente.size()),
                          beschrifteTeil(b, z, r, art, segmente)};
    setzeEtikett(
        b, etikettzeilen(etikett, z.naht, optionen.nahtzugabe, optionen.einheit, b.nachtraege()),
        b.aufrecht(schwerpunkt(z.naht)),
        kleinteil(etikett, ring, z.naht, optionen.nahtzugabe, optionen.einheit, b.nachtraege()));
    zeichneFadenlauf(z, b, fadenrichtung(stuecknaht(r, ring, Stueckart::ganz), optionen.fadenlauf));
    return z;
}

} // namespace

std::vector<int> stueckecken(Stueckart art) {
    switch (art) {
    case Stueckart::teilA:
        return {1, 2, 3, 4};
    case Stueckart::teilB:
        return {1, 4, 5, 6};
    case Stueckart::grund:
        return {};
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
    case Stueckart::grund:
        return name + bogentext::grund;
    case Stueckart::ganz:
        break;
    }
    return name;
}

// The template has y growing upwards; a sheet has it growing downwards.
Polygon stuecknaht(const Rosette& rosette, int ring, Stueckart art) {
    if (art == Stueckart::grund) {
        return grundnaht(rosette, ring);
    }
    const Schablone& s = rosette.schablonen.at(static_cast<std::size_t>(ring - 1));
    Polygon naht;
    for (const int nummer : stueckecken(art)) {
        const Punkt& p = s.ecke(nummer);
        naht.push_back({p.x, -p.y});
    }
    return naht;
}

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
    if (art == Stueckart::grund) {
        return grundzuschnitt(rosette, ring, segmente, optionen, lage);
    }
    return teilzuschnitt(rosette, ring, art, segmente, optionen, lage);
}

} // namespace rosette

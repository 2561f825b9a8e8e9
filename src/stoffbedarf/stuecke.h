#pragma once

#include "entwurf/faerbung.h"
#include "entwurf/stoff.h"
#include "rosette/rosette.h"
#include "schnittteil/schablonenteil.h"

#include <string>
#include <vector>

namespace rosette {

// One kind of piece of a ring, and the segments (numbers from 1) it is cut for.
struct Stueck {
    int ring = 0;
    Stueckart art = Stueckart::ganz;
    std::vector<int> segmente;
    friend bool operator==(const Stueck&, const Stueck&) = default;
};

// The pieces one fabric gives: `stoff` its place in the palette, none for the pieces of faces
// left uncoloured.
struct Stoffstuecke {
    Stoffwahl stoff;
    std::vector<Stueck> stuecke; // by ring, whole templates before parts a and b
    int anzahl() const;
    friend bool operator==(const Stoffstuecke&, const Stoffstuecke&) = default;
};

// How tables and plans name the fabric of uncoloured faces.
inline constexpr const char* ohneFarbe = "ohne Farbe";

// The fabric's name in the palette, or "ohne Farbe".
std::string stoffname(const Stoffwahl& stoff, const std::vector<Stoff>& stoffe);

// Whether the plan shows the ring's base between its faces (where the inner ring's faces end
// inside its radius): only there can a maker colour it, and only there is it cut.
bool zeigtGrund(const Rosette& rosette, int ring);

// Every segment of every ring is one piece, both faces from one fabric; where the colouring
// gives its tangential and its radial face different fabrics (one of them may be uncoloured),
// it is cut as part a from the one and part b from the other. Where its base is coloured and
// shows, the base under it is one piece more, from the base's fabric; an uncoloured base is
// not cut. Fabrics in palette order, "ohne Farbe" last; a fabric nothing is cut from is left
// out.
std::vector<Stoffstuecke> stueckeJeStoff(const Rosette& rosette, const Faerbung& faerbung);

// The pieces of one ring whatever their fabric: the whole template for the segments whose two
// faces share a fabric, parts a and b for the others, the base for those whose base is cut; a
// kind no segment needs is left out. What the sheets print for the ring.
std::vector<Stueck> stueckeDesRings(const Rosette& rosette, const Faerbung& faerbung, int ring);

} // namespace rosette

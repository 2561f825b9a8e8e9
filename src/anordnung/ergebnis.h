#pragma once

#include "ebene.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace rosette {

// Where one copy of a piece lies: its outline turned about the origin by `drehung` degrees
// (clockwise), then moved by `verschiebung`.
struct Platzierung {
    std::size_t teil = 0; // index into the request's pieces
    int kopie = 0;        // 0 … anzahl - 1
    double drehung = 0;
    Ebenenpunkt verschiebung;
    friend bool operator==(const Platzierung&, const Platzierung&) = default;
};

// A finished layout: every copy of every piece once, ordered by piece and copy; `laenge` is the
// largest y any cutting line reaches.
struct Anordnung {
    std::vector<Platzierung> platzierungen;
    double breite = 0;
    double laenge = 0;
    // The work bound cut the search short: the layout is the best of what was tried in time, or
    // the pieces' frames laid in rows.
    bool vereinfacht = false;
};

// A piece that fits the strip in none of its allowed turns.
struct ZuBreitesTeil {
    std::size_t teil = 0;
    std::string name;
    double schmalsteBreite = 0; // the piece's width across the strip in its narrowest turn
    double nutzbareBreite = 0;
    friend bool operator==(const ZuBreitesTeil&, const ZuBreitesTeil&) = default;
};

// The caller's Steuerung asked to stop; nothing was laid out.
struct Abgebrochen {
    friend bool operator==(const Abgebrochen&, const Abgebrochen&) = default;
};

using Anordnungsergebnis = std::variant<Anordnung, ZuBreitesTeil, Abgebrochen>;

// The outline as the placement puts it.
Umriss platziert(const Umriss& umriss, const Platzierung& platzierung);

} // namespace rosette

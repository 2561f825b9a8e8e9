#pragma once

#include "ebene.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rosette {

// One turn a piece may take and the outline it keeps clear in that turn, in the piece's own
// frame (as it lies at turn 0): texts set upright beside a small piece lie elsewhere in every
// turn, so the room the piece takes changes with its turn.
struct Teillage {
    double drehung = 0;
    Umriss umriss;
};

// One kind of piece to lay out: its cutting line as it lies at turn 0, and how many copies.
struct Teil {
    std::string name; // how a refusal names the piece, e.g. "Ring 3"
    Umriss umriss;
    int anzahl = 1;
    // Only the canvas layout reads these: if given, the piece takes only these turns, each
    // keeping its own outline clear; else every turn of the request, each with `umriss`.
    std::vector<Teillage> lagen = {};
};

// The outline the piece keeps clear in that turn: its own for the turn, else its cutting line.
const Umriss& umrissIn(const Teil& teil, double drehung);

// Pieces to lay out on a strip that runs from y = 0 downwards without end, between x = 0 and
// x = breite. A turn is in degrees, clockwise on the page; mirrored copies are never made.
struct Anordnungsauftrag {
    std::vector<Teil> teile;
    double breite = 0;                // centimetres
    double abstand = 0;               // least distance between two cutting lines, centimetres
    std::vector<double> drehungen{0}; // the turns a piece may take
    // The work the layout may do (see Arbeitsbudget); none: as much as it takes.
    std::optional<std::uint64_t> arbeitsgrenze = std::nullopt;
};

// How a caller on another thread watches and stops a long layout. Both may be left empty; a
// layout may call them from any of its threads, but never two calls at once.
struct Steuerung {
    std::function<bool()> abbrechen;         // asked after every piece; true ends the run
    std::function<void(double)> fortschritt; // the share done, 0 … 1, never decreasing
    int faeden = 0; // the threads the layout may use; 0: as many as the machine has cores, up to 4
};

} // namespace rosette

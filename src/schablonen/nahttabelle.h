#pragma once

#include "nahtzeile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rosette {

// One cell of the seam table: its text and the report column (from 1) it starts in.
struct Tabellenzelle {
    int spalte = 0;
    std::string text;
    friend bool operator==(const Tabellenzelle&, const Tabellenzelle&) = default;
};

// A row of cells; an empty row is the blank line before every ring pair.
using Tabellenzeile = std::vector<Tabellenzelle>;

// The first column of the table in the report; the sheets measure from it.
inline constexpr int ersteTabellenspalte = 10;

// The seam table is laid out here once: the report prints these rows column for column, and
// the sheets set each cell at its column's place.

// The two heading lines of the seam table, word by word at their columns.
std::vector<Tabellenzeile> nahttabellenkopf();

// How a length of the table (in centimetres) is written by the report's mask for it: as the
// report writes it (formatiereZahl), or as the sheets write it in their unit.
using Laengenschrift = std::function<std::string(double zentimeter, std::string_view maske)>;

// The rows of the seam table with their columns and number masks, a blank row before every
// ring pair. The first row of a pair carries the counts and both widths, and its lower position
// shows with "###0.#"; the later rows only the segment numbers and positions. Without a
// `laenge` the lengths are written as the report writes them.
std::vector<Tabellenzeile> nahttabellenzeilen(const std::vector<Nahtzeile>& zeilen,
                                              const Laengenschrift& laenge = {});

} // namespace rosette

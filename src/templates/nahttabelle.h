#pragma once

#include "templates/nahtzeile.h"

#include <string>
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

// The rows of the seam table with their columns and number masks, a blank row before every
// ring pair. The first row of a pair carries the counts and both widths, and its lower position
// shows with "###0.#"; the later rows only the segment numbers and positions.
std::vector<Tabellenzeile> nahttabellenzeilen(const std::vector<Nahtzeile>& zeilen);

} // namespace rosette

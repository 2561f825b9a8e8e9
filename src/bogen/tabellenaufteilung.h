#pragma once

#include "schablonen/nahttabelle.h"

#include <cstddef>
#include <vector>

namespace rosette {

// The rows of the seam table one frame of a sheet shows: from `von` to before `bis`, and
// whether it opens with a line that names the ring pair it goes on with, because a pair's block
// broke before it.
struct Rahmenanteil {
    std::size_t von = 0;
    std::size_t bis = 0;
    bool fortsetzung = false;
    friend bool operator==(const Rahmenanteil&, const Rahmenanteil&) = default;
};

// The rows from `ab` on shared out over frames that hold `platz` rows each, in order. A frame
// never opens with the blank row before a pair, and a frame that goes on with a pair's block
// spends a row on the line that names it. Where the rows end within these frames they are
// balanced over the frames they need, so that no frame is left with a last few, and a frame
// ends at the end of a pair where that costs at most a few rows. Frames the rows do not reach
// are left out.
std::vector<Rahmenanteil> teileTabelleAuf(const std::vector<Tabellenzeile>& zeilen, std::size_t ab,
                                          const std::vector<std::size_t>& platz);

// The line that opens a frame going on with the block row `zeile` belongs to: the block's two
// segment counts where its first row has them, and "(Fortsetzung)".
Tabellenzeile fortsetzungszeile(const std::vector<Tabellenzeile>& zeilen, std::size_t zeile);

} // namespace rosette

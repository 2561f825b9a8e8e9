#pragma once

#include <vector>

namespace rosette {

// Where the ring outside is sewn onto a ring: for each segment of the inner ring (its seam
// number less 1), the fractions of its edges, counted from the fold at corner 1 on the lower
// edge and from corner 4 on the upper edge, at which the inner edge 6-5 of an outer segment
// lies. Sorted, strictly between 0 and 1. (The seam table measures from corners 2 and 3.)
std::vector<std::vector<double>> nahtanteile(int innenSegmente, int aussenSegmente);

// Where the inner edge 6-5 of one outer segment (its seam number less 1) lands: on which inner
// segment (its seam number less 1) and at which fraction of its edges from corners 1 and 4,
// as in nahtanteile: the seam table's row (nahtstelle) read from the other end, exactly.
struct Naht {
    int segment = 0;
    double anteil = 0;
};
Naht naht(int innenSegmente, int aussenSegmente, int aussenSegment);

} // namespace rosette

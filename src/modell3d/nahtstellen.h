#pragma once

#include <vector>

namespace rosette {

// Where the ring outside is sewn onto a ring: for each segment of the inner ring (counted from
// 0), the fractions of its edges, counted from the fold at corner 1 on the lower edge and from
// corner 4 on the upper edge, at which the inner edge 6-5 of an outer segment lies. Sorted,
// strictly between 0 and 1.
std::vector<std::vector<double>> nahtanteile(int innenSegmente, int aussenSegmente);

// Where the inner edge 6-5 of one outer segment (counted from 0) lands: on which inner segment
// (counted from 0) and at which fraction of its edges, as in nahtanteile.
struct Nahtstelle {
    int segment = 0;
    double anteil = 0;
};
Nahtstelle nahtstelle(int innenSegmente, int aussenSegmente, int aussenSegment);

} // namespace rosette

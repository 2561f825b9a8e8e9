#pragma once

#include "nahtzeile.h"

#include <string>
#include <vector>

namespace rosette {

// One place on a template of the inner ring where a seam of the outer ring lands: the seam runs
// across the tangential face from a point of the lower edge to a point of the upper edge. Both
// distances are the seam table's, counted from the start of the segment, which is corner 2 on
// the lower edge and corner 3 on the upper edge (see passmarken.cpp for why).
struct Passmarke {
    char buchstabe = 'A'; // A, B, C, … in the order of the marks from corners 2 and 3
    double unten = 0;     // along the lower edge from corner 2 towards corner 1, centimetres
    double oben = 0;      // along the upper edge from corner 3 towards corner 4, centimetres
};

// The copies of a template that get the same marks.
struct Markentyp {
    std::vector<std::size_t> marken; // indices into Markenplan::marken, in order along the edge
    std::vector<int> segmente;       // the inner ring's segments (from 1) cut as this type
};

// Every mark a ring's template needs for the ring outside it, and which copy gets which: the
// seams of a ring pair repeat every few segments, so one template with all marks serves every
// copy, each notched with the marks of its type.
struct Markenplan {
    int ring = 0;     // the inner ring, whose template carries the marks
    int segmente = 0; // its segment count
    std::vector<Passmarke> marken;
    std::vector<Markentyp> typen;    // numbered from 1 in the order of their first segment
    std::vector<int> typDesSegments; // type number (from 1) of segment 1, 2, 3, …
};

// The rows of the seam table that belong to the pair (ring, ring + 1), in order.
std::vector<Nahtzeile> zeilenDesPaares(const std::vector<Nahtzeile>& alle, int ring);

// The plan of a ring from the rows of its pair with the ring outside; none rows, no marks.
Markenplan markenplan(int ring, int segmente, const std::vector<Nahtzeile>& zeilenDesPaares);

// The letter of the mark where the seam of that row lands, '?' for a row of another pair.
char markeDerZeile(const Markenplan& plan, const Nahtzeile& zeile);

// The cut list under a template's label: "Typ 1: 6× – Marken A, C", one line per type, and
// where there is more than one type the order in which they follow each other from segment 1.
std::vector<std::string> zuschnittliste(const Markenplan& plan);

// The cut list of a template cut for only these segments (from 1): the types among them with
// their counts there, numbered as in the whole ring's list, and the order of all types.
std::vector<std::string> zuschnittliste(const Markenplan& plan, const std::vector<int>& segmente);

} // namespace rosette

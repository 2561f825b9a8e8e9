#pragma once

#include "nahtzeile.h"
#include "schablone.h"

#include <string>
#include <vector>

namespace rosette {

// Where a seam of the table is longer on one side than on the other. Outer segment i of ring g
// is sewn with its edge 6-5 onto ring g - 1 along the line between the seam's two marks on the
// inner template (from corner 2 along the lower edge, from corner 3 along the upper one); the
// two lengths differ, and the longer side must be eased in by the difference:
//
//     ring g - 1:  3 --m---------- 4      m: the marks; the line m-m is shorter than
//                  |   \                     ring g's edge 6-5 (s of ring g - 1) for
//                  2 ---m--------- 1         every input the program takes
//
// `anteil` is the share of the longer side to hold in: (longer - shorter) / longer.
struct Einhaltung {
    int ring = 0;    // g, the outer ring, whose edge 6-5 it is
    int segment = 0; // i, its segment in the seam table's numbering
    double anteil = 0;
    bool aussenLaenger = true; // ring g's edge is the longer one
};

// Every seam of the table, in its order.
std::vector<Einhaltung> einhaltungen(const std::vector<Schablone>& schablonen,
                                     const std::vector<Nahtzeile>& nahtzeilen);

// Below this share the fabric takes the difference without the maker noticing: no note.
inline constexpr double merklicheEinhaltung = 0.005;

// The largest share of ring g's seams whose edge 6-5 is the longer side, and whether it is
// worth a note; 0 for ring 1.
double groessteEinhaltung(const std::vector<Einhaltung>& einhaltungen, int ring);
bool einzuhalten(double anteil);

// "3,7 % einhalten", the note the sheets add at ring g's edge 6-5.
std::string einhaltetext(double anteil);

} // namespace rosette

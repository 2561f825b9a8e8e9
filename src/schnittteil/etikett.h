#pragma once

#include "beschriftung.h"

#include <string>
#include <vector>

namespace rosette {

// What a template's label names: the piece, how many of it to cut, and the cut list by type.
struct Etikett {
    std::string name; // "Ring 2", "Ring 2 Teil a"
    int anzahl = 0;
    std::vector<std::string> zuschnittliste;
};

// The label's lines: the name in bold, the count, the allowance, that every piece is cut right
// side up, a warning for a piece narrower than four allowances, the cut list and the lines that
// found no room where they belong; the smaller lines broken to the width of the first ones.
std::vector<Zeile> etikettzeilen(const Etikett& etikett, const Polygon& naht, double nahtzugabe,
                                 Masseinheit einheit, const std::vector<std::string>& nachtraege);

// The same for the first sheet's cut list.
Kleinteil kleinteil(const Etikett& etikett, int ring, const Polygon& naht, double nahtzugabe,
                    Masseinheit einheit, const std::vector<std::string>& nachtraege);

// Labels the edge of the sewing line from the corner numbered `von` to the one numbered `bis`
// (`nummern` names the corners of `naht` in order) inside beside it; a text that finds no room
// there goes into the label as a line of its own, naming the edge.
void beschrifteKante(Beschriftung& beschriftung, const Polygon& naht,
                     const std::vector<int>& nummern, int von, int bis, const std::string& text);

// "an Ring 3 nähen".
std::string anRing(int ring);

// Says at the lower and the upper edge which ring is sewn to them and at edge 6–5 which ring it
// is sewn to, each inside beside its edge. A text that finds no room there goes into the label
// as a line of its own.
void beschrifteKanten(Beschriftung& beschriftung, const Zuschnitt& zuschnitt, int ring, int ringe);

// Where ring `ring`'s edge 6–5 is noticeably longer than the line between its marks on the ring
// inside (`einhaltung` the share, templates/einhalten.h), says beside it how much to ease in
// ("3,7 % einhalten"), under "an Ring 1 nähen": inside where there is room, else right outside
// the cutting line. Set last, so that it moves nothing set before it.
void beschrifteEinhaltung(Beschriftung& beschriftung, const Polygon& naht, int ring,
                          double einhaltung);

// Says beside the fold 1–4 that it is one ("Knickkante 1–4"), inside where there is room, else
// outside beyond corner 4, where the fold line would go on. Set after the label, which may
// need the middle of the fold to reach across it.
void beschrifteKnickkante(Beschriftung& beschriftung, const Polygon& naht);

// Sets the label's lines as one block inside the piece, as near `wunsch` (upright) as there is
// room; a piece too small to hold it gets it outside, beside the cutting line, with a line from
// the block to `wunsch`, or, where the label is handed back apart, carries only its name,
// keeping `klein` for the cut list.
void setzeEtikett(Beschriftung& beschriftung, const std::vector<Zeile>& zeilen, Blattpunkt wunsch,
                  const Kleinteil& klein);

} // namespace rosette

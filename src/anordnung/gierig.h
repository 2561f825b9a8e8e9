#pragma once

#include "auftrag.h"
#include "einheit.h"
#include "ergebnis.h"
#include "streifen.h"

#include <optional>
#include <vector>

namespace rosette::ganzzahlig {

// Counts the units laid over all runs of one layout, tells the caller the share done and asks
// it whether to stop.
class Fortschritt {
public:
    Fortschritt(const Steuerung& steuerung, std::size_t schritte)
        : steuerung_(steuerung), schritte_(std::max<std::size_t>(schritte, 1)) {}

    // false when the caller asks to stop.
    bool schritt();

private:
    const Steuerung& steuerung_;
    std::size_t schritte_;
    std::size_t getan_ = 0;
};

// Lays the units in the given order, each in the turn and at the position where its cutting
// lines reach least far down the strip, then furthest left. None when the caller stops it.
std::optional<std::vector<Streifen::Gelegt>>
legeGierig(const std::vector<const Einheit*>& folge, Streifen& streifen, Fortschritt& fortschritt);

// The units' members as placements, ordered by piece and copy, with the length they reach.
Anordnung alsAnordnung(const std::vector<Streifen::Gelegt>& gelegt, const std::vector<Teil>& teile,
                       double breite);

} // namespace rosette::ganzzahlig

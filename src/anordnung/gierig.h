#pragma once

#include "auftrag.h"
#include "einheit.h"
#include "ergebnis.h"
#include "streifen.h"

#include <mutex>
#include <optional>
#include <vector>

namespace rosette::ganzzahlig {

// Counts the units laid over all runs of one layout, on whichever threads they run, tells the
// caller the share done and asks it whether to stop, one call at a time.
class Fortschritt {
public:
    Fortschritt(const Steuerung& steuerung, std::size_t schritte)
        : steuerung_(steuerung), schritte_(std::max<std::size_t>(schritte, 1)) {}

    // false when the caller asks to stop, and from then on.
    bool schritt();
    // Whether the caller asked to stop, without a step done.
    bool abgebrochen();
    // The steps of the whole layout, once they are known.
    void setzeSchritte(std::size_t schritte);

private:
    const Steuerung& steuerung_;
    std::size_t schritte_;
    std::size_t getan_ = 0;
    bool abgebrochen_ = false;
    std::mutex schutz_;
};

// Lays the units in the given order, each in the turn and at the position where its cutting
// lines reach least far down the strip, then furthest left. None when the caller stops it or
// the budget, if given, runs out first.
std::optional<std::vector<Streifen::Gelegt>> legeGierig(const std::vector<const Einheit*>& folge,
                                                        Streifen& streifen,
                                                        Fortschritt& fortschritt,
                                                        const Arbeitsbudget* budget = nullptr);

// The units' members as placements, ordered by piece and copy, with the length they reach.
Anordnung alsAnordnung(const std::vector<Streifen::Gelegt>& gelegt, const std::vector<Teil>& teile,
                       double breite);

} // namespace rosette::ganzzahlig

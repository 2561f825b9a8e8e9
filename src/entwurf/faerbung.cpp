/*
 * Looks up, spells out, shortens and renumbers the fabric lists of a colouring. A list counts
 * round the ring from segment 1, so different lists can mean the same colours; ausgeschrieben
 * gives the full form, gekuerzt the shortest, and normalisiert applies the latter to a whole
 * colouring so that two can be compared. ausVersion1 spells each list out, moves its entries to
 * the seam numbering and shortens it again.
 */
#include "faerbung.h"

#include "eingabe/ringteilung.h"
#include "rosette/segmentnummern.h"

#include <algorithm>

namespace rosette {

namespace {

// Expects a length of at least 1. The last repetition may be cut off: 0, 1, 2, 3, 0, 1 repeats
// with length 4 although 4 does not divide 6.
bool wiederholtSich(const Stoffliste& segmentweise, std::size_t laenge) {
    for (std::size_t k = laenge; k < segmentweise.size(); ++k) {
        if (segmentweise[k] != segmentweise[k % laenge]) {
            return false;
        }
    }
    return true;
}

// The plan face a version 1 file named segment j of its kind.
Planort planortDerVersion1(int ring, int j, Flaechenart art) {
    // Tangential and base faces move on by one and wrap round: in ring 1, j = 1 becomes 2 and j =
    // 6 becomes 6 % 6 + 1 = 1. Radial faces keep their number.
    const int n = segmenteImRing(ring);
    return {ring, art == Flaechenart::radial ? j : j % n + 1, art};
}

Stoffliste ringlisteAusVersion1(const Segmentnummern& nummern, int ring, Flaechenart art,
                                const Stoffliste& liste) {
    const int n = segmenteImRing(ring);
    // The list must be spelt out before the entries move, since a short repeating list has no
    // single place for each segment.
    const Stoffliste gezeichnet = ausgeschrieben(liste, n);
    Stoffliste genaeht(gezeichnet.size());
    for (int j = 1; j <= n; ++j) {
        const Flaechenort ort = nummern.nahtort(planortDerVersion1(ring, j, art));
        genaeht[static_cast<std::size_t>(ort.segment - 1)] =
            gezeichnet[static_cast<std::size_t>(j - 1)];
    }
    return gekuerzt(genaeht, n);
}

} // namespace

const char* flaechenartname(Flaechenart art) {
    switch (art) {
    case Flaechenart::tangential:
        return "tangential";
    case Flaechenart::radial:
        return "radial";
    case Flaechenart::grund:
        break;
    }
    return "grund";
}

Stoffwahl stoffBei(const Faerbung& faerbung, const Flaechenort& ort) {
    const auto ring = faerbung.find(ort.ring);
    if (ring == faerbung.end() || ort.segment < 1) {
        return std::nullopt;
    }
    const auto liste = ring->second.find(ort.art);
    if (liste == ring->second.end() || liste->second.empty()) {
        return std::nullopt;
    }
    const auto& eintraege = liste->second;
    // With the list {2, 3}, segment 4 reads entry 3 % 2 = 1, which is fabric 3.
    return eintraege[static_cast<std::size_t>(ort.segment - 1) % eintraege.size()];
}

Stoffliste ausgeschrieben(const Stoffliste& liste, int segmente) {
    Stoffliste segmentweise(static_cast<std::size_t>(std::max(segmente, 0)));
    // An empty list leaves the segments uncoloured, and the test for it keeps the modulo from
    // dividing by zero.
    for (std::size_t k = 0; k < segmentweise.size() && !liste.empty(); ++k) {
        segmentweise[k] = liste[k % liste.size()];
    }
    return segmentweise;
}

Stoffliste gekuerzt(const Stoffliste& liste, int segmente) {
    const Stoffliste segmentweise = ausgeschrieben(liste, segmente);
    if (std::none_of(segmentweise.begin(), segmentweise.end(),
                     [](const Stoffwahl& s) { return s.has_value(); })) {
        return {};
    }
    // The list has at least one entry here, because none_of is true for an empty one. The search
    // ends at the full length at the latest, where nothing is left to compare.
    std::size_t laenge = 1;
    while (!wiederholtSich(segmentweise, laenge)) {
        ++laenge;
    }
    return Stoffliste(segmentweise.begin(), segmentweise.begin() + static_cast<long>(laenge));
}

Faerbung normalisiert(const Faerbung& faerbung) {
    Faerbung ergebnis;
    for (const auto& [ring, flaechen] : bisRing(faerbung, maxRinge)) {
        for (const auto& [art, liste] : flaechen) {
            Stoffliste kurz = gekuerzt(liste, segmenteImRing(ring));
            if (!kurz.empty()) {
                // The ring's entry is created only when a list remains, so a ring without colours
                // leaves no empty map behind that would spoil a comparison.
                ergebnis[ring][art] = std::move(kurz);
            }
        }
    }
    return ergebnis;
}

bool ungefaerbt(const Faerbung& faerbung) {
    return normalisiert(faerbung).empty();
}

int hoechsterRing(const Faerbung& faerbung) {
    // The map is sorted by ring number, so its last key is the highest.
    return faerbung.empty() ? 0 : faerbung.rbegin()->first;
}

Faerbung bisRing(const Faerbung& faerbung, int ringe) {
    Faerbung ergebnis;
    for (const auto& [ring, flaechen] : faerbung) {
        if (ring >= 1 && ring <= ringe) {
            ergebnis[ring] = flaechen;
        }
    }
    return ergebnis;
}

Faerbung ausVersion1(const Faerbung& gezeichnet) {
    const Segmentnummern nummern = nummernAllerRinge();
    Faerbung genaeht;
    for (const auto& [ring, flaechen] : gezeichnet) {
        for (const auto& [art, liste] : flaechen) {
            genaeht[ring][art] = ring >= 1 && ring <= maxRinge
                                     ? ringlisteAusVersion1(nummern, ring, art, liste)
                                     : liste;
        }
    }
    return genaeht;
}

} // namespace rosette

/*
 * Splits a strip of boxes greedily from the top, one section per pass over the boxes still left.
 */
#include "abschnitte.h"

#include <algorithm>
#include <numeric>

namespace rosette {

std::vector<Abschnitt> inAbschnitte(const std::vector<Kasten>& kaesten, double laenge) {
    std::vector<std::size_t> uebrig(kaesten.size());
    std::iota(uebrig.begin(), uebrig.end(), 0);
    std::stable_sort(uebrig.begin(), uebrig.end(), [&](std::size_t a, std::size_t b) {
        return kaesten[a].oben < kaesten[b].oben;
    });
    std::vector<Abschnitt> abschnitte;
    // With `laenge` 30, boxes at 0–20, 5–35 and 10–28 give a first part of the first and third;
    // the second opens the next part at 5.
    while (!uebrig.empty()) {
        Abschnitt a{kaesten[uebrig.front()].oben, {}};
        std::vector<std::size_t> rest;
        for (const std::size_t i : uebrig) {
            (kaesten[i].unten <= a.oben + laenge ? a.teile : rest).push_back(i);
        }
        abschnitte.push_back(std::move(a));
        uebrig = std::move(rest);
    }
    return abschnitte;
}

} // namespace rosette

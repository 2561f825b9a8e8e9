/*
 * Swaps two palette places throughout a copy of the colouring.
 */
#include "stofftausch.h"

namespace rosette {

Faerbung getauscht(const Faerbung& faerbung, int a, int b) {
    Faerbung neu = faerbung;
    for (auto& [ring, flaechen] : neu) {
        for (auto& [art, liste] : flaechen) {
            for (Stoffwahl& s : liste) {
                // The else matters: a face just set to b would otherwise turn back to a.
                if (s == a) {
                    s = b;
                } else if (s == b) {
                    s = a;
                }
            }
        }
    }
    return normalisiert(neu);
}

} // namespace rosette

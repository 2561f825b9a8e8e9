/*
 * Edits colourings by value: each function leaves its argument as it is, and the two that change
 * something return a normalised copy. A fill spells a face's list out to one entry per segment,
 * overwrites the entries within reach and stores the whole list back. Taking out a fabric works on
 * the lists as stored, since renumbering an entry does not depend on its segment.
 */
#include "fuellen.h"

#include "eingabe/ringteilung.h"

#include <algorithm>

namespace rosette {

namespace {

// Every `schritt`-th segment, counted from `segment` both ways round the ring. A ring has
// 6 * i segments, so a step of 2 or 3 comes round to the clicked segment again.
void fuelleJede(Stoffliste& segmentweise, int segment, int schritt, Stoffwahl stoff) {
    const int n = static_cast<int>(segmentweise.size());
    for (int k = 0; k < n; ++k) {
        // k counts from 0 and segments from 1, hence segment - 1. The second modulo lifts negative
        // remainders: with segment 5 and step 3, k = 0 gives -4 % 3 = -1, then (-1 + 3) % 3 = 2,
        // no hit; k = 1 gives -3 % 3 = 0, a hit.
        if (((k - (segment - 1)) % schritt + schritt) % schritt == 0) {
            segmentweise[static_cast<std::size_t>(k)] = stoff;
        }
    }
}

int schrittweite(Fuellbereich bereich) {
    switch (bereich) {
    case Fuellbereich::jedeZweite:
        return 2;
    case Fuellbereich::jedeDritte:
        return 3;
    case Fuellbereich::flaeche:
    case Fuellbereich::ringsum:
    case Fuellbereich::ganzerRing:
        break;
    }
    // 0 stands for a reach without a step and is tested as such in fuelleArt.
    return 0;
}

void fuelleArt(Faerbung& faerbung, const Flaechenort& ort, Fuellbereich bereich, Stoffwahl stoff) {
    const int segmente = segmenteImRing(ort.ring);
    Stoffliste segmentweise = ausgeschrieben(faerbung[ort.ring][ort.art], segmente);
    if (bereich == Fuellbereich::flaeche) {
        segmentweise[static_cast<std::size_t>(ort.segment - 1)] = stoff;
    } else if (const int schritt = schrittweite(bereich); schritt > 0) {
        fuelleJede(segmentweise, ort.segment, schritt, stoff);
    } else {
        segmentweise.assign(segmentweise.size(), stoff);
    }
    faerbung[ort.ring][ort.art] = segmentweise;
}

} // namespace

Faerbung gefuellt(const Faerbung& faerbung, const Flaechenort& ort, Fuellbereich bereich,
                  Stoffwahl stoff) {
    // Must come before fuelleArt, which uses segment - 1 as an index without checking it.
    if (ort.ring < 1 || ort.ring > maxRinge || ort.segment < 1 ||
        ort.segment > segmenteImRing(ort.ring)) {
        return normalisiert(faerbung); // no face of any rosette
    }
    Faerbung neu = faerbung;
    fuelleArt(neu, ort, bereich, stoff);
    if (bereich == Fuellbereich::ganzerRing) {
        for (const Flaechenart art :
             {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund}) {
            fuelleArt(neu, {ort.ring, ort.segment, art}, bereich, stoff);
        }
    }
    return normalisiert(neu);
}

Faerbung ohneStoff(const Faerbung& faerbung, int index) {
    Faerbung neu = faerbung;
    for (auto& [ring, flaechen] : neu) {
        for (auto& [art, liste] : flaechen) {
            for (Stoffwahl& s : liste) {
                // An empty choice equals no number, so uncoloured faces pass both tests untouched.
                // With index 2, the entries 1, 2, 3 become 1, none, 2.
                if (s == index) {
                    s.reset();
                } else if (s && *s > index) {
                    --*s;
                }
            }
        }
    }
    return normalisiert(neu);
}

int gefaerbteFlaechen(const Faerbung& faerbung, int index) {
    int zahl = 0;
    for (const auto& [ring, flaechen] : faerbung) {
        for (const auto& [art, liste] : flaechen) {
            // A stored list can be a short repeat: two entries round a ring of 6 segments stand
            // for three faces each, which counting the list itself would miss.
            const Stoffliste alle = ausgeschrieben(liste, segmenteImRing(ring));
            zahl += static_cast<int>(std::count(alle.begin(), alle.end(), Stoffwahl{index}));
        }
    }
    return zahl;
}

} // namespace rosette

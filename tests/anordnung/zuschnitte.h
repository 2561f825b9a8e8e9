#pragma once

#include "anordnung/auftrag.h"
#include "bogen/zuschnitt.h"
#include "model/eingabedaten.h"
#include "model/ringteilung.h"
#include "templates/schablone.h"

#include <string>
#include <vector>

namespace rosette::pruefung {

// The cutting outline of every ring as the sheets draw it, with as many copies as the ring has
// segments, or one copy of each.
inline std::vector<Teil> zuschnitte(const Eingabedaten& d, bool alleSegmente,
                                    double nahtzugabe = nahtzugabeStandard) {
    const Ringteilung t = ringteilung(d);
    std::vector<Teil> teile;
    for (const Schablone& s : berechneSchablonen(d, t)) {
        const int segmente = t.segmente[static_cast<std::size_t>(s.ring)];
        const Zuschnitt z = zuschnitt(s, segmente, nahtzugabe);
        Umriss u;
        for (const Blattpunkt& p : z.schnitt.front()) {
            u.push_back({p.x, p.y});
        }
        teile.push_back({"Ring " + std::to_string(s.ring), u, alleSegmente ? segmente : 1});
    }
    return teile;
}

inline double gesamtflaeche(const std::vector<Teil>& teile) {
    double f = 0;
    for (const Teil& t : teile) {
        f += flaeche(t.umriss) * t.anzahl;
    }
    return f;
}

} // namespace rosette::pruefung

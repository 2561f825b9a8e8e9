/*
 * Turns each ring's template into a cutting outline with a number of copies, ready to be laid out,
 * and adds up the area of such pieces.
 */
#include "zuschnittteile.h"

#include "schablonen/schablone.h"
#include "zuschnitt.h"

namespace rosette {

std::vector<Teil> zuschnittteile(const Rosette& rosette, double nahtzugabe, bool jedesSegment) {
    const Ringteilung& t = rosette.teilung;
    std::vector<Teil> teile;
    for (const Schablone& s : rosette.schablonen) {
        const int segmente = t.segmente[static_cast<std::size_t>(s.ring)];
        const Zuschnitt z = zuschnitt(rosette, s.ring, {nahtzugabe, Fadenlauf::knickkante});
        // Only the first polygon of the cutting line is taken, so there must be at least one.
        teile.push_back(
            {"Ring " + std::to_string(s.ring), z.schnitt.front(), jedesSegment ? segmente : 1});
    }
    return teile;
}

double gesamtflaeche(const std::vector<Teil>& teile) {
    double f = 0;
    for (const Teil& t : teile) {
        f += flaeche(t.umriss) * t.anzahl;
    }
    return f;
}

} // namespace rosette

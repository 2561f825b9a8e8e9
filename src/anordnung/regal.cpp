/*
 * Lays copies in rows by their bounding frames alone, without comparing outlines. One turn is
 * chosen per piece and shared by its copies, the frames are sorted by height, and a single pass
 * places them, carrying the row's top, its height and the next free x.
 */
#include "regal.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace rosette {

namespace {

struct Fach {
    std::size_t teil = 0;
    double drehung = 0;
    Kasten rahmen; // of the outline turned, before its move
};

Kasten gedrehterRahmen(const Umriss& umriss, double drehung) {
    Umriss u;
    for (const Ebenenpunkt& p : umriss) {
        u.push_back(gedreht(p, drehung));
    }
    return umgebenderKasten(u);
}

// The turn whose frame is lowest among those that fit the width, then narrowest.
Fach fachDes(const Anordnungsauftrag& a, std::size_t teil) {
    Fach beste{teil, a.drehungen.front(), gedrehterRahmen(a.teile[teil].umriss, 0)};
    bool gefunden = false;
    for (double d : a.drehungen) {
        const Kasten k = gedrehterRahmen(a.teile[teil].umriss, d);
        if (k.breite() > a.breite) {
            continue;
        }
        // The first turn that fits replaces the starting value, however low that one's frame is.
        if (!gefunden || std::pair(k.hoehe(), k.breite()) <
                             std::pair(beste.rahmen.hoehe(), beste.rahmen.breite())) {
            beste = {teil, d, k};
            gefunden = true;
        }
    }
    return beste;
}

} // namespace

Anordnung legeInRegalen(const Anordnungsauftrag& a) {
    std::vector<Fach> faecher;
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        const Fach f = fachDes(a, i);
        // A negative count would turn into a huge size, so it counts as 0.
        faecher.insert(faecher.end(), static_cast<std::size_t>(std::max(0, a.teile[i].anzahl)), f);
    }
    std::stable_sort(faecher.begin(), faecher.end(), [](const Fach& x, const Fach& y) {
        return x.rahmen.hoehe() > y.rahmen.hoehe();
    });
    Anordnung an{{}, a.breite, 0, true};
    std::vector<int> kopien(a.teile.size(), 0);
    double x = 0;
    double oben = 0;
    double reihenhoehe = 0;
    for (const Fach& f : faecher) {
        // `x` already includes the gap: at width 100 and gap 2, a second frame 49 wide starts at
        // 51 and just fits.
        if (x > 0 && x + f.rahmen.breite() > a.breite) {
            oben += reihenhoehe + a.abstand;
            x = 0;
            reihenhoehe = 0;
        }
        // The move cancels the frame's own offset: with `links` at -3, a copy meant for x = 10
        // moves by 13.
        an.platzierungen.push_back(
            {f.teil, kopien[f.teil]++, f.drehung, {x - f.rahmen.links, oben - f.rahmen.oben}});
        x += f.rahmen.breite() + a.abstand;
        reihenhoehe = std::max(reihenhoehe, f.rahmen.hoehe());
        an.laenge = std::max(an.laenge, oben + f.rahmen.hoehe());
    }
    // Back from laying order to piece and copy order.
    std::sort(an.platzierungen.begin(), an.platzierungen.end(),
              [](const Platzierung& p, const Platzierung& q) {
                  return std::tie(p.teil, p.kopie) < std::tie(q.teil, q.kopie);
              });
    return an;
}

} // namespace rosette

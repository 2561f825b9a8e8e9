/*
 * Sorts the faces of a coloured design into the pieces to be cut, per fabric or for a single ring.
 * For each segment the tangential and the radial face become one whole piece where their fabrics
 * are equal and two parts where they differ, and a base piece joins them where grundDes allows it.
 * Segments that need the same piece are gathered in one Stueck, whose segment list doubles as its
 * number of copies.
 */
#include "stuecke.h"

#include "grundriss/grundriss_ringwerte.h"

#include <algorithm>
#include <map>

namespace rosette {

namespace {

// Fabric none sorts after every palette fabric.
struct StoffVorn {
    // Two empty choices compare as equivalent, which the map needs to keep them under one key. The
    // built-in order of std::optional would put the empty one first.
    bool operator()(const Stoffwahl& a, const Stoffwahl& b) const {
        if (a && b) {
            return *a < *b;
        }
        return a.has_value() && !b.has_value();
    }
};

Stoffwahl stoffDer(const Faerbung& f, int ring, int segment, Flaechenart art) {
    return stoffBei(f, {ring, segment, art});
}

// Appends without looking for duplicates, so each call means one more copy to cut; callers pass a
// segment once per kind.
void fuegeHinzu(std::vector<Stueck>& stuecke, int ring, Stueckart art, int segment) {
    auto it = std::find_if(stuecke.begin(), stuecke.end(),
                           [&](const Stueck& s) { return s.ring == ring && s.art == art; });
    if (it == stuecke.end()) {
        stuecke.push_back({ring, art, {}});
        // push_back may move the elements, so the iterator is fetched anew.
        it = std::prev(stuecke.end());
    }
    it->segmente.push_back(segment);
}

bool vorher(const Stueck& a, const Stueck& b) {
    return std::tie(a.ring, a.art) < std::tie(b.ring, b.art);
}

// The base of the segment is cut where it is coloured and the plan shows it.
std::optional<Stoffwahl> grundDes(const Rosette& rosette, const Faerbung& f, int ring,
                                  int segment) {
    // The outer optional says whether a base is cut, the inner one names its fabric and is always
    // set when returned. An uncoloured base is therefore never listed under the fabric none.
    const Stoffwahl stoff = stoffDer(f, ring, segment, Flaechenart::grund);
    if (!stoff || !zeigtGrund(rosette, ring)) {
        return std::nullopt;
    }
    return stoff;
}

} // namespace

// Counts copies, not kinds: a piece with segments 1, 3 and 5 adds 3.
int Stoffstuecke::anzahl() const {
    int n = 0;
    for (const Stueck& s : stuecke) {
        n += static_cast<int>(s.segmente.size());
    }
    return n;
}

std::string stoffname(const Stoffwahl& stoff, const std::vector<Stoff>& stoffe) {
    if (!stoff || *stoff < 0 || static_cast<std::size_t>(*stoff) >= stoffe.size()) {
        return ohneFarbe;
    }
    return stoffe[static_cast<std::size_t>(*stoff)].name;
}

bool zeigtGrund(const Rosette& rosette, int ring) {
    return rosette.grundriss.ring.at(static_cast<std::size_t>(ring)).fall == Fall::D;
}

std::vector<Stoffstuecke> stueckeJeStoff(const Rosette& rosette, const Faerbung& faerbung) {
    std::map<Stoffwahl, std::vector<Stueck>, StoffVorn> jeStoff;
    // Rings and segments count from 1, and the ring number indexes teilung.segmente directly.
    for (int ring = 1; ring <= rosette.teilung.ringe; ++ring) {
        const int segmente = rosette.teilung.segmente[static_cast<std::size_t>(ring)];
        for (int segment = 1; segment <= segmente; ++segment) {
            if (const auto grund = grundDes(rosette, faerbung, ring, segment)) {
                fuegeHinzu(jeStoff[*grund], ring, Stueckart::grund, segment);
            }
            const Stoffwahl a = stoffDer(faerbung, ring, segment, Flaechenart::tangential);
            const Stoffwahl b = stoffDer(faerbung, ring, segment, Flaechenart::radial);
            // Two empty choices are equal as well, so an uncoloured segment is one whole piece.
            // With fabrics 0 and 3, part A goes to 0 and part B to 3.
            if (a == b) {
                fuegeHinzu(jeStoff[a], ring, Stueckart::ganz, segment);
            } else {
                fuegeHinzu(jeStoff[a], ring, Stueckart::teilA, segment);
                fuegeHinzu(jeStoff[b], ring, Stueckart::teilB, segment);
            }
        }
    }
    std::vector<Stoffstuecke> ergebnis;
    for (auto& [stoff, stuecke] : jeStoff) {
        // Pieces arise in the order the segments first need them: if segment 1 is split and
        // segment 2 whole, a part can precede the whole piece. Sorting by ring and kind makes the
        // order independent of that.
        std::stable_sort(stuecke.begin(), stuecke.end(), vorher);
        ergebnis.push_back({stoff, std::move(stuecke)});
    }
    return ergebnis;
}

// Decides as stueckeJeStoff does but keeps the fabrics together: parts A of one ring form a single
// Stueck even when their fabrics differ.
std::vector<Stueck> stueckeDesRings(const Rosette& rosette, const Faerbung& faerbung, int ring) {
    std::vector<Stueck> stuecke;
    const int segmente = rosette.teilung.segmente.at(static_cast<std::size_t>(ring));
    for (int segment = 1; segment <= segmente; ++segment) {
        if (stoffDer(faerbung, ring, segment, Flaechenart::tangential) ==
            stoffDer(faerbung, ring, segment, Flaechenart::radial)) {
            fuegeHinzu(stuecke, ring, Stueckart::ganz, segment);
        } else {
            fuegeHinzu(stuecke, ring, Stueckart::teilA, segment);
            fuegeHinzu(stuecke, ring, Stueckart::teilB, segment);
        }
        if (grundDes(rosette, faerbung, ring, segment)) {
            fuegeHinzu(stuecke, ring, Stueckart::grund, segment);
        }
    }
    std::stable_sort(stuecke.begin(), stuecke.end(), vorher);
    return stuecke;
}

} // namespace rosette

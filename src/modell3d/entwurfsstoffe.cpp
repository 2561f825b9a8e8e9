/*
 * Carries the colouring of the design over to the places of the model. Every ring, segment and
 * kind of face is looked up, and its fabric is first noted by its place in the palette. Only when
 * all places are known are the used fabrics copied out and the notes renumbered, so until
 * schliesseAb() has run the assignment holds palette places, not material indices.
 */
#include "entwurfsstoffe.h"

#include "modell3d/ringform.h"

#include <map>

namespace rosette {

namespace {

// The palette's fabrics as the model's materials, those that colour something only.
class Materialliste {
public:
    // Keeps a reference only, so the palette must outlive the list.
    explicit Materialliste(const std::vector<Stoff>& stoffe) : stoffe_(stoffe) {}

    std::optional<std::size_t> material(Stoffwahl stoff) {
        // No choice, a negative number or one past the palette's end gives nothing; the caller
        // then leaves the place unlisted, which means uncoloured.
        if (!stoff || *stoff < 0 || static_cast<std::size_t>(*stoff) >= stoffe_.size()) {
            return std::nullopt;
        }
        // Only the key matters; a fabric met again changes nothing.
        nummern_.emplace(*stoff, 0);
        return static_cast<std::size_t>(*stoff);
    }

    // Renumbers the palette's places as the materials' indices.
    void schliesseAb(Flaechenstoffe& f) const {
        std::map<std::size_t, std::size_t> neu;
        for (const auto& [stoff, _] : nummern_) {
            // The size before the push is the new index. With places 5 and 2 in use, the sorted
            // map makes 2 material 0 and 5 material 1.
            neu[static_cast<std::size_t>(stoff)] = f.materialien.size();
            const Stoff& s = stoffe_[static_cast<std::size_t>(stoff)];
            f.materialien.push_back({s.name, s.farbe, s.bild});
        }
        for (auto& [ort, material] : f.zuordnung) {
            // Each place noted came through material(), so at() finds it. A second run would
            // mistake the new indices for palette places.
            material = neu.at(material);
        }
    }

private:
    const std::vector<Stoff>& stoffe_;
    std::map<int, int> nummern_; // the places used, in the palette's order
};

} // namespace

Flaechenstoffe flaechenstoffe(const Rosette& rosette, const std::vector<Stoff>& stoffe,
                              const Faerbung& faerbung) {
    const std::vector<Ringform> formen =
        ringformen(rosette.daten, rosette.teilung, rosette.schablonen);
    Flaechenstoffe ergebnis;
    Materialliste liste(stoffe);
    for (const Ringform& form : formen) {
        for (int segment = 1; segment <= form.segmente; ++segment) {
            for (const Flaechenart art :
                 {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund}) {
                const Flaechenort ort{form.ring, segment, art};
                const auto stoff = stoffBei(faerbung, ort);
                if (const auto material = liste.material(stoff)) {
                    ergebnis.zuordnung[ort] = *material;
                }
            }
        }
    }
    liste.schliesseAb(ergebnis);
    return ergebnis;
}

} // namespace rosette

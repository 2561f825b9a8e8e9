#include "entwurfsstoffe.h"

#include "model/kreiszahl.h"
#include "modell3d/ringform.h"

#include <cmath>
#include <map>

namespace rosette {

namespace {

double inGrad(double bogen) {
    return bogen * 180 / pi();
}

// Where the top of the fold of the model's segment (counted from 1) stands, in degrees.
double faltenkopfwinkel(const Ringform& form, int segment) {
    return inGrad(segmentanfang(form, segment - 1) - form.kopfdrehung);
}

// The plan view's segment whose radial edge (the top of its fold) lies nearest to the angle, in
// degrees anticlockwise seen from above: the plan draws it at the window's angle -winkel.
int planfalteBei(const GrundrissRing& ring, double winkel) {
    const double schritte = std::round((-winkel - ring.startwinkel) / ring.segmentwinkel);
    const int n = ring.segmente;
    return static_cast<int>(((static_cast<long long>(schritte) % n) + n) % n) + 1;
}

// The fold of the model's segment in the plan view's numbering, ring 1's first folds together.
int planfalte(const Rosette& rosette, const std::vector<Ringform>& formen, int ring, int segment) {
    const Ringform& form = formen[static_cast<std::size_t>(ring - 1)];
    const double drehung = -rosette.grundriss.ring[1].startwinkel - faltenkopfwinkel(formen[0], 1);
    return planfalteBei(rosette.grundriss.ring[static_cast<std::size_t>(ring)],
                        faltenkopfwinkel(form, segment) + drehung);
}

Flaechenort imGrundriss(const Rosette& rosette, const std::vector<Ringform>& formen,
                        const Flaechenort& ort) {
    if (ort.art == Flaechenart::radial) {
        return {ort.ring, planfalte(rosette, formen, ort.ring, ort.segment), ort.art};
    }
    const int n = formen[static_cast<std::size_t>(ort.ring - 1)].segmente;
    return {ort.ring, planfalte(rosette, formen, ort.ring, ort.segment % n + 1), ort.art};
}

// The palette's fabrics as the model's materials, those that colour something only.
class Materialliste {
public:
    explicit Materialliste(const std::vector<Stoff>& stoffe) : stoffe_(stoffe) {}

    std::optional<std::size_t> material(Stoffwahl stoff) {
        if (!stoff || *stoff < 0 || static_cast<std::size_t>(*stoff) >= stoffe_.size()) {
            return std::nullopt;
        }
        nummern_.emplace(*stoff, 0);
        return static_cast<std::size_t>(*stoff);
    }

    // Renumbers the palette's places as the materials' indices.
    void schliesseAb(Flaechenstoffe& f) const {
        std::map<std::size_t, std::size_t> neu;
        for (const auto& [stoff, _] : nummern_) {
            neu[static_cast<std::size_t>(stoff)] = f.materialien.size();
            const Stoff& s = stoffe_[static_cast<std::size_t>(stoff)];
            f.materialien.push_back({s.name, s.farbe});
        }
        for (auto& [ort, material] : f.zuordnung) {
            material = neu.at(material);
        }
    }

private:
    const std::vector<Stoff>& stoffe_;
    std::map<int, int> nummern_; // the places used, in the palette's order
};

} // namespace

Flaechenort imGrundriss(const Rosette& rosette, const Flaechenort& ort) {
    return imGrundriss(rosette, ringformen(rosette.daten, rosette.teilung, rosette.schablonen),
                       ort);
}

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
                const auto stoff = stoffBei(faerbung, imGrundriss(rosette, formen, ort));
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

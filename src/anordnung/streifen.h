#pragma once

#include "einheit.h"
#include "ganzzahlig.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rosette::ganzzahlig {

// The no-fit polygon of a moving unit against a fixed one: where the moving unit's origin may
// not go, relative to the fixed unit's origin; the union of the convex parts' sums, which
// overlap each other widely, so that the search for free positions meets each edge once.
//
//   fixed  ##        moving  o-+      no-fit polygon: fixed ⊕ (−moving), the fixed
//          ##                | |      outline swept by the moving one's reflection; the
//                            +-+      moving origin o on its edge touches, inside overlaps
struct Nfp {
    ClipperLib::Paths flaeche;
    Rahmen rahmen;
};

// A no-fit polygon known by the forms and turns of its two units.
struct Nfpschluessel {
    std::uint64_t fest = 0;
    std::uint64_t bewegt = 0;
    friend bool operator==(const Nfpschluessel&, const Nfpschluessel&) = default;
};
struct Nfpstreuung {
    std::size_t operator()(const Nfpschluessel& s) const {
        return std::hash<std::uint64_t>{}(s.fest * 0x9E3779B97F4A7C15ull ^ s.bewegt);
    }
};

struct Nfp;

// The work one run of a layout may do, counted in what it hands Clipper (see Clipperlast): the
// corner pairs its no-fit polygons sum, the unions that join the sums, and the areas it cuts
// free positions from. A count, not a clock, so that a bounded run ends alike on every machine,
// under any load and in any number of threads. A no-fit polygon counts once per budget, whichever
// run computed it first, and not at all if the steps before the runs had it (NfpSpeicher::friere);
// the budget keeps the polygons it met, so that its run finds them again without waiting on the
// others.
class Arbeitsbudget {
public:
    static constexpr std::uint64_t unbegrenzt = std::numeric_limits<std::uint64_t>::max();

    explicit Arbeitsbudget(std::uint64_t grenze = unbegrenzt) : grenze_(grenze) {}

    void zaehle(std::uint64_t menge) {
        getan_ = menge > grenze_ - getan_ ? grenze_ : getan_ + menge;
    }
    // Also true once `halt`, if set, says the caller stopped the run.
    bool erschoepft() const { return getan_ >= grenze_ || (halt && halt()); }
    // Whether this much more work stays within the bound.
    bool reicht(std::uint64_t menge) const { return menge < grenze_ - getan_; }
    std::uint64_t getan() const { return getan_; }

    std::function<bool()> halt;
    // Runs side by side that meet the same pieces compute each no-fit polygon once between
    // them: each of this many runs is charged its share.
    std::uint64_t nfpTeiler = 1;

private:
    friend class NfpSpeicher;
    std::uint64_t grenze_;
    std::uint64_t getan_ = 0;
    std::unordered_map<Nfpschluessel, const Nfp*, Nfpstreuung> gesehen_;
};

// No-fit polygons depend only on the two units' forms and turns, so one layout computes each
// pair once, whichever copies meet, however many orders it tries and on whichever thread.
class NfpSpeicher {
public:
    const Nfp& nfp(const Einheit& fest, std::size_t lageFest, const Einheit& bewegt,
                   std::size_t lageBewegt, Arbeitsbudget* budget = nullptr);

    // A form number no unit has yet: the cache knows a unit by its form and turn only, so two
    // units with different outlines in the same turn must never share one.
    int neueForm() { return naechsteForm_++; }

    // What is known now was computed before the runs that follow, by steps whose work is the
    // same in any number of threads: the runs find it at no cost to their budgets. Only while
    // no run is going.
    void friere();

private:
    struct Eintrag {
        std::once_flag berechnet;
        Nfp nfp;
        std::uint64_t kosten = 0; // nfpKosten of its two units
        bool vorab = false;
    };
    Eintrag& eintrag(const Nfpschluessel& s);

    std::mutex schutz_;
    std::unordered_map<Nfpschluessel, std::unique_ptr<Eintrag>, Nfpstreuung> speicher_;
    std::atomic<int> naechsteForm_{0};
};

// What computing the no-fit polygon of the two units in these turns costs: the corner pairs
// summed, and the corners of the distinct sums joined level by level.
std::uint64_t nfpKosten(const Einheitslage& fest, const Einheitslage& bewegt);

// Where a unit's origin may go so that its cutting lines stay on the strip.
struct Spielraum {
    cInt links = 0;
    cInt rechts = 0;
    cInt oben = 0;
};

// None when the unit in this turn is wider than the strip.
std::optional<Spielraum> spielraum(const Einheitslage& lage, double breite);

// A strip of fixed width being filled unit by unit from y = 0 downwards.
class Streifen {
public:
    struct Gelegt {
        const Einheit* einheit = nullptr;
        std::size_t lage = 0;
        Punkt ort;
        Rahmen huelle;
        bool hindernis = false; // room kept free, not a piece
    };

    // `budget`, if given, counts the strip's work, its copies' too.
    Streifen(double breite, NfpSpeicher& nfps, Arbeitsbudget* budget = nullptr)
        : breite_(breite), nfps_(nfps), budget_(budget) {}

    double breite() const { return breite_; }

    // A copy of the strip whose work counts on `budget`.
    Streifen mitBudget(Arbeitsbudget* budget) const {
        Streifen s = *this;
        s.budget_ = budget;
        return s;
    }

    // The lowest, then leftmost, free position for the unit's origin in that turn; none if the
    // unit does not fit the width in that turn. The unit must outlive the strip.
    std::optional<Punkt> tiefsteStelle(const Einheit& e, std::size_t lage);
    // A y below which tiefsteStelle finds no free position for the unit's origin in that turn,
    // known without a search; none if the unit does not fit the width in that turn.
    std::optional<cInt> untergrenze(const Einheit& e, std::size_t lage) const;

    // Every free position for the unit's origin with y from `von` to `bis`, as polygons whose
    // edges and corners are free positions too (touching at the gap); empty if none.
    ClipperLib::Paths freieStellen(const Einheit& e, std::size_t lage, const Spielraum& raum,
                                   cInt von, cInt bis);

    void lege(const Einheit& e, std::size_t lage, Punkt ort);
    // Keeps the unit's area free, as if a piece lay there, without it being one.
    void sperre(const Einheit& e, std::size_t lage, Punkt ort);

    const std::vector<Gelegt>& gelegt() const { return gelegt_; }

private:
    double breite_;
    NfpSpeicher& nfps_;
    Arbeitsbudget* budget_;
    std::vector<Gelegt> gelegt_;
    cInt tiefstes_ = 0; // the lowest edge of any widened outline laid so far
    // Per form and turn: below this y no free position is left, as units are only ever added.
    std::unordered_map<std::uint64_t, cInt> boden_;
};

} // namespace rosette::ganzzahlig

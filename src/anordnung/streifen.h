#pragma once

#include "einheit.h"
#include "ganzzahlig.h"

#include <cstdint>
#include <functional>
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

// No-fit polygons depend only on the two units' forms and turns, so one layout computes each
// pair once, whichever copies meet and however many orders it tries.
class NfpSpeicher {
public:
    const Nfp& nfp(const Einheit& fest, std::size_t lageFest, const Einheit& bewegt,
                   std::size_t lageBewegt);

    // A form number no unit has yet: the cache knows a unit by its form and turn only, so two
    // units with different outlines in the same turn must never share one.
    int neueForm() { return naechsteForm_++; }

private:
    struct Schluessel {
        std::uint64_t fest = 0;
        std::uint64_t bewegt = 0;
        friend bool operator==(const Schluessel&, const Schluessel&) = default;
    };
    struct Streuung {
        std::size_t operator()(const Schluessel& s) const {
            return std::hash<std::uint64_t>{}(s.fest * 0x9E3779B97F4A7C15ull ^ s.bewegt);
        }
    };
    std::unordered_map<Schluessel, Nfp, Streuung> speicher_;
    int naechsteForm_ = 0;
};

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

    Streifen(double breite, NfpSpeicher& nfps) : breite_(breite), nfps_(nfps) {}

    double breite() const { return breite_; }

    // The lowest, then leftmost, free position for the unit's origin in that turn; none if the
    // unit does not fit the width in that turn. The unit must outlive the strip.
    std::optional<Punkt> tiefsteStelle(const Einheit& e, std::size_t lage);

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
    std::vector<Gelegt> gelegt_;
    cInt tiefstes_ = 0; // the lowest edge of any widened outline laid so far
    // Per form and turn: below this y no free position is left, as units are only ever added.
    std::unordered_map<std::uint64_t, cInt> boden_;
};

} // namespace rosette::ganzzahlig

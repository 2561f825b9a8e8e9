#include "passmarken.h"

#include <algorithm>
#include <cmath>

namespace rosette {

// From which corner the seam positions count. In the plan view segment j of a ring has its
// radial edge drawn at a₀ = φ + (j − 1)σ, from corner 4 at the plan radius ρ down to corner 1,
// whose foot lies at a₀ − Δ on the ring's radius: the radial faces lean towards growing a, the
// direction in which the segments are counted. On the template the fold 1–4 leans away from
// corner 2 (the angle at corner 1 is 90° + αr), so corner 2 lies on the side of smaller a, where
// segment j − 1 ends: segment j's edge 2–3 is sewn along the fold 1–4 of segment j − 1. Seen
// from outside the ring:
//
//          3─────────────4=3─────────────4        upper edges
//         ╱  segment j−1 ╱  ╱  segment j  ╱
//        2─────────────1=2─────────────1          lower edges
//        ── a grows: segments are counted and the seam table's positions measured this way ─►
//
// The seam table measures a seam "from the start of the segment" in the counting direction,
// so from the side of segment j − 1: from corner 2 along the lower edge and from corner 3
// along the upper edge.

namespace {

// Positions that are one mark in theory come out of the seam rule a few units in the last
// place apart (the fractional part of q · (i − 1) is rounded differently for each i); the
// closest two distinct marks of any valid rosette are still 0.8 mm apart.
constexpr double gleicheStelle = 1e-4;

bool gleich(const Passmarke& m, const Nahtzeile& z) {
    return std::abs(m.oben - z.nahtOben) <= gleicheStelle &&
           std::abs(m.unten - static_cast<double>(z.nahtUnten)) <= gleicheStelle;
}

std::vector<Passmarke> verschiedeneMarken(const std::vector<Nahtzeile>& zeilen) {
    std::vector<Passmarke> marken;
    for (const Nahtzeile& z : zeilen) {
        const bool bekannt = std::any_of(marken.begin(), marken.end(),
                                         [&](const Passmarke& m) { return gleich(m, z); });
        if (!bekannt) {
            marken.push_back({'A', static_cast<double>(z.nahtUnten), z.nahtOben});
        }
    }
    std::sort(marken.begin(), marken.end(),
              [](const Passmarke& a, const Passmarke& b) { return a.oben < b.oben; });
    for (std::size_t i = 0; i < marken.size(); ++i) {
        marken[i].buchstabe = static_cast<char>('A' + i);
    }
    return marken;
}

std::size_t markeDer(const std::vector<Passmarke>& marken, const Nahtzeile& z) {
    return static_cast<std::size_t>(std::find_if(marken.begin(), marken.end(),
                                                 [&](const Passmarke& m) { return gleich(m, z); }) -
                                    marken.begin());
}

// The marks each inner segment receives, in the order of the rows, which is along its edges.
std::vector<std::vector<std::size_t>> markenJeSegment(const std::vector<Passmarke>& marken,
                                                      const std::vector<Nahtzeile>& zeilen,
                                                      int segmente) {
    std::vector<std::vector<std::size_t>> jeSegment(static_cast<std::size_t>(segmente));
    for (const Nahtzeile& z : zeilen) {
        if (z.segmentInnen >= 1 && z.segmentInnen <= segmente) {
            jeSegment[static_cast<std::size_t>(z.segmentInnen - 1)].push_back(markeDer(marken, z));
        }
    }
    return jeSegment;
}

void ordneTypenZu(Markenplan& plan, const std::vector<std::vector<std::size_t>>& jeSegment) {
    for (std::size_t k = 0; k < jeSegment.size(); ++k) {
        auto typ = std::find_if(plan.typen.begin(), plan.typen.end(),
                                [&](const Markentyp& t) { return t.marken == jeSegment[k]; });
        if (typ == plan.typen.end()) {
            typ = plan.typen.insert(plan.typen.end(), Markentyp{jeSegment[k], {}});
        }
        typ->segmente.push_back(static_cast<int>(k) + 1);
        plan.typDesSegments.push_back(static_cast<int>(typ - plan.typen.begin()) + 1);
    }
}

} // namespace

char markeDerZeile(const Markenplan& plan, const Nahtzeile& zeile) {
    const std::size_t k = markeDer(plan.marken, zeile);
    return k < plan.marken.size() ? plan.marken[k].buchstabe : '?';
}

namespace {

std::string buchstabenliste(const Markenplan& plan, const Markentyp& typ) {
    std::string liste = typ.marken.size() == 1 ? " – Marke " : " – Marken ";
    for (std::size_t i = 0; i < typ.marken.size(); ++i) {
        liste += (i > 0 ? ", " : "") + std::string(1, plan.marken[typ.marken[i]].buchstabe);
    }
    return typ.marken.empty() ? " – ohne Marke" : liste;
}

// The shortest run of types from segment 1 that repeats to the last segment.
std::size_t periode(const std::vector<int>& folge) {
    for (std::size_t p = 1; p < folge.size(); ++p) {
        bool wiederholt = folge.size() % p == 0;
        for (std::size_t i = p; wiederholt && i < folge.size(); ++i) {
            wiederholt = folge[i] == folge[i - p];
        }
        if (wiederholt) {
            return p;
        }
    }
    return folge.size();
}

std::string reihenfolge(const std::vector<int>& folge) {
    const std::size_t p = periode(folge);
    std::string zeile = "Reihenfolge ab Segment 1: Typ ";
    for (std::size_t i = 0; i < p; ++i) {
        zeile += (i > 0 ? ", " : "") + std::to_string(folge[i]);
    }
    return p < folge.size() ? zeile + ", dann von vorn" : zeile;
}

} // namespace

std::vector<Nahtzeile> zeilenDesPaares(const std::vector<Nahtzeile>& alle, int ring) {
    std::size_t anfang = 0;
    for (int paar = 1; paar < ring && anfang < alle.size(); ++paar) {
        anfang += static_cast<std::size_t>(std::max(1, alle[anfang].anzahlAussen));
    }
    if (ring < 1 || anfang >= alle.size()) {
        return {};
    }
    const std::size_t ende =
        std::min(alle.size(), anfang + static_cast<std::size_t>(alle[anfang].anzahlAussen));
    return {alle.begin() + static_cast<std::ptrdiff_t>(anfang),
            alle.begin() + static_cast<std::ptrdiff_t>(ende)};
}

Markenplan markenplan(int ring, int segmente, const std::vector<Nahtzeile>& zeilen) {
    Markenplan plan{ring, segmente, verschiedeneMarken(zeilen), {}, {}};
    if (!plan.marken.empty()) {
        ordneTypenZu(plan, markenJeSegment(plan.marken, zeilen, segmente));
    }
    return plan;
}

std::vector<std::string> zuschnittliste(const Markenplan& plan) {
    std::vector<int> alle;
    for (const Markentyp& typ : plan.typen) {
        alle.insert(alle.end(), typ.segmente.begin(), typ.segmente.end());
    }
    return zuschnittliste(plan, alle);
}

std::vector<std::string> zuschnittliste(const Markenplan& plan, const std::vector<int>& segmente) {
    std::vector<std::string> zeilen;
    for (std::size_t t = 0; t < plan.typen.size(); ++t) {
        const Markentyp& typ = plan.typen[t];
        const auto anzahl = std::count_if(typ.segmente.begin(), typ.segmente.end(), [&](int s) {
            return std::find(segmente.begin(), segmente.end(), s) != segmente.end();
        });
        if (anzahl > 0) {
            zeilen.push_back("Typ " + std::to_string(t + 1) + ": " + std::to_string(anzahl) + "×" +
                             buchstabenliste(plan, typ));
        }
    }
    if (plan.typen.size() > 1) {
        zeilen.push_back(reihenfolge(plan.typDesSegments));
    }
    return zeilen;
}

} // namespace rosette

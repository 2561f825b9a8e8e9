#include "streifen.h"

#include "clipperlast.h"
#include "konvex.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_set>

namespace rosette::ganzzahlig {

namespace {

// A unit's turn in thousandths of a degree: units of one form may hold different choices of
// turns (a coarse and a fine run), and share a no-fit polygon wherever they take the same one.
std::uint64_t schluessel(int form, const Einheitslage& lage) {
    // Rounding lets turns that differ only by floating-point noise share a key: 90.0004 and 90
    // degrees both come to 90000.
    const auto tausendstel =
        static_cast<std::uint64_t>(std::llround(normiert(lage.drehung) * 1000));
    // Form 2 at 90 degrees gives 2·2^32 + 90000; a turn within the circle needs at most 360000 and
    // so stays out of the form's bits.
    return (static_cast<std::uint64_t>(form) << 32) | tausendstel;
}

ClipperLib::Paths vereinigung(const ClipperLib::Paths& a, const ClipperLib::Paths& b,
                              std::uint64_t& kosten) {
    ClipperLib::Clipper c;
    c.AddPaths(a, ClipperLib::ptSubject, true);
    c.AddPaths(b, ClipperLib::ptSubject, true);
    Clipperlast last;
    last.nimm(a);
    last.nimm(b);
    kosten += last.kosten();
    ClipperLib::Paths v;
    c.Execute(ClipperLib::ctUnion, v, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return v;
}

// The union of many areas, two at a time: one union of all at once meets every edge against
// every other, and rows of equal copies bring many edges that lie on one another, where
// Clipper slows down with the square of their number.
ClipperLib::Paths vereinigungPaarweise(std::vector<ClipperLib::Paths> flaechen,
                                       std::uint64_t& kosten) {
    kosten = 0;
    while (flaechen.size() > 1) {
        std::vector<ClipperLib::Paths> naechste;
        for (std::size_t i = 0; i < flaechen.size(); i += 2) {
            naechste.push_back(i + 1 < flaechen.size()
                                   ? vereinigung(flaechen[i], flaechen[i + 1], kosten)
                                   : std::move(flaechen[i]));
        }
        flaechen = std::move(naechste);
    }
    return flaechen.front();
}

Polygon rechteck(cInt links, cInt oben, cInt rechts, cInt unten) {
    return {{links, oben}, {rechts, oben}, {rechts, unten}, {links, unten}};
}

Polygon verschoben(const Polygon& p, Punkt um) {
    Polygon r;
    r.reserve(p.size());
    for (const Punkt& q : p) {
        r.emplace_back(q.X + um.X, q.Y + um.Y);
    }
    return r;
}

bool kleiner(const Polygon& a, const Polygon& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const Punkt& p, const Punkt& q) { return p.X < q.X || (p.X == q.X && p.Y < q.Y); });
}

// A convex part as a form at the origin (its first corner there) and where that corner lies:
// the parts of a row's copies are one form at many places.
struct Verschobenes {
    std::size_t form = 0;
    Punkt ort;
};

std::vector<Verschobenes> alsVerschobene(const std::vector<Polygon>& teile,
                                         std::vector<Polygon>& formen) {
    std::map<Polygon, std::size_t, bool (*)(const Polygon&, const Polygon&)> nummern(kleiner);
    std::vector<Verschobenes> v;
    for (const Polygon& t : teile) {
        const Punkt ort = t.empty() ? Punkt{0, 0} : t.front();
        Polygon form = verschoben(t, {-ort.X, -ort.Y});
        const auto [it, neu] = nummern.try_emplace(form, formen.size());
        if (neu) {
            formen.push_back(std::move(form));
        }
        v.push_back({it->second, ort});
    }
    return v;
}

struct Summenschluessel {
    std::size_t fest = 0;
    std::size_t bewegt = 0;
    cInt x = 0;
    cInt y = 0;
    friend bool operator==(const Summenschluessel&, const Summenschluessel&) = default;
};
struct Summenstreuung {
    std::size_t operator()(const Summenschluessel& s) const {
        std::uint64_t h = s.fest * 0x9E3779B97F4A7C15ull ^ s.bewegt;
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(s.x);
        return std::hash<std::uint64_t>{}(h * 0x9E3779B97F4A7C15ull ^
                                          static_cast<std::uint64_t>(s.y));
    }
};

// The sums of every convex part of the one with every convex part of the other. Rows of copies
// give the same sum many times over, once for every pair of copies the same distance apart;
// each is kept once, in the order of its first pair. A sum of two parts is the sum of their
// forms moved by the difference of their places (the hull is found alike wherever its points
// lie), so that each is computed once per pair of forms.
std::vector<Polygon> konvexeSummen(const Einheitslage& fest, const Einheitslage& bewegt) {
    std::vector<Polygon> festeFormen;
    std::vector<Polygon> bewegteFormen;
    const std::vector<Verschobenes> f = alsVerschobene(fest.huellteile, festeFormen);
    const std::vector<Verschobenes> b = alsVerschobene(bewegt.huellteile, bewegteFormen);
    std::vector<std::optional<Polygon>> formsummen(festeFormen.size() * bewegteFormen.size());
    std::unordered_set<Summenschluessel, Summenstreuung> gesehen;
    std::vector<Polygon> summen;
    for (const Verschobenes& a : f) {
        for (const Verschobenes& c : b) {
            const Summenschluessel s{a.form, c.form, a.ort.X - c.ort.X, a.ort.Y - c.ort.Y};
            if (!gesehen.insert(s).second) {
                continue;
            }
            std::optional<Polygon>& form = formsummen[a.form * bewegteFormen.size() + c.form];
            if (!form) {
                form = konvexesNfp(festeFormen[a.form], bewegteFormen[c.form]);
            }
            summen.push_back(verschoben(*form, {s.x, s.y}));
        }
    }
    std::vector<std::size_t> folge(summen.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&](std::size_t x, std::size_t y) { return kleiner(summen[x], summen[y]); });
    std::vector<bool> doppelt(summen.size(), false);
    for (std::size_t k = 1; k < folge.size(); ++k) {
        doppelt[folge[k]] = summen[folge[k]] == summen[folge[k - 1]];
    }
    std::vector<Polygon> einmal;
    for (std::size_t i = 0; i < summen.size(); ++i) {
        if (!doppelt[i]) {
            einmal.push_back(std::move(summen[i]));
        }
    }
    return einmal;
}

// What joining the sums will cost, before it is done: every corner once per level of the tree of
// pairwise unions, and the lowest points of all at the top, where a row's sums meet in one
// sweep (each level below costs half the one above it).
std::uint64_t vereinigungskosten(const std::vector<Polygon>& summen) {
    std::uint64_t stufen = 1;
    for (std::uint64_t n = 1; n < summen.size(); n *= 2) {
        ++stufen;
    }
    Clipperlast alle;
    std::uint64_t ecken = 0;
    for (const Polygon& p : summen) {
        alle.nimm(p);
        ecken += p.size();
    }
    return ecken * stufen + alle.kosten();
}

// The corner pairs the sums are made of.
std::uint64_t summenkosten(const Einheitslage& fest, const Einheitslage& bewegt) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    for (const Polygon& p : fest.huellteile) {
        a += p.size();
    }
    for (const Polygon& p : bewegt.huellteile) {
        b += p.size();
    }
    return a * b;
}

Nfp berechneNfp(const std::vector<Polygon>& summen, std::uint64_t& kosten) {
    std::vector<ClipperLib::Paths> teile;
    for (const Polygon& p : summen) {
        teile.push_back({p});
    }
    Nfp n;
    n.flaeche = vereinigungPaarweise(std::move(teile), kosten);
    n.rahmen = rahmen(n.flaeche.front());
    for (const Polygon& t : n.flaeche) {
        n.rahmen = vereinigt(n.rahmen, rahmen(t));
    }
    return n;
}

std::optional<Punkt> tiefsterPunkt(const ClipperLib::Paths& flaechen) {
    std::optional<Punkt> bester;
    for (const Polygon& f : flaechen) {
        for (const Punkt& p : f) {
            // Corners are enough, since a polygon reaches its smallest y at one of them; of (5,
            // 10) and (2, 10) the second wins.
            if (!bester || p.Y < bester->Y || (p.Y == bester->Y && p.X < bester->X)) {
                bester = p;
            }
        }
    }
    return bester;
}

} // namespace

std::uint64_t nfpKosten(const Einheitslage& fest, const Einheitslage& bewegt) {
    return summenkosten(fest, bewegt) + vereinigungskosten(konvexeSummen(fest, bewegt));
}

const Nfp& NfpSpeicher::nfp(const Einheit& fest, std::size_t lageFest, const Einheit& bewegt,
                            std::size_t lageBewegt, Arbeitsbudget* budget) {
    const Einheitslage& f = fest.lagen[lageFest];
    const Einheitslage& b = bewegt.lagen[lageBewegt];
    const Nfpschluessel s{schluessel(fest.form, f), schluessel(bewegt.form, b)};
    if (budget) {
        const auto it = budget->gesehen_.find(s);
        if (it != budget->gesehen_.end()) {
            return *it->second;
        }
    }
    Eintrag& e = eintrag(s);
    // Another thread that needs the same polygon meanwhile waits for this one instead of
    // computing it a second time.
    std::call_once(e.berechnet, [&] {
        const std::vector<Polygon> summen = konvexeSummen(f, b);
        std::uint64_t vereinigt = 0;
        e.nfp = berechneNfp(summen, vereinigt);
        e.kosten = summenkosten(f, b) + vereinigt;
    });
    if (budget && !e.vorab) {
        budget->zaehle(e.kosten / budget->nfpTeiler);
    }
    if (budget) {
        budget->gesehen_.emplace(s, &e.nfp);
    }
    return e.nfp;
}

NfpSpeicher::Eintrag& NfpSpeicher::eintrag(const Nfpschluessel& s) {
    const std::lock_guard<std::mutex> sperre(schutz_);
    std::unique_ptr<Eintrag>& platz = speicher_[s];
    if (!platz) {
        platz = std::make_unique<Eintrag>();
    }
    return *platz;
}

void NfpSpeicher::friere() {
    const std::lock_guard<std::mutex> sperre(schutz_);
    for (auto& [s, e] : speicher_) {
        e->vorab = true;
    }
}

std::optional<Spielraum> spielraum(const Einheitslage& lage, double breite) {
    // Rounded inwards on each side, so that whole units do not carry the outline over the edge: an
    // outline from -1.5 to 2 on a strip 10 wide leaves the origin 1.5 to 8 cm.
    const Spielraum r{
        static_cast<cInt>(std::ceil(-lage.umriss.links * einheitenProZentimeter)),
        static_cast<cInt>(std::floor((breite - lage.umriss.rechts) * einheitenProZentimeter)),
        static_cast<cInt>(std::ceil(-lage.umriss.oben * einheitenProZentimeter))};
    if (r.rechts <= r.links) {
        return std::nullopt;
    }
    return r;
}

ClipperLib::Paths Streifen::freieStellen(const Einheit& e, std::size_t lage, const Spielraum& raum,
                                         cInt von, cInt bis) {
    const Rahmen fenster{raum.links, von, raum.rechts, bis};
    const Rahmen& h = e.lagen[lage].huelle;
    ClipperLib::Clipper clipper;
    clipper.AddPath(rechteck(raum.links, von, raum.rechts, bis), ClipperLib::ptSubject, true);
    Clipperlast last;
    last.nimm(rechteck(raum.links, von, raum.rechts, bis));
    for (const Gelegt& g : gelegt_) {
        // The no-fit polygon lies within the laid unit's frame less the moving one's: where that
        // misses the window, the polygon is not even needed.
        const Rahmen grob{g.huelle.links - h.rechts, g.huelle.oben - h.unten,
                          g.huelle.rechts - h.links, g.huelle.unten - h.oben};
        if (!schneiden(grob, fenster)) {
            continue;
        }
        const Nfp& n = nfps_.nfp(*g.einheit, g.lage, e, lage, budget_);
        if (!schneiden(ganzzahlig::verschoben(n.rahmen, g.ort), fenster)) {
            continue;
        }
        for (const Polygon& t : n.flaeche) {
            clipper.AddPath(verschoben(t, g.ort), ClipperLib::ptClip, true);
            last.nimm(t);
        }
    }
    if (budget_) {
        budget_->zaehle(last.kosten());
    }
    ClipperLib::Paths frei;
    clipper.Execute(ClipperLib::ctDifference, frei, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return frei;
}

std::optional<Punkt> Streifen::tiefsteStelle(const Einheit& e, std::size_t lage) {
    const std::optional<Spielraum> raum = spielraum(e.lagen[lage], breite_);
    if (!raum) {
        return std::nullopt;
    }
    const Einheitslage& l = e.lagen[lage];
    // At least 1, or the search could not move on.
    const cInt hoehe = std::max<cInt>(l.huelle.unten - l.huelle.oben, 1);
    // A reference into the map, so that raising it below is remembered for the next search with
    // this key.
    cInt& boden = boden_.try_emplace(schluessel(e.form, e.lagen[lage]), raum->oben).first->second;
    boden = std::max(boden, raum->oben);
    // Below the lowest widened outline every position is free, so the search ends there.
    for (;;) {
        const std::optional<Punkt> p =
            tiefsterPunkt(freieStellen(e, lage, *raum, boden, boden + hoehe));
        if (p) {
            // Not past the found y, as more places may be free at the same height.
            boden = p->Y;
            return p;
        }
        if (boden + l.huelle.oben > tiefstes_) {
            return Punkt{raum->links, boden}; // unreachable unless Clipper drops a whole window
        }
        // The next window starts on this one's lower edge, so no y is left out.
        boden += hoehe;
    }
}

std::optional<cInt> Streifen::untergrenze(const Einheit& e, std::size_t lage) const {
    const std::optional<Spielraum> raum = spielraum(e.lagen[lage], breite_);
    if (!raum) {
        return std::nullopt;
    }
    const auto it = boden_.find(schluessel(e.form, e.lagen[lage]));
    return it == boden_.end() ? raum->oben : std::max(it->second, raum->oben);
}

void Streifen::lege(const Einheit& e, std::size_t lage, Punkt ort) {
    const Rahmen huelle = ganzzahlig::verschoben(e.lagen[lage].huelle, ort);
    gelegt_.push_back({&e, lage, ort, huelle, false});
    tiefstes_ = std::max(tiefstes_, huelle.unten);
}

void Streifen::sperre(const Einheit& e, std::size_t lage, Punkt ort) {
    const Rahmen huelle = ganzzahlig::verschoben(e.lagen[lage].huelle, ort);
    gelegt_.push_back({&e, lage, ort, huelle, true});
    tiefstes_ = std::max(tiefstes_, huelle.unten);
}

} // namespace rosette::ganzzahlig

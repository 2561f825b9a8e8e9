#include "streifen.h"

#include "konvex.h"

#include <algorithm>
#include <cmath>

namespace rosette::ganzzahlig {

namespace {

std::uint64_t schluessel(int form, std::size_t lage) {
    return (static_cast<std::uint64_t>(form) << 32) | static_cast<std::uint64_t>(lage);
}

Nfp berechneNfp(const Einheitslage& fest, const Einheitslage& bewegt) {
    ClipperLib::Clipper c;
    for (const Polygon& a : fest.huellteile) {
        for (const Polygon& b : bewegt.huellteile) {
            c.AddPath(konvexesNfp(a, b), ClipperLib::ptSubject, true);
        }
    }
    Nfp n;
    c.Execute(ClipperLib::ctUnion, n.flaeche, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    n.rahmen = rahmen(n.flaeche.front());
    for (const Polygon& t : n.flaeche) {
        n.rahmen = vereinigt(n.rahmen, rahmen(t));
    }
    return n;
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

std::optional<Punkt> tiefsterPunkt(const ClipperLib::Paths& flaechen) {
    std::optional<Punkt> bester;
    for (const Polygon& f : flaechen) {
        for (const Punkt& p : f) {
            if (!bester || p.Y < bester->Y || (p.Y == bester->Y && p.X < bester->X)) {
                bester = p;
            }
        }
    }
    return bester;
}

} // namespace

const Nfp& NfpSpeicher::nfp(const Einheit& fest, std::size_t lageFest, const Einheit& bewegt,
                            std::size_t lageBewegt) {
    auto [it, neu] = speicher_.try_emplace(
        Schluessel{schluessel(fest.form, lageFest), schluessel(bewegt.form, lageBewegt)});
    if (neu) {
        it->second = berechneNfp(fest.lagen[lageFest], bewegt.lagen[lageBewegt]);
    }
    return it->second;
}

std::optional<Spielraum> spielraum(const Einheitslage& lage, double breite) {
    const Spielraum r{static_cast<cInt>(std::ceil(-lage.umriss.links * einheitenProZentimeter)),
                      static_cast<cInt>(
                          std::floor((breite - lage.umriss.rechts) * einheitenProZentimeter)),
                      static_cast<cInt>(std::ceil(-lage.umriss.oben * einheitenProZentimeter))};
    if (r.rechts <= r.links) {
        return std::nullopt;
    }
    return r;
}

ClipperLib::Paths Streifen::freieStellen(const Einheit& e, std::size_t lage,
                                         const Spielraum& raum, cInt von, cInt bis) {
    const Rahmen fenster{raum.links, von, raum.rechts, bis};
    ClipperLib::Clipper clipper;
    clipper.AddPath(rechteck(raum.links, von, raum.rechts, bis), ClipperLib::ptSubject, true);
    for (const Gelegt& g : gelegt_) {
        const Nfp& n = nfps_.nfp(*g.einheit, g.lage, e, lage);
        if (!schneiden(ganzzahlig::verschoben(n.rahmen, g.ort), fenster)) {
            continue;
        }
        for (const Polygon& t : n.flaeche) {
            clipper.AddPath(verschoben(t, g.ort), ClipperLib::ptClip, true);
        }
    }
    ClipperLib::Paths frei;
    clipper.Execute(ClipperLib::ctDifference, frei, ClipperLib::pftNonZero,
                    ClipperLib::pftNonZero);
    return frei;
}

std::optional<Punkt> Streifen::tiefsteStelle(const Einheit& e, std::size_t lage) {
    const std::optional<Spielraum> raum = spielraum(e.lagen[lage], breite_);
    if (!raum) {
        return std::nullopt;
    }
    const Einheitslage& l = e.lagen[lage];
    const cInt hoehe = std::max<cInt>(l.huelle.unten - l.huelle.oben, 1);
    cInt& boden = boden_.try_emplace(schluessel(e.form, lage), raum->oben).first->second;
    boden = std::max(boden, raum->oben);
    // Below the lowest widened outline every position is free, so the search ends there.
    for (;;) {
        const std::optional<Punkt> p =
            tiefsterPunkt(freieStellen(e, lage, *raum, boden, boden + hoehe));
        if (p) {
            boden = p->Y;
            return p;
        }
        if (boden + l.huelle.oben > tiefstes_) {
            return Punkt{raum->links, boden}; // unreachable unless Clipper drops a whole window
        }
        boden += hoehe;
    }
}

std::vector<Punkt> Streifen::kandidaten(const Einheit& e, std::size_t lage, cInt spanne) {
    const std::optional<Punkt> tiefste = tiefsteStelle(e, lage);
    if (!tiefste) {
        return {};
    }
    const Spielraum raum = *spielraum(e.lagen[lage], breite_);
    std::vector<Punkt> k{*tiefste};
    for (const Polygon& f : freieStellen(e, lage, raum, tiefste->Y, tiefste->Y + spanne)) {
        k.insert(k.end(), f.begin(), f.end());
    }
    return k;
}

void Streifen::lege(const Einheit& e, std::size_t lage, Punkt ort) {
    const Rahmen huelle = ganzzahlig::verschoben(e.lagen[lage].huelle, ort);
    gelegt_.push_back({&e, lage, ort, huelle});
    tiefstes_ = std::max(tiefstes_, huelle.unten);
}

} // namespace rosette::ganzzahlig

#pragma once

// Measurements on the faces of the plan view for the tests: areas and overlaps through
// Clipper, an implementation of its own, and the drawn edges read back from the recording.

#include "grundriss/grundriss.h"
#include "grundriss/grundriss_flaechen.h"
#include "grundriss/grundriss_masse.h"
#include "stuetze/grundriss_lesen.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace rosette {

// Clipper counts in integers: 10 nm per unit rounds a corner by far less than any face's
// width, and a plan of 3 m stays within Clipper's fast 32-bit range.
constexpr double clipperEinheitenJeCm = 1e6;

inline ClipperLib::Path clipperPfad(const Vieleck& v) {
    ClipperLib::Path pfad;
    for (const Planpunkt& p : v) {
        pfad.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * clipperEinheitenJeCm)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * clipperEinheitenJeCm)));
    }
    return pfad;
}

inline double clipperFlaeche(const ClipperLib::Paths& pfade) {
    double summe = 0;
    for (const ClipperLib::Path& p : pfade) {
        summe += ClipperLib::Area(p);
    }
    return std::abs(summe) / (clipperEinheitenJeCm * clipperEinheitenJeCm);
}

inline double schnittflaeche(const Vieleck& a, const Vieleck& b) {
    ClipperLib::Clipper c;
    c.AddPath(clipperPfad(a), ClipperLib::ptSubject, true);
    c.AddPath(clipperPfad(b), ClipperLib::ptClip, true);
    ClipperLib::Paths schnitt;
    c.Execute(ClipperLib::ctIntersection, schnitt, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return clipperFlaeche(schnitt);
}

inline double vereinigungsflaeche(const std::vector<const Vieleck*>& teile) {
    ClipperLib::Clipper c;
    for (const Vieleck* v : teile) {
        c.AddPath(clipperPfad(*v), ClipperLib::ptSubject, true);
    }
    ClipperLib::Paths vereinigung;
    c.Execute(ClipperLib::ctUnion, vereinigung, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return clipperFlaeche(vereinigung);
}

struct Rahmen {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool trifft(const Rahmen& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

inline Rahmen rahmenVon(const Vieleck& v) {
    Rahmen r{v.front().x, v.front().x, v.front().y, v.front().y};
    for (const Planpunkt& p : v) {
        r = {std::min(r.minX, p.x), std::max(r.maxX, p.x), std::min(r.minY, p.y),
             std::max(r.maxY, p.y)};
    }
    return r;
}

// One part of a face with its measurements.
struct Teil {
    const Vieleck* umriss = nullptr;
    double flaeche = 0;
    Rahmen rahmen;
};

inline std::vector<Teil> teileDesRings(const std::vector<Flaeche>& flaechen, int ring) {
    std::vector<Teil> teile;
    for (const Flaeche& f : flaechen) {
        if (f.ring != ring) {
            continue;
        }
        for (const Vieleck& v : f.teile) {
            teile.push_back({&v, vorzeichenflaeche(v), rahmenVon(v)});
        }
    }
    return teile;
}

inline double flaechensumme(const std::vector<Teil>& teile) {
    double summe = 0;
    for (const Teil& t : teile) {
        summe += t.flaeche;
    }
    return summe;
}

// The largest area two parts share, as a share of the smaller of the two.
inline double groessteUeberlappung(const std::vector<Teil>& teile) {
    double groesste = 0;
    for (std::size_t a = 0; a < teile.size(); ++a) {
        for (std::size_t b = a + 1; b < teile.size(); ++b) {
            if (!teile[a].rahmen.trifft(teile[b].rahmen)) {
                continue;
            }
            const double kleinere = std::min(teile[a].flaeche, teile[b].flaeche);
            const double schnitt = schnittflaeche(*teile[a].umriss, *teile[b].umriss);
            if (schnitt > 0) {
                groesste = std::max(groesste, schnitt / kleinere);
            }
        }
    }
    return groesste;
}

// The area between two plan circles and between their drawn 90-corner polygons (90
// triangles of r * r * sin(4 degrees) / 2 each).
inline double kreisringflaeche(const Ringgrenzen& g) {
    return pi() * (g.aussen * g.aussen - g.innen * g.innen);
}
inline double vieleckringflaeche(const Ringgrenzen& g) {
    return 45 * std::sin(pi() / 45) * (g.aussen * g.aussen - g.innen * g.innen);
}

// Clipper rounds every corner to its grid, by up to half a unit in x and in y: the union's
// outline, the two circles, moves by less than a unit, its area by less than a unit times
// their length.
inline double clipperRundung(const Ringgrenzen& g) {
    return 2 * pi() * (g.aussen + g.innen) / clipperEinheitenJeCm;
}

// The faces take points closer than their tolerance as one, which may move a stretch of
// the ring's outline by that much: its area by at most that times the outline's length.
inline double einrastRundung(const GrundrissWerte& w, const Ringgrenzen& g) {
    return flaechentoleranz(w) * 2 * pi() * (g.aussen + g.innen);
}

// A drawn edge taken whole, in centimetres: its two pieces joined over the gap.
struct GezeichneteKante {
    Planpunkt von;
    Planpunkt bis;
    int ring = 0;
    bool kreis = false;
};

inline Planpunkt inZentimetern(const GrundrissWerte& w, float x, float y) {
    return {(x - grundrissMitte.x) / w.massstab, (y - grundrissMitte.y) / w.massstab};
}

inline GezeichneteKante ganz(const GrundrissWerte& w, const LinienOperation& erstes,
                             const LinienOperation& letztes, int ring, bool kreis = false) {
    return {inZentimetern(w, erstes.x1, erstes.y1), inZentimetern(w, letztes.x2, letztes.y2), ring,
            kreis};
}

// Reads the recording in its drawing order: per ring 90 circle chords, then per segment the
// radial edge in two pieces, in case D the foot line and the arc chords, and the upper edge
// in two pieces.
inline std::vector<GezeichneteKante> gezeichneteKanten(const GrundrissWerte& w) {
    Aufzeichnung aufzeichnung(16);
    zeichneGrundriss(aufzeichnung, w);
    const std::vector<LinienOperation> l = linienAus(aufzeichnung);
    std::vector<GezeichneteKante> kanten;
    std::size_t i = 0;
    for (int ring = 1; ring <= w.ringe; ++ring) {
        for (int s = 0; s < 90; ++s, ++i) {
            kanten.push_back(ganz(w, l[i], l[i], ring, true));
        }
        for (int j = 1; j <= w.ring[ring].segmente; ++j) {
            kanten.push_back(ganz(w, l[i], l[i + 1], ring));
            i += 2;
            if (w.ring[ring].fall == Fall::D) {
                kanten.push_back(ganz(w, l[i], l[i], ring));
                ++i;
                while (i < l.size() && aufKreis(l[i], w.massstab * w.ring[ring].radius)) {
                    kanten.push_back(ganz(w, l[i], l[i], ring));
                    ++i;
                }
            }
            kanten.push_back(ganz(w, l[i], l[i + 1], ring));
            i += 2;
        }
    }
    return kanten;
}

inline double abstandZurStrecke(Planpunkt p, Planpunkt a, Planpunkt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t =
        l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The outlines of all faces in a grid of cells, to find the distance from a point to the
// nearest outline quickly; only distances up to the reach are reported exactly.
class Randraster {
public:
    Randraster(const std::vector<Flaeche>& flaechen, double zelle, double reichweite)
        : zelle_(zelle) {
        for (const Flaeche& f : flaechen) {
            for (const Vieleck& v : f.teile) {
                for (std::size_t k = 0; k < v.size(); ++k) {
                    eintragen(v[k], v[(k + 1) % v.size()], reichweite);
                }
            }
        }
    }

    double abstand(Planpunkt p) const {
        const auto gefunden = zellen_.find({index(p.x), index(p.y)});
        double kleinster = 1e300;
        if (gefunden == zellen_.end()) {
            return kleinster;
        }
        for (const auto& [a, b] : gefunden->second) {
            kleinster = std::min(kleinster, abstandZurStrecke(p, a, b));
        }
        return kleinster;
    }

private:
    long index(double wert) const { return static_cast<long>(std::floor(wert / zelle_)); }

    void eintragen(Planpunkt a, Planpunkt b, double reichweite) {
        for (long ix = index(std::min(a.x, b.x) - reichweite);
             ix <= index(std::max(a.x, b.x) + reichweite); ++ix) {
            for (long iy = index(std::min(a.y, b.y) - reichweite);
                 iy <= index(std::max(a.y, b.y) + reichweite); ++iy) {
                zellen_[{ix, iy}].emplace_back(a, b);
            }
        }
    }

    double zelle_;
    std::map<std::pair<long, long>, std::vector<std::pair<Planpunkt, Planpunkt>>> zellen_;
};

inline bool allesEndlich(const std::vector<Flaeche>& flaechen) {
    for (const Flaeche& f : flaechen) {
        for (const Vieleck& v : f.teile) {
            for (const Planpunkt& p : v) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace rosette

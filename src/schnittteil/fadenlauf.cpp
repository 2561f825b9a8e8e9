#include "fadenlauf.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace rosette {

namespace {

// How far inside the sewing line the arrow keeps: with room to spare first, then close by.
constexpr double raender[] = {0.4, 0.15};
constexpr double abstandZuTexten = 0.1;
constexpr double kuerzesterPfeil = 1.0;
constexpr double anteilDerStrecke = 0.7; // of the free run the arrow takes, centred on it
constexpr double laengsterPfeil = 25.0;
constexpr int parallelen = 60;       // lines of the direction tried across the piece
constexpr double spitzenwinkel = 25; // degrees between shaft and a side of the head

using Intervall = std::pair<double, double>;

Blattpunkt punkt(Blattpunkt o, Blattpunkt d, double t) {
    return {o.x + t * d.x, o.y + t * d.y};
}

// Where the line o + t · d runs inside the closed polygon, as intervals of t.
std::vector<Intervall> innenIntervalle(Blattpunkt o, Blattpunkt d, const Polygon& p) {
    std::vector<double> t;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Blattpunkt a = p[i];
        const Blattpunkt w{p[(i + 1) % p.size()].x - a.x, p[(i + 1) % p.size()].y - a.y};
        const double nenner = kreuz(d, w);
        if (std::abs(nenner) < 1e-12) {
            continue;
        }
        const Blattpunkt ao{a.x - o.x, a.y - o.y};
        const double u = kreuz(ao, d) / nenner;
        if (u >= 0 && u < 1) {
            t.push_back(kreuz(ao, w) / nenner);
        }
    }
    std::sort(t.begin(), t.end());
    std::vector<Intervall> innen;
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
        innen.emplace_back(t[i], t[i + 1]);
    }
    return innen;
}

std::vector<Intervall> ohne(const std::vector<Intervall>& frei, const Intervall& weg) {
    std::vector<Intervall> rest;
    for (const auto& [a, b] : frei) {
        if (weg.second <= a || weg.first >= b) {
            rest.emplace_back(a, b);
            continue;
        }
        if (weg.first > a) {
            rest.emplace_back(a, weg.first);
        }
        if (weg.second < b) {
            rest.emplace_back(weg.second, b);
        }
    }
    return rest;
}

// The boxes of the texts, a little larger, as polygons in the template's frame.
std::vector<Polygon> hindernisse(const Beschriftung& b) {
    std::vector<Polygon> polygone;
    for (const Rechteck& k : b.frei().belegt()) {
        const double a = abstandZuTexten;
        const Rechteck g{k.links - a, k.oben - a, k.breite + 2 * a, k.hoehe + 2 * a};
        polygone.push_back({b.zurueck({g.links, g.oben}), b.zurueck({g.rechts(), g.oben}),
                            b.zurueck({g.rechts(), g.unten()}), b.zurueck({g.links, g.unten()})});
    }
    return polygone;
}

struct Strecke {
    Blattpunkt anfang;
    Blattpunkt ende;
    double laenge = 0;
};

// Where the line o + t · d runs inside the areas and clear of the obstacles.
std::vector<Intervall> freieIntervalle(Blattpunkt o, Blattpunkt d,
                                       const std::vector<Polygon>& flaechen,
                                       const std::vector<Polygon>& hindernisse) {
    std::vector<Intervall> frei;
    for (const Polygon& f : flaechen) {
        const auto innen = innenIntervalle(o, d, f);
        frei.insert(frei.end(), innen.begin(), innen.end());
    }
    for (const Polygon& h : hindernisse) {
        for (const Intervall& weg : innenIntervalle(o, d, h)) {
            frei = ohne(frei, weg);
        }
    }
    return frei;
}

// The longest free run of the direction through the areas, clear of the obstacles.
std::optional<Strecke> laengsteStrecke(const std::vector<Polygon>& flaechen,
                                       const std::vector<Polygon>& hindernisse, Blattpunkt d) {
    const Blattpunkt quer{-d.y, d.x};
    double von = INFINITY, bis = -INFINITY;
    for (const Polygon& f : flaechen) {
        for (const Blattpunkt& p : f) {
            von = std::min(von, p.x * quer.x + p.y * quer.y);
            bis = std::max(bis, p.x * quer.x + p.y * quer.y);
        }
    }
    std::optional<Strecke> beste;
    for (int k = 1; k < parallelen; ++k) {
        const Blattpunkt o = punkt({0, 0}, quer, von + k * (bis - von) / parallelen);
        for (const auto& [a, b] : freieIntervalle(o, d, flaechen, hindernisse)) {
            if (!beste || b - a > beste->laenge) {
                beste = Strecke{punkt(o, d, a), punkt(o, d, b), b - a};
            }
        }
    }
    return beste;
}

// A long arrow clear of the texts first; on a small piece a short one, over texts if need be.
std::optional<Strecke> pfeilstrecke(const Zuschnitt& z, const Beschriftung& b, Blattpunkt d) {
    const std::vector<Polygon> texte = hindernisse(b);
    for (const double mindestens : {kuerzesterPfeil, pfeilspitze}) {
        for (const bool mitTexten : {true, false}) {
            for (const double rand : raender) {
                const auto s = laengsteStrecke(versetzeNachInnen(z.naht, rand),
                                               mitTexten ? texte : std::vector<Polygon>{}, d);
                if (s && s->laenge >= mindestens) {
                    return s;
                }
            }
        }
    }
    return std::nullopt;
}

void spitze(Zuschnitt& z, Blattpunkt spitzenpunkt, Blattpunkt zurueck) {
    const Blattpunkt links = gedreht(zurueck, spitzenwinkel);
    const Blattpunkt rechts = gedreht(zurueck, -spitzenwinkel);
    zeichne(z.zeichnung, Blattebene::fadenlauf,
            blattlinie({punkt(spitzenpunkt, links, pfeilspitze), spitzenpunkt,
                        punkt(spitzenpunkt, rechts, pfeilspitze)},
                       Linienart::durchgezogen, breiteFadenlauf));
}

} // namespace

Blattpunkt fadenrichtung(const Polygon& naht, Fadenlauf art) {
    return einheit(naht[0], art == Fadenlauf::knickkante ? naht[3] : naht[1]);
}

void zeichneFadenlauf(Zuschnitt& z, const Beschriftung& b, Fadenlauf art) {
    zeichneFadenlauf(z, b, fadenrichtung(z.naht, art));
}

void zeichneFadenlauf(Zuschnitt& z, const Beschriftung& b, Blattpunkt d) {
    const auto s = pfeilstrecke(z, b, d);
    if (!s) {
        return;
    }
    const double laenge = s->laenge < kuerzesterPfeil
                              ? s->laenge
                              : std::min(laengsterPfeil, anteilDerStrecke * s->laenge);
    const Blattpunkt mitte{(s->anfang.x + s->ende.x) / 2, (s->anfang.y + s->ende.y) / 2};
    const Blattpunkt a = punkt(mitte, d, -laenge / 2);
    const Blattpunkt e = punkt(mitte, d, laenge / 2);
    zeichne(z.zeichnung, Blattebene::fadenlauf,
            blattlinie({a, e}, Linienart::durchgezogen, breiteFadenlauf));
    spitze(z, e, {-d.x, -d.y});
    spitze(z, a, d);
}

} // namespace rosette

#include "grundriss_flaechen.h"

#include "eingabe/kreiszahl.h"
#include "grundriss_kanten.h"
#include "streckennetz.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace rosette {

namespace {

// The drawing's own roundings (angles held in single precision) let lines that are meant to
// meet miss each other by up to a few millionths of the plan's radius. Points closer than a
// hundred-thousandth of it, a few thousandths of a pixel, are taken as one.
constexpr double netztoleranzJePlanradius = 1e-5;

// Cases A and B end an upper edge on the inner plan circle itself, which bulges beyond the
// drawn chords by up to their sagitta (0.06 % of the radius); such an end is carried on to
// the chords, but never further than this share of the radius.
constexpr double hoechsteVerlaengerungJeRadius = 0.01;

Planpunkt aufRadius(double winkel, double radius) {
    return {std::cos(winkel) * radius, std::sin(winkel) * radius};
}

// Inside the drawn circle: left of the chord that spans p's angle.
bool imKreisvieleck(double radius, Planpunkt p) {
    if (!(radius > 0)) {
        return false;
    }
    double grad = std::atan2(p.y, p.x) * kappa();
    if (grad < 0) {
        grad += 360;
    }
    const int ecke = std::clamp(static_cast<int>(grad / 4), 0, kreissehnen - 1);
    const Planpunkt a = aufRadius(kreiswinkel(ecke), radius);
    const Planpunkt b = aufRadius(kreiswinkel(ecke + 1), radius);
    return kreuz(b - a, p - a) > 0;
}

bool imRing(const Ringgrenzen& g, Planpunkt p) {
    return imKreisvieleck(g.aussen, p) && !imKreisvieleck(g.innen, p);
}

void kreisDazu(std::vector<Strecke>& netz, double radius) {
    for (int ecke = 1; ecke <= kreissehnen; ++ecke) {
        netz.push_back(
            {aufRadius(kreiswinkel(ecke - 1), radius), aufRadius(kreiswinkel(ecke), radius)});
    }
}

void segmentDazu(std::vector<Strecke>& netz, const GrundrissWerte& werte, int i, int j) {
    const Segmentkanten k = segmentkanten(werte, i, j);
    netz.push_back({k.p1, k.p2});
    netz.push_back({k.p1, k.q});
    if (!k.mitFusslinie) {
        return;
    }
    netz.push_back({k.p3, k.p4});
    const double r = werte.ring[i].radius;
    for (int s = 0; s < k.bogen.anzahl; ++s) {
        netz.push_back({aufRadius(k.bogen.sehne[s].von, r), aufRadius(k.bogen.sehne[s].bis, r)});
    }
}

bool reichtInRing(const Strecke& s, const Ringgrenzen& g) {
    const double weitester = std::max(std::hypot(s.von.x, s.von.y), std::hypot(s.bis.x, s.bis.y));
    return weitester > g.innen && abstandZurStrecke({0, 0}, s) < g.aussen;
}

// Whether every ring's outer plan circle lies beyond the one inside it. When the centre is
// far higher than the rim it need not: the faces of an inner ring then lean over an outer
// ring, which is hidden in part or whole, while the outer ring's lines are still drawn across
// the inner ring's faces and divide them.
bool steigend(const GrundrissWerte& werte) {
    for (int i = 1; i <= werte.ringe; ++i) {
        if (!(werte.ring[i].planradius > werte.ring[i - 1].planradius)) {
            return false;
        }
    }
    return true;
}

// Ring i's own lines; if the rings' circles do not grow outwards, also every other ring's
// lines and circles that reach into its region. (Where they grow, the other rings' lines
// reach in only by the short overshoot of a radial edge past its inner circle, which divides
// nothing.)
std::vector<Strecke> ringnetz(const GrundrissWerte& werte, int i, const Ringgrenzen& g) {
    std::vector<Strecke> netz;
    const bool nurEigene = steigend(werte);
    for (int k = 1; k <= werte.ringe; ++k) {
        if (k != i && nurEigene) {
            continue;
        }
        std::vector<Strecke> linien;
        for (int j = 1; j <= werte.ring[k].segmente; ++j) {
            segmentDazu(linien, werte, k, j);
        }
        std::copy_if(linien.begin(), linien.end(), std::back_inserter(netz),
                     [&](const Strecke& s) { return k == i || reichtInRing(s, g); });
        const double rho = werte.ring[k].planradius;
        if (k != i && rho > g.innen && rho < g.aussen) {
            kreisDazu(netz, rho);
        }
    }
    return netz;
}

bool beruehrtAndere(const std::vector<Strecke>& linien, std::size_t eigene, Planpunkt p,
                    double tol) {
    for (std::size_t s = 0; s < linien.size(); ++s) {
        if (s != eigene && abstandZurStrecke(p, linien[s]) <= tol) {
            return true;
        }
    }
    return false;
}

// Where the ray from p in direction d first meets the drawn circle of the given radius.
std::optional<Planpunkt> treffpunktMitKreis(Planpunkt p, Planpunkt d, double radius,
                                            double hoechstens) {
    std::optional<Planpunkt> bester;
    double bestesT = hoechstens;
    for (int ecke = 1; ecke <= kreissehnen; ++ecke) {
        const Planpunkt a = aufRadius(kreiswinkel(ecke - 1), radius);
        const Planpunkt e = aufRadius(kreiswinkel(ecke), radius) - a;
        const double nenner = kreuz(d, e);
        if (nenner == 0) {
            continue;
        }
        const Planpunkt w = a - p;
        const double t = kreuz(w, e) / nenner;
        const double u = kreuz(w, d) / nenner;
        if (t > 0 && t <= bestesT && u >= 0 && u <= 1) {
            bestesT = t;
            bester = Planpunkt{p.x + t * d.x, p.y + t * d.y};
        }
    }
    return bester;
}

void verlaengereEnde(std::vector<Strecke>& linien, std::size_t s, bool amEnde, double innen,
                     double tol) {
    Planpunkt& ende = amEnde ? linien[s].bis : linien[s].von;
    const Planpunkt anderes = amEnde ? linien[s].von : linien[s].bis;
    if (std::abs(std::hypot(ende.x, ende.y) - innen) > tol || imKreisvieleck(innen, ende) ||
        beruehrtAndere(linien, s, ende, tol)) {
        return;
    }
    const Planpunkt d = ende - anderes;
    const double laenge = std::hypot(d.x, d.y);
    if (!(laenge > 0)) {
        return;
    }
    if (const auto treffer = treffpunktMitKreis(ende, {d.x / laenge, d.y / laenge}, innen,
                                                hoechsteVerlaengerungJeRadius * innen)) {
        ende = *treffer;
    }
}

void verlaengereZumInnenkreis(std::vector<Strecke>& linien, double innen, double tol) {
    if (!(innen > 0)) {
        return;
    }
    for (std::size_t s = 0; s < linien.size(); ++s) {
        verlaengereEnde(linien, s, false, innen, tol);
        verlaengereEnde(linien, s, true, innen, tol);
    }
}

struct Region {
    Vieleck umriss;
    Planpunkt innen;
};

std::vector<Region> ringregionen(const GrundrissWerte& werte, int i, const Ringgrenzen& g) {
    const double tol = flaechentoleranz(werte);
    std::vector<Strecke> netz = ringnetz(werte, i, g);
    verlaengereZumInnenkreis(netz, g.innen, tol);
    kreisDazu(netz, g.aussen);
    if (g.innen > 0) {
        kreisDazu(netz, g.innen);
    }
    std::vector<Region> regionen;
    for (Vieleck& v : flaechenDesNetzes(netz, tol)) {
        const Planpunkt innen = innererPunkt(v);
        if (imRing(g, innen)) {
            regionen.push_back({std::move(v), innen});
        }
    }
    return regionen;
}

std::size_t platz(const Planort& ort) {
    return static_cast<std::size_t>(3 * (ort.segment - 1) + static_cast<int>(ort.art));
}

void ringflaechenDazu(std::vector<Flaeche>& flaechen, const GrundrissWerte& werte, int i) {
    const Ringgrenzen g = ringgrenzen(werte, i);
    if (!g.sichtbar()) {
        return;
    }
    const int n = werte.ring[i].segmente;
    std::vector<Flaeche> tabelle(static_cast<std::size_t>(3 * n));
    for (int j = 1; j <= n; ++j) {
        for (const Flaechenart art :
             {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund}) {
            tabelle[platz({i, j, art})] = {i, j, art, {}};
        }
    }
    for (Region& r : ringregionen(werte, i, g)) {
        tabelle[platz(sichtbareFlaeche(werte, i, r.innen))].teile.push_back(std::move(r.umriss));
    }
    std::copy_if(std::make_move_iterator(tabelle.begin()), std::make_move_iterator(tabelle.end()),
                 std::back_inserter(flaechen), [](const Flaeche& f) { return !f.teile.empty(); });
}

bool enthaeltTeil(const Flaeche& f, Planpunkt p) {
    return std::any_of(f.teile.begin(), f.teile.end(),
                       [&](const Vieleck& v) { return enthaelt(v, p); });
}

} // namespace

double flaechentoleranz(const GrundrissWerte& werte) {
    return netztoleranzJePlanradius * werte.planradiusGesamt;
}

Ringgrenzen ringgrenzen(const GrundrissWerte& werte, int i) {
    Ringgrenzen g;
    for (int k = 1; k < i; ++k) {
        g.innen = std::max(g.innen, werte.ring[k].planradius);
    }
    g.aussen = werte.ring[i].planradius;
    return g;
}

Vieleck kreisvieleck(double radius) {
    Vieleck v;
    for (int ecke = 0; ecke < kreissehnen; ++ecke) {
        v.push_back(aufRadius(kreiswinkel(ecke), radius));
    }
    return v;
}

std::vector<Flaeche> grundrissFlaechen(const GrundrissWerte& werte) {
    std::vector<Flaeche> flaechen;
    for (int i = 1; i <= werte.ringe; ++i) {
        ringflaechenDazu(flaechen, werte, i);
    }
    return flaechen;
}

std::optional<int> ringBei(const GrundrissWerte& werte, Planpunkt p) {
    for (int i = 1; i <= werte.ringe; ++i) {
        const Ringgrenzen g = ringgrenzen(werte, i);
        if (g.sichtbar() && imRing(g, p)) {
            return i;
        }
    }
    return std::nullopt;
}

const Flaeche* flaecheBei(const std::vector<Flaeche>& flaechen, const GrundrissWerte& werte,
                          Planpunkt p) {
    const std::optional<int> ring = ringBei(werte, p);
    if (!ring) {
        return nullptr;
    }
    const Planort ort = sichtbareFlaeche(werte, *ring, p);
    const auto kleiner = [](const Flaeche& f, const Planort& o) { return f.ort() < o; };
    const auto gefunden = std::lower_bound(flaechen.begin(), flaechen.end(), ort, kleiner);
    const bool vorhanden = gefunden != flaechen.end() && gefunden->ort() == ort;
    if (vorhanden && enthaeltTeil(*gefunden, p)) {
        return &*gefunden;
    }
    // On an edge, or where rule and outline part by a rounding: ask the ring's outlines.
    const auto anfang = std::lower_bound(flaechen.begin(), flaechen.end(),
                                         Planort{*ring, 0, Flaechenart::tangential}, kleiner);
    for (auto f = anfang; f != flaechen.end() && f->ring == *ring; ++f) {
        if (enthaeltTeil(*f, p)) {
            return &*f;
        }
    }
    return vorhanden ? &*gefunden : nullptr;
}

} // namespace rosette

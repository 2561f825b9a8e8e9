#include "anordnen.h"

#include "einheit.h"
#include "gierig.h"
#include "paarung.h"
#include "reihe.h"
#include "streifen.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace rosette {

namespace {

using namespace ganzzahlig;

enum class Reihenfolge { flaeche, hoehe, breite };

struct Strategie {
    Reihenfolge reihenfolge;
    bool reihen;
    bool paare;
};

// The runs tried, the shortest layout kept. Rows win where many copies lie across the strip,
// single copies where a piece is nearly half the strip wide and rows would leave the rest of
// the width empty; pairs where two copies head to tail fill a box better than one.
constexpr Strategie strategien[] = {
    {Reihenfolge::flaeche, true, false}, {Reihenfolge::hoehe, true, false},
    {Reihenfolge::flaeche, true, true},  {Reihenfolge::flaeche, false, false},
    {Reihenfolge::hoehe, false, false},  {Reihenfolge::breite, false, false},
    {Reihenfolge::flaeche, false, true}};

// Every piece prepared once for all runs: alone, and paired head to tail where that is allowed.
struct Vorrat {
    std::vector<Teilform> formen;
    std::vector<Einheit> einzeln;
    std::vector<std::optional<Einheit>> paare;
    std::vector<std::optional<Einheit>> reihen;
    std::vector<std::optional<Einheit>> restreihen; // the copies a row's width leaves over
};

void pruefe(const Anordnungsauftrag& a) {
    if (a.drehungen.empty() || !(a.breite > 0) || !(a.abstand >= 0)) {
        throw std::invalid_argument("layout needs a turn, a positive width and a gap of 0 or more");
    }
    for (const Teil& t : a.teile) {
        if (t.anzahl < 0 || t.umriss.size() < 3 || !(flaeche(t.umriss) > 0)) {
            throw std::invalid_argument("piece without area or with a negative count");
        }
        if (!t.lagen.empty()) {
            throw std::invalid_argument("a strip of fabric takes no outlines per turn");
        }
    }
}

// The first copies of the row, as many as its full rows leave over, if that is two or more;
// in the row's one turn, though its copies may take others within it.
std::optional<Einheit> restreihe(const std::optional<Einheit>& reihe, int anzahl,
                                 const std::vector<Teilform>& formen,
                                 const std::vector<double>& drehungen, NfpSpeicher& nfps) {
    if (!reihe) {
        return std::nullopt;
    }
    const std::size_t rest = static_cast<std::size_t>(anzahl) % reihe->mitglieder.size();
    if (rest < 2) {
        return std::nullopt;
    }
    std::vector<Mitglied> erste(reihe->mitglieder.begin(),
                                reihe->mitglieder.begin() + static_cast<std::ptrdiff_t>(rest));
    Einheit e = einheit(nfps.neueForm(), std::move(erste), formen, drehungen);
    const double drehung = reihe->lagen.front().drehung;
    const auto lage = std::find_if(e.lagen.begin(), e.lagen.end(),
                                   [&](const Einheitslage& l) { return l.drehung == drehung; });
    if (lage == e.lagen.end()) {
        return std::nullopt;
    }
    e.lagen = {*lage};
    return e;
}

bool passt(const Einheit& e, double breite) {
    return std::any_of(e.lagen.begin(), e.lagen.end(),
                       [&](const Einheitslage& l) { return spielraum(l, breite).has_value(); });
}

std::optional<ZuBreitesTeil> zuBreit(const Anordnungsauftrag& a, const Vorrat& v) {
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        if (a.teile[i].anzahl == 0 || passt(v.einzeln[i], a.breite)) {
            continue;
        }
        double schmalste = std::numeric_limits<double>::infinity();
        for (const Einheitslage& l : v.einzeln[i].lagen) {
            schmalste = std::min(schmalste, l.umriss.breite());
        }
        return ZuBreitesTeil{i, a.teile[i].name, schmalste, a.breite};
    }
    return std::nullopt;
}

Vorrat vorrat(const Anordnungsauftrag& a, NfpSpeicher& nfps) {
    Vorrat v;
    for (const Teil& t : a.teile) {
        v.formen.push_back(teilform(t.umriss, a.abstand));
    }
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        v.einzeln.push_back(einheit(nfps.neueForm(), {{i, 0, {0, 0}}}, v.formen, a.drehungen));
    }
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        const Einheit& e = v.einzeln[i];
        const bool lohnt = a.teile[i].anzahl >= 2;
        v.paare.push_back(lohnt ? paar(e, v.formen, a.drehungen, nfps) : std::nullopt);
        if (v.paare.back() && !passt(*v.paare.back(), a.breite)) {
            v.paare.back().reset();
        }
        v.reihen.push_back(lohnt ? reihe(e, v.formen, a.breite, nfps) : std::nullopt);
        v.restreihen.push_back(
            restreihe(v.reihen.back(), a.teile[i].anzahl, v.formen, a.drehungen, nfps));
    }
    return v;
}

// Sorted by the single piece, so that a piece's rows, its last short row and its single
// copies follow each other and nest.
double schluessel(std::size_t teil, const Vorrat& v, Reihenfolge r) {
    const Einheit* e = &v.einzeln[teil];
    const rosette::Kasten& k = e->lagen.front().umriss;
    switch (r) {
    case Reihenfolge::hoehe:
        return k.hoehe();
    case Reihenfolge::breite:
        return k.breite();
    case Reihenfolge::flaeche:
        break;
    }
    return e->flaeche;
}

// What is laid in one run: the full rows, then one of several ways to lay what they leave over,
// each tried from where the rows end.
struct Folge {
    std::vector<const Einheit*> reihen;
    std::vector<std::vector<const Einheit*>> schwaenze;
};

std::vector<std::size_t> teileGeordnet(const Anordnungsauftrag& a, const Vorrat& v, Reihenfolge r) {
    std::vector<std::size_t> teile(a.teile.size());
    std::iota(teile.begin(), teile.end(), std::size_t{0});
    std::stable_sort(teile.begin(), teile.end(), [&](std::size_t x, std::size_t y) {
        return schluessel(x, v, r) > schluessel(y, v, r);
    });
    return teile;
}

std::vector<const Einheit*> schwanz(const Vorrat& v, const std::vector<std::size_t>& teile,
                                    const std::vector<int>& rest, Strategie s, bool restreihen) {
    std::vector<const Einheit*> f;
    for (std::size_t k = 0; k < teile.size(); ++k) {
        const std::size_t i = teile[k];
        int n = rest[k];
        if (restreihen && v.restreihen[i] && n > 0) {
            f.push_back(&*v.restreihen[i]);
            n = 0;
        }
        if (s.paare && v.paare[i]) {
            f.insert(f.end(), static_cast<std::size_t>(n / 2), &*v.paare[i]);
            n %= 2;
        }
        f.insert(f.end(), static_cast<std::size_t>(n), &v.einzeln[i]);
    }
    return f;
}

std::vector<const Einheit*> sortiert(std::vector<const Einheit*> f,
                                     double (*wert)(const Einheit*)) {
    std::stable_sort(f.begin(), f.end(),
                     [&](const Einheit* x, const Einheit* y) { return wert(x) > wert(y); });
    return f;
}

double einheitsbreite(const Einheit* e) {
    return e->lagen.front().umriss.breite();
}

double einheitsflaeche(const Einheit* e) {
    return e->flaeche;
}

Folge folge(const Anordnungsauftrag& a, const Vorrat& v, Strategie s) {
    const std::vector<std::size_t> teile = teileGeordnet(a, v, s.reihenfolge);
    Folge f;
    std::vector<int> rest;
    for (std::size_t i : teile) {
        int n = a.teile[i].anzahl;
        if (s.reihen && v.reihen[i]) {
            const int breit = static_cast<int>(v.reihen[i]->mitglieder.size());
            f.reihen.insert(f.reihen.end(), static_cast<std::size_t>(n / breit), &*v.reihen[i]);
            n %= breit;
        }
        rest.push_back(n);
    }
    const std::vector<const Einheit*> mitRestreihen = schwanz(v, teile, rest, s, s.reihen);
    f.schwaenze = {mitRestreihen, sortiert(mitRestreihen, einheitsbreite),
                   sortiert(mitRestreihen, einheitsflaeche)};
    if (s.reihen) {
        f.schwaenze.push_back(schwanz(v, teile, rest, s, false));
    }
    return f;
}

std::size_t schritte(const Anordnungsauftrag& a, const Vorrat& v) {
    std::size_t n = 0;
    for (const Strategie& s : strategien) {
        const Folge f = folge(a, v, s);
        n += f.reihen.size();
        for (const auto& t : f.schwaenze) {
            n += t.size();
        }
    }
    return n;
}

// The shortest of the run's layouts; none if the caller stopped it.
std::optional<Anordnung> lauf(const Anordnungsauftrag& a, const Folge& f, NfpSpeicher& nfps,
                              Fortschritt& fortschritt) {
    Streifen reihen(a.breite, nfps);
    if (!legeGierig(f.reihen, reihen, fortschritt)) {
        return std::nullopt;
    }
    std::optional<Anordnung> beste;
    for (const std::vector<const Einheit*>& t : f.schwaenze) {
        Streifen streifen = reihen;
        const auto gelegt = legeGierig(t, streifen, fortschritt);
        if (!gelegt) {
            return std::nullopt;
        }
        Anordnung an = alsAnordnung(*gelegt, a.teile, a.breite);
        if (!beste || an.laenge < beste->laenge) {
            beste = std::move(an);
        }
    }
    return beste;
}

} // namespace

Anordnungsergebnis ordneAn(const Anordnungsauftrag& auftrag, const Steuerung& steuerung) {
    pruefe(auftrag);
    NfpSpeicher nfps;
    const Vorrat v = vorrat(auftrag, nfps);
    if (std::optional<ZuBreitesTeil> z = zuBreit(auftrag, v)) {
        return *z;
    }
    Fortschritt fortschritt(steuerung, schritte(auftrag, v));
    std::optional<Anordnung> beste;
    for (const Strategie& s : strategien) {
        std::optional<Anordnung> a = lauf(auftrag, folge(auftrag, v, s), nfps, fortschritt);
        if (!a) {
            return Abgebrochen{};
        }
        if (!beste || a->laenge < beste->laenge) {
            beste = std::move(a);
        }
    }
    return *beste;
}

} // namespace rosette

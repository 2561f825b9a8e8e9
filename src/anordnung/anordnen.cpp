#include "anordnen.h"

#include "einheit.h"
#include "gierig.h"
#include "paarung.h"
#include "parallel.h"
#include "regal.h"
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
    bool gekuerzt = false; // a pair or row left out as the work bound ran out
};

// The bound shared out: half for preparing the pieces, half for the runs of the strategies.
std::uint64_t haelfte(const Anordnungsauftrag& a) {
    return a.arbeitsgrenze ? *a.arbeitsgrenze / 2 : Arbeitsbudget::unbegrenzt;
}

std::uint64_t jeAufgabe(std::uint64_t gesamt, std::size_t aufgaben) {
    return gesamt == Arbeitsbudget::unbegrenzt ? gesamt
                                               : gesamt / std::max<std::size_t>(aufgaben, 1);
}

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

// A piece's pair, rows and short row, each piece on its own budget so that the pieces can be
// prepared side by side.
struct Vorbereitet {
    std::optional<Einheit> paar;
    std::optional<Einheit> reihe;
    std::optional<Einheit> restreihe;
    bool gekuerzt = false;
};

Vorbereitet vorbereitet(const Anordnungsauftrag& a, const Vorrat& v, std::size_t i,
                        NfpSpeicher& nfps, std::uint64_t grenze, std::uint64_t& getan,
                        Fortschritt& fortschritt) {
    Vorbereitet p;
    if (a.teile[i].anzahl < 2) {
        return p;
    }
    const Einheit& e = v.einzeln[i];
    Arbeitsbudget budget(grenze);
    budget.halt = [&fortschritt] { return fortschritt.abgebrochen(); };
    p.paar = paar(e, v.formen, a.drehungen, nfps, &budget);
    if (p.paar && !passt(*p.paar, a.breite)) {
        p.paar.reset();
    }
    p.reihe = reihe(e, v.formen, a.breite, nfps, budget, p.gekuerzt);
    p.restreihe = restreihe(p.reihe, a.teile[i].anzahl, v.formen, a.drehungen, nfps);
    getan = budget.getan();
    return p;
}

// The pieces prepared side by side, each on an equal share of the bound; those it cut short
// once more on what the others left over, finding what they computed before at no cost. The
// shares depend on the work alone, so that the same request is cut alike in any number of
// threads.
std::vector<Vorbereitet> vorbereitete(const Anordnungsauftrag& a, const Vorrat& v,
                                      NfpSpeicher& nfps, int faeden, Fortschritt& fortschritt) {
    const std::size_t n = a.teile.size();
    const std::uint64_t gesamt = haelfte(a);
    std::vector<Vorbereitet> teile(n);
    std::vector<std::uint64_t> getan(n, 0);
    parallel(n, faeden, [&](std::size_t i) {
        teile[i] = vorbereitet(a, v, i, nfps, jeAufgabe(gesamt, n), getan[i], fortschritt);
    });
    std::vector<std::size_t> nochmal;
    std::uint64_t verbraucht = 0;
    for (std::size_t i = 0; i < n; ++i) {
        verbraucht += getan[i];
        if (teile[i].gekuerzt) {
            nochmal.push_back(i);
        }
    }
    if (nochmal.empty() || gesamt == Arbeitsbudget::unbegrenzt || fortschritt.abgebrochen()) {
        return teile;
    }
    nfps.friere();
    const std::uint64_t rest = gesamt > verbraucht ? gesamt - verbraucht : 0;
    parallel(nochmal.size(), faeden, [&](std::size_t k) {
        const std::size_t i = nochmal[k];
        teile[i] =
            vorbereitet(a, v, i, nfps, jeAufgabe(rest, nochmal.size()), getan[i], fortschritt);
    });
    return teile;
}

Vorrat vorrat(const Anordnungsauftrag& a, NfpSpeicher& nfps, int faeden, Fortschritt& fortschritt) {
    Vorrat v;
    for (const Teil& t : a.teile) {
        v.formen.push_back(teilform(t.umriss, a.abstand));
    }
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        v.einzeln.push_back(einheit(nfps.neueForm(), {{i, 0, {0, 0}}}, v.formen, a.drehungen));
    }
    for (Vorbereitet& p : vorbereitete(a, v, nfps, faeden, fortschritt)) {
        v.paare.push_back(std::move(p.paar));
        v.reihen.push_back(std::move(p.reihe));
        v.restreihen.push_back(std::move(p.restreihe));
        v.gekuerzt = v.gekuerzt || p.gekuerzt;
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

// For each sequence the first equal to it: equal units in equal order, from equal rows, are laid
// alike to the last bit and cut short alike, so each is laid once. Strategies often meet so,
// where ordering by area and by height agree or a piece has no pair.
template <class T> std::vector<std::size_t> ersteGleiche(const std::vector<T>& folgen) {
    std::vector<std::size_t> erste(folgen.size());
    for (std::size_t i = 0; i < folgen.size(); ++i) {
        const auto gleich =
            std::find(folgen.begin(), folgen.begin() + static_cast<std::ptrdiff_t>(i), folgen[i]);
        erste[i] = static_cast<std::size_t>(gleich - folgen.begin());
    }
    return erste;
}

std::vector<std::size_t> eigene(const std::vector<std::size_t>& erste) {
    std::vector<std::size_t> e;
    for (std::size_t i = 0; i < erste.size(); ++i) {
        if (erste[i] == i) {
            e.push_back(i);
        }
    }
    return e;
}

// A strategy's full rows laid, what its tails start from; none where the caller stopped it.
struct Reihenlauf {
    Arbeitsbudget budget;
    std::optional<Streifen> streifen;
};

// One tail laid from where the rows end, in a copy of the rows' budget: none where the caller
// stopped it or the budget ran out before every piece lay.
struct Schwanzlauf {
    std::optional<Anordnung> anordnung;
    bool erschoepft = false;
};

void legeReihen(const Anordnungsauftrag& a, const Folge& f, NfpSpeicher& nfps,
                Fortschritt& fortschritt, Reihenlauf& r) {
    Streifen reihen(a.breite, nfps, &r.budget);
    if (legeGierig(f.reihen, reihen, fortschritt, &r.budget)) {
        r.streifen.emplace(std::move(reihen));
    }
}

Schwanzlauf legeSchwanz(const Anordnungsauftrag& a, const std::vector<const Einheit*>& schwanz,
                        const Reihenlauf& r, Fortschritt& fortschritt, std::uint64_t teiler) {
    if (!r.streifen) {
        return {std::nullopt, r.budget.erschoepft()};
    }
    Arbeitsbudget budget = r.budget;
    budget.nfpTeiler = teiler;
    Streifen streifen = r.streifen->mitBudget(&budget);
    const auto gelegt = legeGierig(schwanz, streifen, fortschritt, &budget);
    if (!gelegt) {
        return {std::nullopt, budget.erschoepft()};
    }
    return {alsAnordnung(*gelegt, a.teile, a.breite), false};
}

} // namespace

Anordnungsergebnis ordneAn(const Anordnungsauftrag& auftrag, const Steuerung& steuerung) {
    pruefe(auftrag);
    NfpSpeicher nfps;
    const int faeden = faedenFuer(steuerung);
    // Preparing the pieces counts no steps but may be stopped.
    Fortschritt fortschritt(steuerung, 1);
    const Vorrat v = vorrat(auftrag, nfps, faeden, fortschritt);
    if (fortschritt.abgebrochen()) {
        return Abgebrochen{};
    }
    if (std::optional<ZuBreitesTeil> z = zuBreit(auftrag, v)) {
        return *z;
    }
    nfps.friere();
    std::vector<Folge> folgen;
    for (const Strategie& s : strategien) {
        folgen.push_back(folge(auftrag, v, s));
    }
    std::vector<std::vector<const Einheit*>> reihenfolgen;
    std::size_t anzahlSchwaenze = 0;
    for (const Folge& f : folgen) {
        reihenfolgen.push_back(f.reihen);
        anzahlSchwaenze += f.schwaenze.size();
    }
    const std::vector<std::size_t> ersteReihen = ersteGleiche(reihenfolgen);
    const std::vector<std::size_t> eigeneReihen = eigene(ersteReihen);
    // Every tail of every strategy side by side: the runs of one strategy differ widely in
    // length, and the longest would keep the others waiting.
    std::vector<std::pair<std::size_t, std::size_t>> schwaenze;
    std::vector<std::pair<std::size_t, std::vector<const Einheit*>>> schwanzfolgen;
    for (std::size_t i = 0; i < folgen.size(); ++i) {
        for (std::size_t j = 0; j < folgen[i].schwaenze.size(); ++j) {
            schwaenze.push_back({i, j});
            schwanzfolgen.push_back({ersteReihen[i], folgen[i].schwaenze[j]});
        }
    }
    const std::vector<std::size_t> eigeneSchwaenze = eigene(ersteGleiche(schwanzfolgen));
    std::size_t schritte = 0;
    for (const std::size_t i : eigeneReihen) {
        schritte += folgen[i].reihen.size();
    }
    for (const std::size_t k : eigeneSchwaenze) {
        schritte += schwanzfolgen[k].second.size();
    }
    fortschritt.setzeSchritte(schritte);
    // Each tail's budget holds the rows it starts from.
    const std::uint64_t jeSchwanz = jeAufgabe(haelfte(auftrag), anzahlSchwaenze);
    std::vector<Reihenlauf> reihen;
    for (std::size_t i = 0; i < folgen.size(); ++i) {
        reihen.push_back({Arbeitsbudget(jeSchwanz), std::nullopt});
        reihen.back().budget.nfpTeiler = folgen.size();
    }
    parallel(eigeneReihen.size(), faeden, [&](std::size_t r) {
        const std::size_t i = eigeneReihen[r];
        legeReihen(auftrag, folgen[i], nfps, fortschritt, reihen[i]);
    });
    nfps.friere();
    std::vector<Schwanzlauf> ergebnisse(eigeneSchwaenze.size());
    parallel(eigeneSchwaenze.size(), faeden, [&](std::size_t e) {
        const auto [i, j] = schwaenze[eigeneSchwaenze[e]];
        ergebnisse[e] = legeSchwanz(auftrag, folgen[i].schwaenze[j], reihen[ersteReihen[i]],
                                    fortschritt, schwaenze.size());
    });
    std::optional<Anordnung> beste;
    bool gekuerzt = v.gekuerzt;
    for (Schwanzlauf& e : ergebnisse) {
        if (!e.anordnung && !e.erschoepft) {
            return Abgebrochen{};
        }
        gekuerzt = gekuerzt || e.erschoepft;
        if (e.anordnung && (!beste || e.anordnung->laenge < beste->laenge)) {
            beste = std::move(e.anordnung);
        }
    }
    if (!beste) {
        return legeInRegalen(auftrag);
    }
    beste->vereinfacht = gekuerzt;
    return *beste;
}

} // namespace rosette

#include "kachelplan.h"

#include "einheit.h"
#include "gierig.h"
#include "kachelgierig.h"
#include "parallel.h"
#include "streifen.h"
#include "ueberdeckung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace rosette {

namespace {

// Wider canvases than the narrowest one tried, in pages.
constexpr int weitereSpalten = 2;
// The coarse turns tried first are this many degrees apart or more.
constexpr double grobeSchrittweite = 15;
// How many of the best coarse ways are run again with every allowed turn; around room kept
// free none, where the coarse turns printed as few pages on the inputs measured.
constexpr std::size_t wiederholteWege = 3;
constexpr std::size_t wiederholteWegeUmFreiraum = 0;
// Offsets of the layout against the page grid tried per page step, across and down.
constexpr int versaetzeJeSchritt = 12;

struct Platzierte {
    std::vector<Umriss> umrisse;
    std::vector<Kasten> kaesten;
};

Platzierte platzierte(const Leinwandauftrag& a, const Anordnung& an, Ebenenpunkt um) {
    Platzierte p;
    for (Platzierung q : an.platzierungen) {
        q.verschiebung = {q.verschiebung.x + um.x, q.verschiebung.y + um.y};
        p.umrisse.push_back(platziert(umrissIn(a.teile[q.teil], q.drehung), q));
        p.kaesten.push_back(umgebenderKasten(p.umrisse.back()));
    }
    return p;
}

int erste(double von, double schritt) {
    return std::max(0, static_cast<int>(std::floor(von / schritt)) - 1);
}

std::vector<bool> belegt(const Platzierte& p, const Kachelmass& m, int spalten, int& reihen) {
    reihen = 0;
    for (const Kasten& k : p.kaesten) {
        reihen = std::max(reihen, static_cast<int>(std::ceil(k.unten / m.schrittY())));
    }
    std::vector<bool> b(static_cast<std::size_t>(reihen * spalten), false);
    for (std::size_t i = 0; i < p.umrisse.size(); ++i) {
        const Kasten& k = p.kaesten[i];
        for (int r = erste(k.oben, m.schrittY()); r < reihen && r * m.schrittY() < k.unten; ++r) {
            for (int s = erste(k.links, m.schrittX()); s < spalten && s * m.schrittX() < k.rechts;
                 ++s) {
                const std::size_t z = static_cast<std::size_t>(r * spalten + s);
                if (!b[z] && ueberdeckt(p.umrisse[i], k, kachelfeld(m, r, s))) {
                    b[z] = true;
                }
            }
        }
    }
    return b;
}

int anzahl(const std::vector<bool>& b) {
    return static_cast<int>(std::count(b.begin(), b.end(), true));
}

double leinwandbreite(const Kachelmass& m, int spalten) {
    return spalten * m.schrittX() + m.ueberlappung;
}

// The turns the piece may take.
std::vector<double> drehungenDes(const Leinwandauftrag& a, const Teil& t) {
    if (t.lagen.empty()) {
        return a.drehungen;
    }
    std::vector<double> d;
    for (const Teillage& l : t.lagen) {
        d.push_back(l.drehung);
    }
    return d;
}

// The narrowest canvas every piece fits in some turn.
int wenigsteSpalten(const Leinwandauftrag& a) {
    double breiteste = 0;
    for (const Teil& t : a.teile) {
        double schmalste = std::numeric_limits<double>::infinity();
        for (double d : drehungenDes(a, t)) {
            Umriss u;
            for (const Ebenenpunkt& p : umrissIn(t, d)) {
                u.push_back(gedreht(p, d));
            }
            schmalste = std::min(schmalste, umgebenderKasten(u).breite());
        }
        breiteste = std::max(breiteste, schmalste);
    }
    const double noetig = breiteste + 2 * a.rand - a.kachel.ueberlappung;
    return std::max(1, static_cast<int>(std::ceil(noetig / a.kachel.schrittX() - 1e-9)));
}

using namespace ganzzahlig;

enum class Reihenfolge { flaeche, hoehe, breite };
constexpr Reihenfolge reihenfolgen[] = {Reihenfolge::flaeche, Reihenfolge::hoehe,
                                        Reihenfolge::breite};

double schluessel(const Einheit& e, Reihenfolge r) {
    const Kasten& k = e.lagen.front().umriss;
    switch (r) {
    case Reihenfolge::hoehe:
        return std::max(k.hoehe(), k.breite());
    case Reihenfolge::breite:
        return std::min(k.hoehe(), k.breite());
    case Reihenfolge::flaeche:
        break;
    }
    return e.flaeche;
}

// Every copy of every piece, largest first by the order's measure.
std::vector<const Einheit*> folge(const Leinwandauftrag& a, const std::vector<Einheit>& einzeln,
                                  Reihenfolge r) {
    std::vector<const Einheit*> f;
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        f.insert(f.end(), static_cast<std::size_t>(std::max(0, a.teile[i].anzahl)), &einzeln[i]);
    }
    std::stable_sort(f.begin(), f.end(), [&](const Einheit* x, const Einheit* y) {
        return schluessel(*x, r) > schluessel(*y, r);
    });
    return f;
}

struct Kandidat {
    Kachelplan plan;
    int belegt = std::numeric_limits<int>::max();
    double laenge = 0;
};

// The plan of a layout on the strip (the canvas less its edge) moved by `um` on the canvas.
Kachelplan planVon(const Leinwandauftrag& a, Anordnung an, int spalten, Ebenenpunkt um) {
    for (Platzierung& p : an.platzierungen) {
        p.verschiebung = {p.verschiebung.x + um.x, p.verschiebung.y + um.y};
    }
    an.breite = leinwandbreite(a.kachel, spalten);
    an.laenge += um.y;
    int reihen = 0;
    std::vector<bool> b = belegt(platzierte(a, an, {0, 0}), a.kachel, spalten, reihen);
    return {std::move(an), a.kachel, spalten, reihen, std::move(b)};
}

void behalteBesseren(Kachelplan plan, Kandidat& beste) {
    const int n = plan.anzahlBelegt();
    if (n < beste.belegt || (n == beste.belegt && plan.anordnung.laenge < beste.laenge)) {
        const double laenge = plan.anordnung.laenge;
        beste = {std::move(plan), n, laenge};
    }
}

// A way that could not lay every piece has no plan to keep.
void behalteBesseren(Kandidat k, Kandidat& beste) {
    if (k.belegt != Kandidat{}.belegt) {
        behalteBesseren(std::move(k.plan), beste);
    }
}

// A layout made for the shortest strip, tried at several offsets against the page grid.
void pruefeVersaetze(const Leinwandauftrag& a, const Anordnung& an, int spalten, Kandidat& beste) {
    const Kachelmass& m = a.kachel;
    const double spielX = leinwandbreite(m, spalten) - 2 * a.rand - an.breite;
    for (int i = 0; i < versaetzeJeSchritt; ++i) {
        for (int j = 0; j < versaetzeJeSchritt; ++j) {
            const Ebenenpunkt um{a.rand + std::min(spielX, m.schrittX() * j / versaetzeJeSchritt),
                                 a.rand + m.schrittY() * i / versaetzeJeSchritt};
            behalteBesseren(planVon(a, an, spalten, um), beste);
        }
    }
}

// How a way lays the pieces: as short a strip as it goes, or each piece where it brings the
// fewest pages into print.
enum class Art { kurz, aufKacheln };

// How a plan is made: the canvas's width, the order of the pieces and how they are laid; the
// strip layouts are then moved against the page grid.
struct Weg {
    int spalten = 0;
    Reihenfolge reihenfolge = Reihenfolge::flaeche;
    Art art = Art::kurz;
};

// The layout moved to touch x = 0 and y = 0, its width the furthest x it reaches.
Anordnung angelegt(const Leinwandauftrag& a, Anordnung an) {
    Kasten k = umgebenderKasten(Umriss{});
    for (const Platzierung& p : an.platzierungen) {
        const Kasten q = umgebenderKasten(platziert(umrissIn(a.teile[p.teil], p.drehung), p));
        k = {std::min(k.links, q.links), std::min(k.oben, q.oben), std::max(k.rechts, q.rechts),
             std::max(k.unten, q.unten)};
    }
    for (Platzierung& p : an.platzierungen) {
        p.verschiebung = {p.verschiebung.x - k.links, p.verschiebung.y - k.oben};
    }
    an.breite = k.breite();
    an.laenge = k.hoehe();
    return an;
}

// The room pages keep free, as units the pieces are laid around; the strip starts `rand`
// inside the canvas's edge.
void sperreFreiraeume(const Leinwandauftrag& a, const std::vector<Einheit>& frei,
                      Streifen& streifen) {
    for (std::size_t i = 0; i < frei.size(); ++i) {
        const Seitenfreiraum& f = a.freiraeume[i];
        streifen.sperre(frei[i], 0,
                        {zuEinheiten(f.spalte * a.kachel.schrittX() - a.rand),
                         zuEinheiten(f.reihe * a.kachel.schrittY() - a.rand)});
    }
}

std::optional<std::vector<Streifen::Gelegt>> lege(const Leinwandauftrag& a, Weg w,
                                                  const std::vector<const Einheit*>& f,
                                                  const std::vector<Einheit>& frei,
                                                  Streifen& streifen, Fortschritt& fortschritt) {
    if (w.art == Art::aufKacheln) {
        sperreFreiraeume(a, frei, streifen);
        return legeAufKacheln(f,
                              {a.kachel.breite, a.kachel.hoehe, a.kachel.schrittX(),
                               a.kachel.schrittY(), a.rand, w.spalten},
                              streifen, fortschritt);
    }
    return legeGierig(f, streifen, fortschritt);
}

// The best plan the way makes from these units; none when the caller stops it.
std::optional<Kandidat> plan(const Leinwandauftrag& a, const std::vector<Einheit>& einheiten,
                             const std::vector<Einheit>& frei, Weg w, NfpSpeicher& nfps,
                             Fortschritt& fortschritt) {
    const double breite = leinwandbreite(a.kachel, w.spalten) - 2 * a.rand;
    const std::vector<const Einheit*> f = folge(a, einheiten, w.reihenfolge);
    Arbeitsbudget arbeit;
    Streifen streifen(breite, nfps, &arbeit);
    const auto gelegt = lege(a, w, f, frei, streifen, fortschritt);
    if (!gelegt) {
        return std::nullopt;
    }
    Kandidat k;
    if (gelegt->size() < f.size()) { // a piece that fits none of these turns
        return k;
    }
    const Anordnung an = alsAnordnung(*gelegt, a.teile, breite);
    if (w.art == Art::aufKacheln) {
        behalteBesseren(planVon(a, an, w.spalten, {a.rand, a.rand}), k);
    } else {
        pruefeVersaetze(a, angelegt(a, an), w.spalten, k);
    }
    return k;
}

// Every way tried with a coarse choice of turns, then the best few again with every allowed
// turn: most of a way's worth shows in the coarse run at a fraction of its time.
std::vector<Weg> wege(int von, bool nurAufKacheln) {
    std::vector<Weg> w;
    for (int spalten = von; spalten <= von + weitereSpalten; ++spalten) {
        for (Reihenfolge r : reihenfolgen) {
            for (Art art : {Art::kurz, Art::aufKacheln}) {
                if (art == Art::aufKacheln || !nurAufKacheln) {
                    w.push_back({spalten, r, art});
                }
            }
        }
    }
    return w;
}

// Every box kept free as a unit of its own.
std::vector<Einheit> freiraumeinheiten(const Leinwandauftrag& a, NfpSpeicher& nfps) {
    std::vector<Einheit> e;
    for (const Seitenfreiraum& f : a.freiraeume) {
        const Kasten& k = f.kasten;
        const Umriss u{
            {k.links, k.oben}, {k.rechts, k.oben}, {k.rechts, k.unten}, {k.links, k.unten}};
        e.push_back(einheitInLagen(nfps.neueForm(), a.teile.size(), {{0, teilform(u, 0)}}));
    }
    return e;
}

std::vector<double> grobeDrehungen(const std::vector<double>& drehungen) {
    std::vector<double> grob;
    double letzte = -std::numeric_limits<double>::infinity();
    for (double d : drehungen) {
        if (d - letzte >= grobeSchrittweite - 1e-9) {
            grob.push_back(d);
            letzte = d;
        }
    }
    return grob;
}

// The piece's own turns, each with the room it keeps clear then, the coarse ones or all.
std::vector<Lagenform> lagenformen(const Leinwandauftrag& a, const Teil& t, bool grob) {
    std::vector<double> drehungen;
    for (const Teillage& l : t.lagen) {
        drehungen.push_back(l.drehung);
    }
    std::sort(drehungen.begin(), drehungen.end());
    if (grob) {
        drehungen = grobeDrehungen(drehungen);
    }
    std::vector<Lagenform> formen;
    for (double d : drehungen) {
        formen.push_back({d, teilform(umrissIn(t, d), a.abstand)});
    }
    return formen;
}

// A piece is one form in the coarse and in the fine run, so that the fine run finds the
// no-fit polygons of the coarse turns made.
std::vector<Einheit> einheiten(const Leinwandauftrag& a, const std::vector<Teilform>& formen,
                               bool grob, const std::vector<int>& formnummern) {
    const std::vector<double> drehungen = grob ? grobeDrehungen(a.drehungen) : a.drehungen;
    std::vector<Einheit> e;
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        const Teil& t = a.teile[i];
        e.push_back(t.lagen.empty() ? einheit(formnummern[i], {{i, 0, {0, 0}}}, formen, drehungen)
                                    : einheitInLagen(formnummern[i], i, lagenformen(a, t, grob)));
    }
    return e;
}

} // namespace

bool Kachelplan::istBelegt(int reihe, int spalte) const {
    return belegt.at(static_cast<std::size_t>(reihe * spalten + spalte));
}

int Kachelplan::anzahlBelegt() const {
    return anzahl(belegt);
}

Kasten kachelfeld(const Kachelmass& m, int reihe, int spalte) {
    const double x = spalte * m.schrittX();
    const double y = reihe * m.schrittY();
    return {x, y, x + m.breite, y + m.hoehe};
}

std::vector<bool> belegteKacheln(const std::vector<Umriss>& umrisse, const Kachelmass& mass,
                                 int spalten, int& reihen) {
    Platzierte p{umrisse, {}};
    for (const Umriss& u : umrisse) {
        p.kaesten.push_back(umgebenderKasten(u));
    }
    return belegt(p, mass, spalten, reihen);
}

Kachelgedaechtnis::Kachelgedaechtnis() : nfps_(std::make_unique<NfpSpeicher>()) {}

Kachelgedaechtnis::~Kachelgedaechtnis() = default;

int Kachelgedaechtnis::form(std::size_t teil, bool eigeneLagen) {
    auto [it, neu] = formen_.try_emplace({teil, eigeneLagen}, 0);
    if (neu) {
        it->second = nfps_->neueForm();
    }
    return it->second;
}

Kachelergebnis ordneAufKachelnAn(const Leinwandauftrag& a, const Steuerung& steuerung,
                                 Kachelgedaechtnis* gedaechtnis) {
    if (!(a.kachel.schrittX() > 0 && a.kachel.schrittY() > 0 && a.rand >= 0) ||
        a.drehungen.empty()) {
        throw std::invalid_argument("pages must be larger than their overlap");
    }
    Kachelgedaechtnis eigenes;
    Kachelgedaechtnis& g = gedaechtnis ? *gedaechtnis : eigenes;
    NfpSpeicher& nfps = g.nfps();
    std::vector<Teilform> formen;
    std::size_t stuecke = 0;
    for (const Teil& t : a.teile) {
        formen.push_back(teilform(t.umriss, a.abstand));
        stuecke += static_cast<std::size_t>(std::max(0, t.anzahl));
    }
    std::vector<int> formnummern;
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        formnummern.push_back(g.form(i, !a.teile[i].lagen.empty()));
    }
    const std::vector<Einheit> grob = einheiten(a, formen, true, formnummern);
    const std::vector<Einheit> fein = einheiten(a, formen, false, formnummern);
    const std::vector<Einheit> freiraum = freiraumeinheiten(a, nfps);
    const std::vector<Weg> alle = wege(wenigsteSpalten(a), !freiraum.empty());
    const std::size_t wiederholt = freiraum.empty() ? wiederholteWege : wiederholteWegeUmFreiraum;
    Fortschritt fortschritt(steuerung, stuecke * (alle.size() + wiederholt));
    const int faeden = faedenFuer(steuerung);
    std::vector<std::optional<Kandidat>> grobe(alle.size());
    parallel(alle.size(), faeden, [&](std::size_t i) {
        grobe[i] = plan(a, grob, freiraum, alle[i], nfps, fortschritt);
    });
    std::vector<std::pair<Kandidat, Weg>> ergebnisse;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (!grobe[i]) {
            return Abgebrochen{};
        }
        ergebnisse.push_back({std::move(*grobe[i]), alle[i]});
    }
    std::stable_sort(ergebnisse.begin(), ergebnisse.end(), [](const auto& x, const auto& y) {
        return std::tie(x.first.belegt, x.first.laenge) < std::tie(y.first.belegt, y.first.laenge);
    });
    // The best few again, side by side.
    const std::size_t erste = std::min(wiederholt, ergebnisse.size());
    std::vector<std::optional<Kandidat>> feine(ergebnisse.size());
    parallel(erste, faeden, [&](std::size_t i) {
        feine[i] = plan(a, fein, freiraum, ergebnisse[i].second, nfps, fortschritt);
    });
    Kandidat beste;
    for (std::size_t i = 0; i < erste; ++i) {
        if (!feine[i]) {
            return Abgebrochen{};
        }
        behalteBesseren(std::move(*feine[i]), beste);
        behalteBesseren(std::move(ergebnisse[i].first), beste);
    }
    if (erste == 0 && !ergebnisse.empty()) {
        behalteBesseren(std::move(ergebnisse.front().first), beste);
    }
    // Beyond the best few only while none has laid every piece, which a coarse turn may miss.
    for (std::size_t i = erste; i < ergebnisse.size() && beste.belegt == Kandidat{}.belegt; ++i) {
        std::optional<Kandidat> k =
            plan(a, fein, freiraum, ergebnisse[i].second, nfps, fortschritt);
        if (!k) {
            return Abgebrochen{};
        }
        behalteBesseren(std::move(*k), beste);
    }
    return beste.plan;
}

} // namespace rosette

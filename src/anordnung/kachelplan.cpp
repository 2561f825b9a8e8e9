#include "kachelplan.h"

#include "einheit.h"
#include "gierig.h"
#include "kachelgierig.h"
#include "streifen.h"
#include "ueberdeckung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace rosette {

namespace {

// Wider canvases than the narrowest one tried, in pages.
constexpr int weitereSpalten = 3;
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
        p.umrisse.push_back(platziert(a.teile[q.teil].umriss, q));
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

// The narrowest canvas every piece fits in some turn.
int wenigsteSpalten(const Leinwandauftrag& a) {
    double breiteste = 0;
    for (const Teil& t : a.teile) {
        double schmalste = std::numeric_limits<double>::infinity();
        for (double d : a.drehungen) {
            Umriss u;
            for (const Ebenenpunkt& p : t.umriss) {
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

// A layout made for the shortest strip, tried at several offsets against the page grid.
void pruefeVersaetze(const Leinwandauftrag& a, const Anordnung& an, int spalten,
                     Kandidat& beste) {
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

// Both ways of laying the pieces on a canvas `spalten` pages wide, in every order; false when
// the caller stops.
bool pruefeSpalten(const Leinwandauftrag& a, const std::vector<Teilform>& formen,
                   const std::vector<Einheit>& einzeln, int spalten, NfpSpeicher& nfps,
                   Fortschritt& fortschritt, Kandidat& beste) {
    const double breite = leinwandbreite(a.kachel, spalten) - 2 * a.rand;
    const Raster raster{a.kachel.breite, a.kachel.hoehe, a.kachel.schrittX(),
                        a.kachel.schrittY(), a.rand,     spalten};
    for (Reihenfolge r : reihenfolgen) {
        const std::vector<const Einheit*> f = folge(a, einzeln, r);
        Streifen kurz(breite, nfps);
        const auto gelegt = legeGierig(f, kurz, fortschritt);
        Streifen kacheln(breite, nfps);
        const auto aufKacheln =
            gelegt ? legeAufKacheln(f, formen, raster, kacheln, fortschritt) : std::nullopt;
        if (!aufKacheln) {
            return false;
        }
        Anordnung an = alsAnordnung(*gelegt, a.teile, breite);
        an.breite = 0;
        for (const Platzierung& p : an.platzierungen) {
            an.breite = std::max(an.breite, umgebenderKasten(platziert(a.teile[p.teil].umriss, p)).rechts);
        }
        pruefeVersaetze(a, an, spalten, beste);
        behalteBesseren(planVon(a, alsAnordnung(*aufKacheln, a.teile, breite), spalten,
                                {a.rand, a.rand}),
                        beste);
    }
    return true;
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

Kachelergebnis ordneAufKachelnAn(const Leinwandauftrag& a, const Steuerung& steuerung) {
    if (!(a.kachel.schrittX() > 0 && a.kachel.schrittY() > 0 && a.rand >= 0)) {
        throw std::invalid_argument("pages must be larger than their overlap");
    }
    NfpSpeicher nfps;
    std::vector<Teilform> formen;
    std::vector<Einheit> einzeln;
    std::size_t stuecke = 0;
    for (std::size_t i = 0; i < a.teile.size(); ++i) {
        formen.push_back(teilform(a.teile[i].umriss, a.abstand));
        einzeln.push_back(einheit(nfps.neueForm(), {{i, 0, {0, 0}}}, formen, a.drehungen));
        stuecke += static_cast<std::size_t>(std::max(0, a.teile[i].anzahl));
    }
    Fortschritt fortschritt(steuerung,
                            2 * stuecke * std::size(reihenfolgen) * (weitereSpalten + 1));
    Kandidat beste;
    const int von = wenigsteSpalten(a);
    for (int spalten = von; spalten <= von + weitereSpalten; ++spalten) {
        if (!pruefeSpalten(a, formen, einzeln, spalten, nfps, fortschritt, beste)) {
            return Abgebrochen{};
        }
    }
    return beste.plan;
}

} // namespace rosette

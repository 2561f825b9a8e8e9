// The fabric layout over the corners of the input fields, at the narrowest, the usual and the
// widest fabric, with the grainline kept and turned freely, with no allowance and the usual:
// each case timed once on the clock (a benchmark, not a check), the slowest named, and how many
// took over 5 s and how many were laid simplified. Pin it to the cores of the machine class
// (taskset -c 0,1) to measure that class.
#include "stoffbedarf/bedarf.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace rosette;

struct Eckfall {
    Eingabedaten daten;
    double breite = 0;
    bool fadenlauf = true;
    double nahtzugabe = 0;
    double sekunden = 0;
    bool vereinfacht = false;
    bool abgelehnt = false;
};

std::vector<Eingabedaten> ecken() {
    std::vector<Eingabedaten> e;
    for (int i = 0; i < 64; ++i) {
        const auto b = [i](int bit, double unten, double oben) {
            return (i >> bit & 1) != 0 ? oben : unten;
        };
        e.push_back(
            {b(0, 15, 500), b(1, 3, 10), b(2, 1, 20), b(3, 3, 75), b(4, 15, 45), b(5, 15, 45)});
    }
    return e;
}

std::string text(const Eckfall& f) {
    const Eingabedaten& d = f.daten;
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "%g %g %g %g %g %g, %g cm, %s, Nahtzugabe %g", d.durchmesser,
                  d.anzahlRinge, d.hoeheMitte, d.hoeheRand, d.winkelTang, d.winkelRad, f.breite,
                  f.fadenlauf ? "im Fadenlauf" : "frei gedreht", f.nahtzugabe);
    return zeile;
}

} // namespace

int main() {
    std::vector<Eckfall> faelle;
    for (const Eingabedaten& d : ecken()) {
        for (const double breite : {20.0, 110.0, 300.0}) {
            for (const bool fadenlauf : {true, false}) {
                for (const double nahtzugabe : {0.0, 0.75}) {
                    faelle.push_back({d, breite, fadenlauf, nahtzugabe});
                }
            }
        }
    }
    for (Eckfall& f : faelle) {
        Bogenwahl bogen;
        bogen.nahtzugabe = f.nahtzugabe;
        const Stoffbedarfswahl wahl{f.breite, 0, f.fadenlauf, std::nullopt};
        const auto beginn = std::chrono::steady_clock::now();
        const Stofflagenergebnis e = legeStoffeAus(berechneRosette(f.daten), {}, {}, bogen, wahl);
        f.sekunden =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
        if (const auto* lagen = std::get_if<Stofflagen>(&e)) {
            f.vereinfacht = std::any_of(lagen->begin(), lagen->end(),
                                        [](const Stofflage& l) { return l.anordnung.vereinfacht; });
        } else {
            f.abgelehnt = true;
        }
        std::printf("%7.3f s%s%s  %s\n", f.sekunden, f.vereinfacht ? "  vereinfacht" : "",
                    f.abgelehnt ? "  abgelehnt" : "", text(f).c_str());
        std::fflush(stdout);
    }
    std::sort(faelle.begin(), faelle.end(),
              [](const Eckfall& a, const Eckfall& b) { return a.sekunden > b.sekunden; });
    const auto ueber = std::count_if(faelle.begin(), faelle.end(),
                                     [](const Eckfall& f) { return f.sekunden > 5; });
    const auto vereinfacht =
        std::count_if(faelle.begin(), faelle.end(), [](const Eckfall& f) { return f.vereinfacht; });
    std::printf("\n%zu Fälle, %td über 5 s, %td vereinfacht gelegt; die langsamsten:\n",
                faelle.size(), ueber, vereinfacht);
    for (std::size_t i = 0; i < std::min<std::size_t>(10, faelle.size()); ++i) {
        std::printf("%7.3f s%s  %s\n", faelle[i].sekunden,
                    faelle[i].vereinfacht ? "  vereinfacht" : "", text(faelle[i]).c_str());
    }
    return 0;
}

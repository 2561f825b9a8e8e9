#include "schablonen_zeichnung.h"

#include "formatiere_zahl.h"

namespace rosette {

namespace {

constexpr double eckeEinsX = 420; // window x of every template's corner 1
constexpr double eckeVierY = 80;  // window y of corner 4 of the outermost template
constexpr double startgroesse = 500;
constexpr double schritt = 10;
constexpr double rand = 1.05;
constexpr double bandLinks = 10;
constexpr double bandRechts = 700;

struct Fensterpunkt {
    double x = 0;
    float y = 0; // held in single precision, as the drawing always has
};

using Fensterecken = std::vector<std::array<Fensterpunkt, 6>>;

// From corner 4 down to the lower of corners 2 and 6.
double hoeheAussen(const Schablone& aussen) {
    if (aussen.ecke(6).y > aussen.ecke(2).y) {
        return aussen.ecke(4).y - aussen.ecke(2).y;
    }
    return aussen.ecke(4).y - aussen.ecke(6).y;
}

// Shrinks the size from 500 in steps of 10 until every corner's x lies in the band; only x is
// tested. At size 0 every corner sits at x = 420, so the search always ends.
Fensterecken skaliere(const std::vector<Schablone>& schablonen) {
    const Schablone& aussen = schablonen.back();
    const double hoehe = hoeheAussen(aussen);
    Fensterecken ecken(schablonen.size());
    for (double groesse = startgroesse;; groesse -= schritt) {
        const double sc = groesse / (rand * hoehe);
        bool passt = true;
        for (std::size_t i = 0; i < schablonen.size() && passt; ++i) {
            for (int k = 1; k <= 6 && passt; ++k) {
                const Punkt& p = schablonen[i].ecke(k);
                Fensterpunkt& f = ecken[i][static_cast<std::size_t>(k - 1)];
                f.x = eckeEinsX + sc * p.x;
                passt = f.x <= bandRechts && f.x >= bandLinks;
                f.y = static_cast<float>(eckeVierY + sc * (aussen.ecke(4).y - p.y));
            }
        }
        if (passt || groesse <= 0) {
            return ecken;
        }
    }
}

void umriss(Zeichenflaeche& flaeche, const std::array<Fensterpunkt, 6>& e) {
    const Farbe schwarz{};
    auto zu = [&](int k) {
        const Fensterpunkt& p = e[static_cast<std::size_t>(k - 1)];
        flaeche.linieZu(static_cast<float>(p.x), p.y, schwarz);
    };
    flaeche.setzePosition(static_cast<float>(e[0].x), e[0].y);
    for (int k : {2, 3, 4, 5, 6, 1, 4}) {
        zu(k);
    }
}

// The labels of corners 5 and 6 stand to the left of their point.
void beschriftung(Zeichenflaeche& flaeche, const Schablone& s,
                  const std::array<Fensterpunkt, 6>& e) {
    for (int k = 1; k <= 6; ++k) {
        const Fensterpunkt& f = e[static_cast<std::size_t>(k - 1)];
        const double x = k >= 5 ? f.x - 58 : f.x + 3;
        flaeche.setzePosition(static_cast<float>(x), static_cast<float>(f.y - 4.0));
        const Punkt& p = s.ecke(k);
        flaeche.druckeZeile("(" + formatiereZahl(p.x, "#0.0") + "; " + formatiereZahl(p.y, "#0.0") +
                            ")");
    }
}

} // namespace

void zeichneSchablonen(Zeichenflaeche& flaeche, const std::vector<Schablone>& schablonen) {
    if (schablonen.empty()) {
        return;
    }
    const Fensterecken ecken = skaliere(schablonen);
    flaeche.setzeLinienbreite(1);
    for (const auto& e : ecken) {
        umriss(flaeche, e);
    }
    for (std::size_t i = 0; i < schablonen.size(); ++i) {
        beschriftung(flaeche, schablonen[i], ecken[i]);
    }
}

} // namespace rosette

#include "ausgleich.h"

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <algorithm>
#include <optional>

namespace rosette {

namespace {

using Matrix = Eigen::SparseMatrix<double>;
using Vektor = Eigen::VectorXd;

// Damping of the first step, and the bounds it moves in: a step that fails with the damping
// at its largest has nowhere left to go.
constexpr double ersteDaempfung = 1e-4;
constexpr double kleinsteDaempfung = 1e-12;
constexpr double groessteDaempfung = 1e10;
// A bound on the time: the stretch left is large, so Gauss-Newton converges only linearly, and
// in the steepest rosettes it creeps along soft directions; after 200 steps the largest stretch
// moves by a few tenths of a per cent in a thousand more, the mean by less than 0.1.
constexpr int hoechstensSchritte = 200;
// Stop when a step moves no unknown by more than this share of the largest: far below what
// the model's files print (1e-5 cm of lengths up to 500 cm), and above the noise of the sums.
constexpr double ruhe = 1e-11;

struct Stand {
    Vektor x;
    Vektor r;
    Matrix j;
};

Stand auswerten(const Auswerter& auswerter, const Vektor& x) {
    Zeilen z;
    auswerter(std::vector<double>(x.data(), x.data() + x.size()), z);
    std::vector<Eigen::Triplet<double>> eintraege;
    eintraege.reserve(z.ableitungen.size());
    for (const Zeilen::Eintrag& e : z.ableitungen) {
        eintraege.emplace_back(e.zeile, e.spalte, e.wert);
    }
    Matrix j(static_cast<Eigen::Index>(z.werte.size()), x.size());
    j.setFromTriplets(eintraege.begin(), eintraege.end());
    const Vektor r =
        Eigen::Map<const Vektor>(z.werte.data(), static_cast<Eigen::Index>(z.werte.size()));
    return {x, r, j};
}

// One step: (J^T J + mu D) h = -g, g = J^T r, with D the mean of J^T J's diagonal times the
// identity (damping each unknown by its own diagonal, after Marquardt, took a thousand steps
// where this takes fifty for the steepest rosettes, whose folds must travel far from the
// start), and a floor under it for the directions no residual sees. With it the decrease the
// linear model promises, (h^T (mu D h - g)) / 2.
struct Schritt {
    Vektor h;
    double versprochen = 0;
};

std::optional<Schritt> schritt(const Stand& s, double daempfung) {
    Matrix a = s.j.transpose() * s.j;
    const Vektor g = s.j.transpose() * s.r;
    const double mittel = a.diagonal().mean();
    const Vektor d = Vektor::Constant(a.rows(), daempfung * mittel + mittel * kleinsteDaempfung);
    for (Eigen::Index k = 0; k < a.rows(); ++k) {
        a.coeffRef(k, k) += d[k];
    }
    Eigen::SimplicialLDLT<Matrix> zerlegung(a);
    if (zerlegung.info() != Eigen::Success) {
        return std::nullopt;
    }
    const Vektor h = zerlegung.solve(-g);
    if (zerlegung.info() != Eigen::Success || !h.allFinite()) {
        return std::nullopt;
    }
    return Schritt{h, 0.5 * h.dot(d.cwiseProduct(h) - g)};
}

} // namespace

// Damping after Nielsen: after a step that kept the ratio rho of the real to the promised
// decrease, mu shrinks by up to a third, the more the better the model held; after a failed
// one it grows, faster each time in a row.
Ausgleichsergebnis gleicheAus(const Auswerter& auswerter, std::vector<double> start) {
    Stand stand = auswerten(
        auswerter, Eigen::Map<const Vektor>(start.data(), static_cast<Eigen::Index>(start.size())));
    double daempfung = ersteDaempfung;
    double wachstum = 2;
    int schritte = 0;
    while (schritte < hoechstensSchritte && daempfung < groessteDaempfung) {
        ++schritte;
        const std::optional<Schritt> s = schritt(stand, daempfung);
        const auto scheitern = [&] {
            daempfung *= wachstum;
            wachstum *= 2;
        };
        if (!s) {
            scheitern();
            continue;
        }
        Stand neu = auswerten(auswerter, stand.x + s->h);
        const double gewinn = 0.5 * (stand.r.squaredNorm() - neu.r.squaredNorm());
        if (!neu.r.allFinite() || !(gewinn > 0) || !(s->versprochen > 0)) {
            scheitern();
            continue;
        }
        const double rho = gewinn / s->versprochen;
        const double groesste = std::max(stand.x.lpNorm<Eigen::Infinity>(), 1.0);
        const bool ruhig = s->h.lpNorm<Eigen::Infinity>() <= ruhe * groesste;
        stand = std::move(neu);
        const double t = 2 * rho - 1;
        daempfung = std::max(daempfung * std::max(1.0 / 3, 1 - t * t * t), kleinsteDaempfung);
        wachstum = 2;
        if (ruhig) {
            break;
        }
    }
    return {std::vector<double>(stand.x.data(), stand.x.data() + stand.x.size()), schritte,
            stand.r.squaredNorm()};
}

} // namespace rosette

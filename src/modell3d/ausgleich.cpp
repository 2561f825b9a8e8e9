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
// The rosette has soft directions (a ring turned against its neighbours costs little), along
// which the steps creep; the stretch has settled to its last printed digit long before this.
constexpr int hoechstensSchritte = 300;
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

// One step: (J^T J + lambda D) dx = -J^T r, with D the diagonal of J^T J, so that the damping
// does not depend on the units of the unknowns, and a floor under it for the directions no
// residual sees (the whole rosette turned about its axis).
std::optional<Vektor> schritt(const Stand& s, double daempfung) {
    Matrix a = s.j.transpose() * s.j;
    const double boden = std::max(a.diagonal().maxCoeff(), 1.0) * kleinsteDaempfung;
    for (Eigen::Index k = 0; k < a.rows(); ++k) {
        a.coeffRef(k, k) += daempfung * a.coeff(k, k) + boden;
    }
    Eigen::SimplicialLDLT<Matrix> zerlegung(a);
    if (zerlegung.info() != Eigen::Success) {
        return std::nullopt;
    }
    const Vektor dx = zerlegung.solve(-(s.j.transpose() * s.r));
    if (zerlegung.info() != Eigen::Success || !dx.allFinite()) {
        return std::nullopt;
    }
    return dx;
}

} // namespace

Ausgleichsergebnis gleicheAus(const Auswerter& auswerter, std::vector<double> start) {
    Stand stand = auswerten(
        auswerter, Eigen::Map<const Vektor>(start.data(), static_cast<Eigen::Index>(start.size())));
    double daempfung = ersteDaempfung;
    int schritte = 0;
    while (schritte < hoechstensSchritte && daempfung < groessteDaempfung) {
        ++schritte;
        const std::optional<Vektor> dx = schritt(stand, daempfung);
        if (!dx) {
            daempfung *= 8;
            continue;
        }
        Stand neu = auswerten(auswerter, stand.x + *dx);
        if (!neu.r.allFinite() || neu.r.squaredNorm() > stand.r.squaredNorm()) {
            daempfung *= 8;
            continue;
        }
        const double groesste = std::max(stand.x.lpNorm<Eigen::Infinity>(), 1.0);
        const bool ruhig = dx->lpNorm<Eigen::Infinity>() <= ruhe * groesste;
        stand = std::move(neu);
        daempfung = std::max(daempfung / 4, kleinsteDaempfung);
        if (ruhig) {
            break;
        }
    }
    return {std::vector<double>(stand.x.data(), stand.x.data() + stand.x.size()), schritte,
            stand.r.squaredNorm()};
}

} // namespace rosette

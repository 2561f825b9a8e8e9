#pragma once

#include <functional>
#include <vector>

namespace rosette {

// Values of a few functions of the unknowns with their gradients, row by row and sparse.
struct Zeilen {
    struct Eintrag {
        int zeile = 0;
        int spalte = 0;
        double wert = 0;
    };
    std::vector<double> werte;
    std::vector<Eintrag> ableitungen; // entries of the same place add up

    int neueZeile(double wert) {
        werte.push_back(wert);
        return static_cast<int>(werte.size()) - 1;
    }
    void ableitung(int zeile, int spalte, double wert) {
        ableitungen.push_back({zeile, spalte, wert});
    }
};

// The residuals of one guess, whose squares are to be least.
using Auswerter = std::function<void(const std::vector<double>& x, Zeilen& residuen)>;

struct Ausgleichsergebnis {
    std::vector<double> x;
    int schritte = 0;
    double quadratsumme = 0; // of the residuals at x
};

// Least squares by Gauss-Newton steps, damped in the way of Levenberg and Marquardt while a
// step does not lower the sum of squares. Suited to a start near the solution and to
// problems whose gradients are sparse.
Ausgleichsergebnis gleicheAus(const Auswerter& auswerter, std::vector<double> start);

} // namespace rosette

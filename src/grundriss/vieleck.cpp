#include "vieleck.h"

#include <algorithm>
#include <cstddef>

namespace rosette {

namespace {

// Where the line at height hoehe (along the axis quer) cuts the outline, sorted; the even-odd
// rule pairs them into the intervals inside. quer = true swaps x and y.
std::vector<double> schnitte(const Vieleck& v, double hoehe, bool quer) {
    std::vector<double> lage;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Planpunkt a = v[i];
        const Planpunkt b = v[(i + 1) % v.size()];
        const double ah = quer ? a.x : a.y;
        const double bh = quer ? b.x : b.y;
        if ((ah > hoehe) != (bh > hoehe)) {
            const double al = quer ? a.y : a.x;
            const double bl = quer ? b.y : b.x;
            lage.push_back(al + (hoehe - ah) * (bl - al) / (bh - ah));
        }
    }
    std::sort(lage.begin(), lage.end());
    return lage;
}

struct Kandidat {
    double breite = -1;
    Planpunkt mitte;
};

void pruefeLinie(const Vieleck& v, double hoehe, bool quer, Kandidat& bester) {
    const std::vector<double> lage = schnitte(v, hoehe, quer);
    for (std::size_t i = 0; i + 1 < lage.size(); i += 2) {
        const double breite = lage[i + 1] - lage[i];
        if (breite > bester.breite) {
            const double m = (lage[i] + lage[i + 1]) / 2;
            bester = {breite, quer ? Planpunkt{hoehe, m} : Planpunkt{m, hoehe}};
        }
    }
}

} // namespace

Planpunkt innererPunkt(const Vieleck& v) {
    if (v.empty()) {
        return {};
    }
    auto [minX, maxX] =
        std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; });
    auto [minY, maxY] =
        std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.y < b.y; });
    // Four lines each way, at the odd eighths of the bounding box.
    Kandidat bester{-1, v.front()};
    for (int achtel = 1; achtel < 8; achtel += 2) {
        const double t = achtel / 8.0;
        pruefeLinie(v, minY->y + t * (maxY->y - minY->y), false, bester);
        pruefeLinie(v, minX->x + t * (maxX->x - minX->x), true, bester);
    }
    return bester.mitte;
}

} // namespace rosette

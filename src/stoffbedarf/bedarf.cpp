/*
 * Turns the finished layouts into the figures of the fabric requirement. stoffbedarf makes one
 * line per layout and adds up the total in the same pass; kauflaenge and kaufschritt decide how
 * much has to be bought.
 */
#include "bedarf.h"

#include "sprache/katalog.h"

#include <cmath>

namespace rosette {

namespace {

// A layout's length is a sum of coordinates on a grid of 10^-4 cm in doubles; what lies a
// rounding past a step (this many steps) is no reason to buy a step more.
constexpr double laengenrundung = 1e-9;

// Percent of the plan's area left over: 69 of 100 used gives 31. An empty plan counts as no waste.
double verschnitt(double stueckflaeche, double planflaeche) {
    return planflaeche > 0 ? 100 * (1 - stueckflaeche / planflaeche) : 0;
}

std::optional<double> gemeinsameBreite(const std::vector<Stoffzeile>& zeilen) {
    for (const Stoffzeile& z : zeilen) {
        if (z.breite != zeilen.front().breite) {
            return std::nullopt;
        }
    }
    return zeilen.empty() ? std::nullopt : zeilen.front().breite;
}

} // namespace

double kaufschritt(Masseinheit einheit) {
    // An eighth of a yard is 11.43 cm.
    return einheit == Masseinheit::zoll ? zollProYard * zentimeterProZoll / 8 : 10.0;
}

double kauflaenge(double laenge, double einlaufzugabe, Masseinheit einheit) {
    const double mitEinlauf = laenge * (1 + einlaufzugabe / 100);
    const double schritt = kaufschritt(einheit);
    // With no shrinkage 53 cm is 5.3 steps, rounded up to 6, so 60 cm. Taking off the tolerance
    // first keeps 6.0000000001 steps at 6.
    return std::ceil(mitEinlauf / schritt - laengenrundung) * schritt;
}

Stoffbedarf stoffbedarf(const Stofflagen& lagen, double einlaufzugabe, Masseinheit einheit) {
    Stoffbedarf b;
    b.einlaufzugabe = einlaufzugabe;
    b.einheit = einheit;
    b.summe.name = ROSETTE_TEXT("kern/stoffbedarf", "Summe");
    double stuecke = 0;
    double plan = 0;
    for (const Stofflage& l : lagen) {
        const double laenge = l.anordnung.laenge;
        const double flaeche = (l.breite - 2 * webkante) * laenge;
        b.stoffe.push_back({l.name, l.breite, l.anzahl(), laenge,
                            kauflaenge(laenge, einlaufzugabe, einheit),
                            verschnitt(l.stueckflaeche(), flaeche), l.anordnung.vereinfacht});
        b.summe.teile += l.anzahl();
        b.summe.laenge += laenge;
        // Adds the rounded lengths, as each fabric is bought by itself: two of 53 cm make 120 cm,
        // not 110.
        b.summe.kaufen += b.stoffe.back().kaufen;
        stuecke += l.stueckflaeche();
        plan += flaeche;
    }
    // Taken from the summed areas; averaging the percentages would give a short layout the weight
    // of a long one.
    b.summe.verschnitt = verschnitt(stuecke, plan);
    b.summe.breite = gemeinsameBreite(b.stoffe);
    return b;
}

} // namespace rosette

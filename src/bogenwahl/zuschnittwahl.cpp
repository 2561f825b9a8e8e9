#include "zuschnittwahl.h"

#include <algorithm>
#include <cmath>

namespace rosette {

const char* fadenlaufname(Fadenlauf fadenlauf) {
    return fadenlauf == Fadenlauf::unterkante ? "unterkante" : "knickkante";
}

std::optional<Bogenfehler> pruefeNahtzugabe(double nahtzugabe) {
    if (nahtzugabe >= nahtzugabeMinimum && nahtzugabe <= nahtzugabeMaximum) {
        return std::nullopt;
    }
    return Bogenfehler{"Die Nahtzugabe muss zwischen 0 und 2 cm liegen."};
}

double nahtzugabeVorgabe(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? nahtzugabeStandardZoll : nahtzugabeStandard;
}

double nahtzugabeHoechstens(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? nahtzugabeMaximumZoll : nahtzugabeMaximum;
}

double nahtzugabeSchrittIn(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? nahtzugabeSchrittZoll : nahtzugabeSchritt;
}

double nahtzugabeFuerEinheit(double zentimeter, Masseinheit nach) {
    for (const Masseinheit von : masseinheiten) {
        if (von != nach && zentimeter == inZentimetern(nahtzugabeVorgabe(von), von)) {
            return inZentimetern(nahtzugabeVorgabe(nach), nach);
        }
    }
    const double schritt = nahtzugabeSchrittIn(nach);
    const double gerundet = std::round(inEinheit(zentimeter, nach) / schritt) * schritt;
    return inZentimetern(std::clamp(gerundet, nahtzugabeMinimum, nahtzugabeHoechstens(nach)), nach);
}

} // namespace rosette

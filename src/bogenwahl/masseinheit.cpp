#include "masseinheit.h"

#include "schablonen/zahltext.h"

#include <cmath>

namespace rosette {

namespace {

constexpr int sechzehntel = 16;
// A length counts as a whole number of parts within this many parts: what turning
// centimetres into inches and back leaves over.
constexpr double bruchgenauigkeit = 1e-6;

// "1/4", "3", "1 3/8": whole units and the reduced fraction of the parts left over.
std::string bruch(long teile, long teileJeEinheit) {
    const long ganz = teile / teileJeEinheit;
    long zaehler = teile % teileJeEinheit;
    long nenner = teileJeEinheit;
    while (zaehler != 0 && zaehler % 2 == 0) {
        zaehler /= 2;
        nenner /= 2;
    }
    std::string text = ganz > 0 || zaehler == 0 ? std::to_string(ganz) : "";
    if (zaehler != 0) {
        text += (text.empty() ? "" : " ") + std::to_string(zaehler) + "/" + std::to_string(nenner);
    }
    return text;
}

} // namespace

const char* einheitsname(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? "zoll" : "cm";
}

double inZentimetern(double wert, Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? wert * zentimeterProZoll : wert;
}

double inEinheit(double zentimeter, Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? zentimeter / zentimeterProZoll : zentimeter;
}

const char* einheitszeichen(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? " in" : " cm";
}

std::string laengentext(double zentimeter, Masseinheit einheit) {
    if (einheit == Masseinheit::zentimeter) {
        return massText(zentimeter, einheit, "0.0#");
    }
    const std::string bruchteil = bruchtext(zentimeter / zentimeterProZoll, sechzehntel);
    if (!bruchteil.empty()) {
        return bruchteil + einheitszeichen(einheit);
    }
    return massText(zentimeter, einheit, "0.0##");
}

std::string bruchtext(double wert, int nenner) {
    const double teile = wert * nenner;
    if (!(teile >= 0 && teile < 1e12) || std::abs(teile - std::round(teile)) >= bruchgenauigkeit) {
        return {};
    }
    return bruch(std::lround(teile), nenner);
}

std::string massText(double zentimeter, Masseinheit einheit, const char* maske) {
    return mitKomma(inEinheit(zentimeter, einheit), maske) + einheitszeichen(einheit);
}

std::string tabellenlaenge(double zentimeter, std::string_view maske, Masseinheit einheit) {
    if (einheit == Masseinheit::zentimeter) {
        return mitKomma(zentimeter, maske);
    }
    std::string feiner(maske);
    if (const auto punkt = feiner.find('.'); punkt != std::string::npos) {
        feiner.insert(punkt + 1, "0");
        if (feiner.front() == '#') {
            feiner.erase(0, 1);
        }
    }
    return mitKomma(inEinheit(zentimeter, einheit), feiner);
}

double schrittweiter(double wert, double schritt, int schritte) {
    const double teile = wert / schritt;
    const double naechster = std::round(teile);
    if (std::abs(teile - naechster) < bruchgenauigkeit) {
        return (naechster + schritte) * schritt;
    }
    const double angefangen = schritte > 0 ? std::floor(teile) : std::ceil(teile);
    return (angefangen + schritte) * schritt;
}

double pruefquadratSeite(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? 2 * zentimeterProZoll : 5.0;
}

} // namespace rosette

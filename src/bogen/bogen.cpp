#include "bogen.h"

#include "planview/grundriss.h"
#include "pruefquadrat.h"
#include "schablonenblaetter.h"
#include "seitenaufteilung.h"
#include "uebersicht.h"

#include <algorithm>

namespace rosette {

namespace {

constexpr double leinwandRand = 1.0;
constexpr double leinwandAbstand = 2.0;   // between two templates
constexpr double breitePruefzeile = 19.0; // room for the test square and its advice

std::vector<Zuschnitt> zuschnitte(const Rosette& rosette, double nahtzugabe) {
    std::vector<Zuschnitt> alle;
    for (const Schablone& s : rosette.schablonen) {
        alle.push_back(
            zuschnitt(s, rosette.teilung.segmente[static_cast<std::size_t>(s.ring)], nahtzugabe));
    }
    return alle;
}

} // namespace

Bogenergebnis erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen) {
    return erstelleBogen(rosette, optionen, grundrissZeichnung(rosette.grundriss));
}

Bogenergebnis erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen,
                            const Zeichnung& grundriss) {
    if (auto fehler = pruefeNahtzugabe(optionen.nahtzugabe)) {
        return *fehler;
    }
    if (auto fehler = pruefeSeite(optionen.seite)) {
        return *fehler;
    }
    std::vector<Blatt> blaetter =
        uebersichtsblaetter(rosette, optionen.nahtzugabe, optionen.seite, grundriss);
    for (const Zuschnitt& z : zuschnitte(rosette, optionen.nahtzugabe)) {
        for (Blatt& b : schablonenblaetter(z, optionen.seite)) {
            blaetter.push_back(std::move(b));
        }
    }
    return blaetter;
}

Leinwandergebnis erstelleLeinwand(const Rosette& rosette, double nahtzugabe) {
    if (auto fehler = pruefeNahtzugabe(nahtzugabe)) {
        return *fehler;
    }
    Zeichnung zeichnung = blattzeichnung();
    double x = leinwandRand;
    double unten = leinwandRand;
    for (const Zuschnitt& z : zuschnitte(rosette, nahtzugabe)) {
        const Rechteck umfang = umgebendesRechteck(z.schnitt);
        Zeichnung teil = z.zeichnung;
        verschiebe(teil, x - umfang.links, leinwandRand - umfang.oben);
        fuegeHinzu(zeichnung, teil);
        x += umfang.breite + leinwandAbstand;
        unten = std::max(unten, leinwandRand + umfang.hoehe);
    }
    const double quadratOben = unten + leinwandAbstand;
    fuegeHinzu(zeichnung, pruefquadrat({leinwandRand, quadratOben}));
    const double breite =
        std::max(x - leinwandAbstand, leinwandRand + breitePruefzeile) + leinwandRand;
    const double hoehe = quadratOben + pruefquadratSeite + leinwandRand;
    return Blatt{{breite, hoehe, {0, 0, breite, hoehe}}, std::move(zeichnung), {}};
}

} // namespace rosette

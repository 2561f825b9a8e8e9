#include "bogen.h"

#include "legende.h"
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

} // namespace

Zuschnittoptionen zuschnittoptionen(const Bogenoptionen& o) {
    return {o.nahtzugabe, o.fadenlauf};
}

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
    for (const Schablone& s : rosette.schablonen) {
        for (Blatt& b :
             schablonenblaetter(rosette, s.ring, zuschnittoptionen(optionen), optionen.seite)) {
            blaetter.push_back(std::move(b));
        }
    }
    return blaetter;
}

Leinwandergebnis erstelleLeinwand(const Rosette& rosette, const Zuschnittoptionen& optionen) {
    if (auto fehler = pruefeNahtzugabe(optionen.nahtzugabe)) {
        return *fehler;
    }
    Zeichnung zeichnung = blattzeichnung();
    double x = leinwandRand;
    double unten = leinwandRand;
    for (const Schablone& s : rosette.schablonen) {
        const Zuschnitt z = zuschnitt(rosette, s.ring, optionen);
        const Rechteck umfang = umgebendesRechteck(belegteFlaechen(z));
        Zeichnung teil = z.zeichnung;
        verschiebe(teil, x - umfang.links, leinwandRand - umfang.oben);
        fuegeHinzu(zeichnung, teil);
        x += umfang.breite + leinwandAbstand;
        unten = std::max(unten, leinwandRand + umfang.hoehe);
    }
    const double quadratOben = unten + leinwandAbstand;
    fuegeHinzu(zeichnung, pruefquadrat({leinwandRand, quadratOben}));
    fuegeHinzu(zeichnung, legende({leinwandRand + legendeLinks, quadratOben + legendeOben}));
    const double breite =
        std::max(x - leinwandAbstand, leinwandRand + breitePruefzeile) + leinwandRand;
    const double hoehe = quadratOben + pruefquadratSeite + leinwandRand;
    return Blatt{{breite, hoehe, {0, 0, breite, hoehe}}, std::move(zeichnung), {}};
}

} // namespace rosette

#include "bogen.h"

#include "pruefquadrat.h"
#include "schablonenblaetter.h"
#include "templates/nahtzeile.h"
#include "templates/schablone.h"
#include "uebersicht.h"

#include <algorithm>

namespace rosette {

namespace {

constexpr double leinwandRand = 1.0;
constexpr double leinwandAbstand = 2.0;   // between two templates
constexpr double breitePruefzeile = 19.0; // room for the test square and its advice

std::vector<Zuschnitt> zuschnitte(const Eingabedaten& daten, double nahtzugabe) {
    pruefeNahtzugabe(nahtzugabe);
    const Ringteilung teilung = ringteilung(daten);
    std::vector<Zuschnitt> alle;
    for (const Schablone& s : berechneSchablonen(daten, teilung)) {
        alle.push_back(
            zuschnitt(s, teilung.segmente[static_cast<std::size_t>(s.ring)], nahtzugabe));
    }
    return alle;
}

} // namespace

std::vector<Blatt> erstelleBogen(const Eingabedaten& daten, const Bogenoptionen& optionen) {
    pruefeNahtzugabe(optionen.nahtzugabe);
    const Ringteilung teilung = ringteilung(daten);
    std::vector<Blatt> blaetter = uebersichtsblaetter(
        daten, teilung, berechneNahtzeilen(daten, teilung), optionen.nahtzugabe, optionen.seite);
    for (const Zuschnitt& z : zuschnitte(daten, optionen.nahtzugabe)) {
        for (Blatt& b : schablonenblaetter(z, optionen.seite)) {
            blaetter.push_back(std::move(b));
        }
    }
    return blaetter;
}

Blatt erstelleLeinwand(const Eingabedaten& daten, double nahtzugabe) {
    Zeichnung zeichnung;
    double x = leinwandRand;
    double unten = leinwandRand;
    for (const Zuschnitt& z : zuschnitte(daten, nahtzugabe)) {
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
    return {{breite, hoehe, {0, 0, breite, hoehe}}, std::move(zeichnung), {}};
}

} // namespace rosette

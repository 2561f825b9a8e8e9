/*
 * Builds a sheet's drawing layer by layer. A drawing starts empty in centimetres, and zeichne puts
 * each element into the group that bears its layer's name, so two layers of one name would share a
 * group. The line and text helpers only return elements; these are part of a drawing once zeichne
 * has appended them.
 */
#include "blatt.h"

namespace rosette {

std::string_view ebenenname(Blattebene ebene) {
    switch (ebene) {
    case Blattebene::schnittlinie:
        return "Schnittlinie";
    case Blattebene::nahtlinie:
        return "Nahtlinie";
    case Blattebene::beschriftung:
        return "Beschriftung";
    case Blattebene::marken:
        return "Marken";
    case Blattebene::pruefquadrat:
        return "Pruefquadrat";
    case Blattebene::nahttabelle:
        return "Nahttabelle";
    case Blattebene::grundriss:
        return "Grundriss";
    case Blattebene::passmarken:
        return "Passmarken";
    case Blattebene::fadenlauf:
        return "Fadenlauf";
    case Blattebene::legende:
        return "Legende";
    case Blattebene::lineal:
        return "Lineal";
    // The one layer whose name differs from its enumerator.
    case Blattebene::karte:
        return "Blattplan";
    case Blattebene::naehanleitung:
        return "Naehanleitung";
    }
    return "";
}

Zeichnung blattzeichnung() {
    return {Einheit::zentimeter, {}};
}

Gruppe& ebene(Zeichnung& zeichnung, Blattebene e) {
    // The string_view argument picks the overload that takes a name, so this does not call itself.
    return ebene(zeichnung, ebenenname(e));
}

Linienzug blattlinie(std::vector<Blattpunkt> punkte, Linienart art, double breite,
                     bool geschlossen) {
    return {std::move(punkte), geschlossen, Strich{breite, art, Farbe{}, Linienende::flach},
            std::nullopt};
}

Text blatttext(Blattpunkt ort, std::string text, double groesse, bool fett, Anker anker,
               double zeilenversatz) {
    const Schriftrolle rolle = fett ? Schriftrolle::ueberschrift : Schriftrolle::beschriftung;
    return {ort, std::move(text), rolle, groesse, anker, zeilenversatz, Farbe{}};
}

void zeichne(Zeichnung& zeichnung, Blattebene e, Element element) {
    ebene(zeichnung, e).elemente.push_back(std::move(element));
}

} // namespace rosette

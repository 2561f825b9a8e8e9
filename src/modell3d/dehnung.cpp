/*
 * Measures how far a sewn face departs from its flat template and words such figures in German.
 * Each corner distance in space is divided by the same distance on the template, giving signed
 * shares that can then be reduced to one largest amount. The text functions measure nothing: they
 * format the shares and centimetres handed to them.
 */
#include "dehnung.h"

#include "schablonen/kommazahl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rosette {

namespace {

// Places among the four corners handed in, not template numbers; nummern() translates them. So {3,
// 0} means 4-1 on a tangential face but 6-1 on a radial one.
constexpr std::array<std::array<std::size_t, 2>, 6> paare{
    {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}}};

std::array<int, 4> nummern(Flaechenart art) {
    return art == Flaechenart::radial ? std::array<int, 4>{1, 4, 5, 6}
                                      : std::array<int, 4>{1, 2, 3, 4};
}

} // namespace

std::array<double, 6> kantendehnungen(const std::array<Punkt3d, 4>& ecken, const Schablone& s,
                                      Flaechenart art) {
    const std::array<int, 4> n = nummern(art);
    std::array<double, 6> d{};
    for (std::size_t k = 0; k < paare.size(); ++k) {
        const Punkt& a = s.ecke(n[paare[k][0]]);
        const Punkt& b = s.ecke(n[paare[k][1]]);
        const double soll = std::hypot(a.x - b.x, a.y - b.y);
        // 10 on the template and 10.5 in space give 0.05, 9.5 gives -0.05. The template's corners
        // must be distinct, as soll is the divisor.
        d[k] = laenge(ecken[paare[k][0]] - ecken[paare[k][1]]) / soll - 1;
    }
    return d;
}

double groessteDehnung(const std::array<double, 6>& dehnungen) {
    double g = 0;
    for (double d : dehnungen) {
        // Pushed-together fabric counts like stretched fabric: -0.06 outweighs 0.04.
        g = std::max(g, std::abs(d));
    }
    return g;
}

std::string prozenttext(double anteil) {
    return kommazahl(std::abs(anteil) * 100);
}

std::string fertigmasszeile(double durchmesser, double hoehe, bool zoll) {
    const double teiler = zoll ? 2.54 : 1.0;
    const char* einheit = zoll ? " in" : " cm";
    return "fertig: Durchmesser " + kommazahl(durchmesser / teiler) + einheit + ", H\xC3\xB6he " +
           kommazahl(hoehe / teiler) + einheit;
}

std::string dehnungszeile(const Dehnungsbilanz& bilanz) {
    const char* art = bilanz.ort.art == Flaechenart::radial ? "radiale" : "tangentiale";
    return "gr\xC3\xB6\xC3\x9Fte Dehnung " + prozenttext(bilanz.groesste) + " % (Ring " +
           std::to_string(bilanz.ort.ring) + ", " + art +
           " Fl\xC3\xA4"
           "che), im Mittel " +
           prozenttext(bilanz.mittel) + " %";
}

} // namespace rosette

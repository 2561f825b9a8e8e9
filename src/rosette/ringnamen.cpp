#include "ringnamen.h"

#include "eingabe/kreiszahl.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rosette {

namespace {

constexpr double randName = 1.5;     // pixels kept free around a name
constexpr double winkelschritt = 5;  // degrees between the places tried around a band
constexpr double abstandSchritt = 4; // pixels between the places tried outside the plan
constexpr double fuehrungsbreite = 0.6;
constexpr double vorzugswinkel = 270; // above the centre first, where the eye starts

Zeichenpunkt aufStrahl(Zeichenpunkt mitte, double grad, double radius) {
    const double w = grad * gradZuBogen();
    return {mitte.x + std::cos(w) * radius, mitte.y + std::sin(w) * radius};
}

bool innerhalb(const Rechteck& k, const Rechteck& q) {
    return k.links >= q.links && k.oben >= q.oben && k.rechts() <= q.rechts() &&
           k.unten() <= q.unten();
}

// The point of the rectangle nearest to p, where a leader from p ends.
Zeichenpunkt naechsterPunkt(const Rechteck& k, Zeichenpunkt p) {
    return {std::clamp(p.x, k.links, k.rechts()), std::clamp(p.y, k.oben, k.unten())};
}

Text an(const Text& vorlage, Zeichenpunkt ort) {
    Text t = vorlage;
    t.ort = ort;
    return t;
}

// The angles tried, nearest to the preferred one first.
std::vector<double> winkelfolge() {
    std::vector<double> w{vorzugswinkel};
    for (double d = winkelschritt; d <= 180; d += winkelschritt) {
        w.push_back(vorzugswinkel + d);
        if (d < 180) {
            w.push_back(vorzugswinkel - d);
        }
    }
    return w;
}

std::optional<Ringname> aufDemBand(Textplaetze& plaetze, const Ringband& band, const Text& name) {
    const double mitte = (band.innen + band.aussen) / 2;
    for (const double w : winkelfolge()) {
        const Text t = an(name, aufStrahl(band.mitte, w, mitte));
        const Rechteck k = vergroessert(geschaetzterTextkasten(t), randName);
        if (plaetze.frei(k)) {
            plaetze.belege(k);
            return Ringname{t, std::nullopt};
        }
    }
    return std::nullopt;
}

// Outside the plan: of the free places on rays from the centre, the one nearest to the band.
std::optional<Ringname> ausserhalb(Textplaetze& plaetze, const Ringband& band, const Text& name,
                                   const Rechteck& quadrat) {
    const double mitte = (band.innen + band.aussen) / 2;
    const double weitester = std::hypot(quadrat.breite, quadrat.hoehe);
    for (double radius = band.planrand + abstandSchritt; radius < weitester;
         radius += abstandSchritt) {
        for (const double w : winkelfolge()) {
            const Text t = an(name, aufStrahl(band.mitte, w, radius));
            const Rechteck k = vergroessert(geschaetzterTextkasten(t), randName);
            const Zeichenpunkt fuss = aufStrahl(band.mitte, w, mitte);
            const Zeichenpunkt ende = naechsterPunkt(k, fuss);
            if (!innerhalb(k, quadrat) || !plaetze.frei(k) || !plaetze.frei(fuss, ende)) {
                continue;
            }
            plaetze.belege(k);
            plaetze.belege(fuss, ende);
            Linienzug l{
                {fuss, ende},
                false,
                Strich{fuehrungsbreite, Linienart::durchgezogen, name.farbe, Linienende::flach},
                std::nullopt};
            return Ringname{t, l};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Ringname> setzeRingname(Textplaetze& plaetze, const Ringband& band, int ring,
                                      const Text& vorlage, const Rechteck& quadrat) {
    Text name = vorlage;
    name.text = "Ring " + std::to_string(ring);
    name.anker = Anker::mitte;
    if (auto r = aufDemBand(plaetze, band, name)) {
        return r;
    }
    return ausserhalb(plaetze, band, name, quadrat);
}

} // namespace rosette

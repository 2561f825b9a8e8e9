/*
 * Turns the pieces of a coloured design into one cutting layout per fabric. legeStoffeAus checks
 * the widths and the shrinkage allowance, groups the pieces with stueckeJeStoff, turns their
 * cutting lines to the grainline and hands them to ordneAn one fabric after another. Each fabric
 * gets a share of the work bound and of the progress according to its number of pieces. The first
 * refusal or cancellation ends the run, and the layouts made before it are dropped.
 */
#include "stofflage.h"

#include "anordnung/drehungen.h"
#include "schablonen/zahltext.h"
#include "schnittteil/fadenlauf.h"

#include <cmath>

namespace rosette {

namespace {

// Without the grainline a piece may lie in any of these turns. Steps of 15° laid no layout
// shorter than these (measured on D 60, 200 and 500) and took twice the time.
constexpr double freierDrehschritt = 30;
// Turns closer than this, in degrees, are the same.
constexpr double gleicheRichtung = 1e-9;

// At a turn of exactly 0 the points are copied untouched, so no rounding enters; fadenlaufdrehung
// returns an exact 0 for this test to catch.
Umriss umrissVon(const Polygon& schnitt, double drehung) {
    Umriss u;
    for (const Blattpunkt& p : schnitt) {
        u.push_back(drehung == 0 ? Ebenenpunkt{p.x, p.y} : gedreht(Ebenenpunkt{p.x, p.y}, drehung));
    }
    return u;
}

// Makes one Teil per Stueck in the same order, so that an index means the same piece in
// Stofflage::stuecke and Stofflage::teile. The outline is the first polygon of stueckschnitt,
// which must not come back empty.
std::vector<Teil> teileVon(const Rosette& r, const std::vector<Stueck>& stuecke,
                           const Bogenwahl& bogen) {
    std::vector<Teil> teile;
    for (const Stueck& s : stuecke) {
        const std::vector<Polygon> schnitt = stueckschnitt(r, s.ring, s.art, bogen.nahtzugabe);
        teile.push_back(
            {stueckname(s.ring, s.art),
             umrissVon(schnitt.front(), fadenlaufdrehung(r, s.ring, s.art, bogen.fadenlauf)),
             static_cast<int>(s.segmente.size())});
    }
    return teile;
}

std::string breitentext(double cm) {
    return mitKomma(cm, "0.#") + " cm";
}

Stoffbedarfsfehler zuBreit(const ZuBreitesTeil& z, const Stofflage& lage) {
    return {"„" + z.name + "“ passt in keiner erlaubten Drehung auf „" + lage.name +
            "“: das Teil ist mindestens " + breitentext(z.schmalsteBreite) +
            " breit, von der Stoffbreite " + breitentext(lage.breite) + " sind ohne die " +
            "Webkanten nur " + breitentext(z.nutzbareBreite) + " nutzbar."};
}

std::optional<Stoffbedarfsfehler> pruefeWahl(const Stoffbedarfswahl& wahl,
                                             const std::vector<Stoff>& stoffe) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(wahl.einlaufzugabe >= 0 && wahl.einlaufzugabe <= einlaufzugabeMaximum)) {
        return Stoffbedarfsfehler{"Die Einlaufzugabe muss zwischen 0 und 20 % liegen."};
    }
    if ((wahl.stoffbreite && !istStoffbreite(*wahl.stoffbreite)) ||
        (wahl.breiteOhneFarbe && !istStoffbreite(*wahl.breiteOhneFarbe))) {
        return Stoffbedarfsfehler{std::string("Die Stoffbreite muss ") + stoffbreitenbereich +
                                  " liegen."};
    }
    // The fabrics' own widths are checked even where wahl.stoffbreite overrides them or the design
    // uses none of that fabric.
    for (const Stoff& s : stoffe) {
        if (s.breite && !istStoffbreite(*s.breite)) {
            return Stoffbedarfsfehler{"Die Breite von „" + s.name + "“ muss " +
                                      stoffbreitenbereich + " liegen."};
        }
    }
    return std::nullopt;
}

// The share of the whole run one fabric's layout stands for: its pieces among all.
Steuerung teilsteuerung(const Steuerung& ganz, double vorher, double anteil) {
    Steuerung s;
    s.abbrechen = ganz.abbrechen;
    if (ganz.fortschritt) {
        // `ganz` is held by reference and must outlive the returned Steuerung. With vorher 0.5 and
        // anteil 0.25, a fabric's own 0.5 is reported as 0.625 of the run.
        s.fortschritt = [&ganz, vorher, anteil](double x) {
            ganz.fortschritt(vorher + anteil * x);
        };
    }
    return s;
}

// A fabric's share of the bound: its share of the pieces, and a little more, so that a fabric
// of few pieces among many is still nested.
std::uint64_t arbeitsgrenze(double anteil) {
    // A fabric with a quarter of the pieces gets 25,000,000 + 6,250,000 = 31,250,000; one with a
    // hundredth still gets 7,250,000.
    const double grenze = static_cast<double>(stoffarbeit);
    return static_cast<std::uint64_t>(grenze * anteil + grenze / 16);
}

int gesamtzahl(const std::vector<Stoffstuecke>& alle) {
    int n = 0;
    for (const Stoffstuecke& s : alle) {
        n += s.anzahl();
    }
    return n;
}

} // namespace

// The message in pruefeWahl spells out "20 %", so a changed maximum stops the build until that
// text is changed with it.
static_assert(einlaufzugabeMaximum == 20);

// Parts A and B take the turn of the ring's whole piece, so the cut between them does not change
// how they lie.
double fadenlaufdrehung(const Rosette& r, int ring, Stueckart stueck, Fadenlauf art) {
    return stueck == Stueckart::grund ? 0 : fadenlaufdrehung(r, ring, art);
}

double fadenlaufdrehung(const Rosette& r, int ring, Fadenlauf art) {
    const Blattpunkt d = fadenrichtung(stuecknaht(r, ring, Stueckart::ganz), art);
    const double winkel = std::atan2(d.y, d.x) * 180 / std::acos(-1.0);
    // Both ends of y count as along the strip, so the turn is taken modulo 180 and lifted into 0
    // up to 180: a direction of 30° gives 60, one of 120° gives -30 and so 150. Values within
    // gleicheRichtung of either end become exactly 0.
    double drehung = std::fmod(90 - winkel, 180.0);
    drehung = drehung < 0 ? drehung + 180 : drehung;
    // The fold runs exactly along y; its angle, come back through π, may miss 90° in the last bit.
    return drehung < gleicheRichtung || drehung > 180 - gleicheRichtung ? 0 : drehung;
}

std::vector<double> erlaubteDrehungen(const Stoffbedarfswahl& wahl) {
    return wahl.fadenlauf ? drehungenImFadenlauf() : drehungenInSchritten(freierDrehschritt);
}

int Stofflage::anzahl() const {
    int n = 0;
    for (const Teil& t : teile) {
        n += t.anzahl;
    }
    return n;
}

double Stofflage::stueckflaeche() const {
    double f = 0;
    for (const Teil& t : teile) {
        f += flaeche(t.umriss) * t.anzahl;
    }
    return f;
}

// 44 in become 111.76 cm, so the default differs slightly between the two units.
double vorgabebreite(Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? inZentimetern(stoffbreiteStandardZoll, einheit)
                                        : stoffbreiteStandard;
}

double stoffbreiteVon(const Stoffwahl& stoff, const std::vector<Stoff>& stoffe,
                      const Stoffbedarfswahl& wahl, Masseinheit einheit) {
    if (wahl.stoffbreite) {
        return *wahl.stoffbreite;
    }
    // An index outside the palette falls through to the width for uncoloured faces, just as
    // stoffname gives it the name ohneFarbe.
    if (stoff && *stoff >= 0 && static_cast<std::size_t>(*stoff) < stoffe.size()) {
        return stoffe[static_cast<std::size_t>(*stoff)].breite.value_or(vorgabebreite(einheit));
    }
    return wahl.breiteOhneFarbe.value_or(vorgabebreite(einheit));
}

Stofflagenergebnis legeStoffeAus(const Rosette& rosette, const std::vector<Stoff>& stoffe,
                                 const Faerbung& faerbung, const Bogenwahl& bogen,
                                 const Stoffbedarfswahl& wahl, const Steuerung& steuerung) {
    if (auto fehler = pruefeWahl(wahl, stoffe)) {
        return *fehler;
    }
    const std::vector<Stoffstuecke> alle = stueckeJeStoff(rosette, faerbung);
    // Held as a double so that the share below is not an integer division, and at least 1 so that
    // it can never divide by zero. Without pieces the loop does not run and the result is an empty
    // list.
    const double gesamt = std::max(gesamtzahl(alle), 1);
    Stofflagen lagen;
    double vorher = 0;
    for (const Stoffstuecke& s : alle) {
        Stofflage lage{s.stoff,
                       stoffname(s.stoff, stoffe),
                       stoffbreiteVon(s.stoff, stoffe, wahl, bogen.einheit),
                       s.stuecke,
                       teileVon(rosette, s.stuecke, bogen),
                       {},
                       wahl.fadenlauf};
        const double anteil = s.anzahl() / gesamt;
        const Anordnungsergebnis e =
            ordneAn({lage.teile, lage.breite - 2 * webkante, schnittabstand,
                     erlaubteDrehungen(wahl), arbeitsgrenze(anteil)},
                    teilsteuerung(steuerung, vorher, anteil));
        if (const auto* z = std::get_if<ZuBreitesTeil>(&e)) {
            return zuBreit(*z, lage);
        }
        if (std::holds_alternative<Abgebrochen>(e)) {
            return Abgebrochen{};
        }
        lage.anordnung = std::get<Anordnung>(e);
        lagen.push_back(std::move(lage));
        // Advanced only after the fabric is laid, so that the next one's progress starts where
        // this one's ended.
        vorher += anteil;
    }
    return lagen;
}

} // namespace rosette

// A fabric layout of a rosette's pieces on any width, with any allowance and either choice of
// turns, under a work bound the bytes choose (kept small, so that a run stays short): every
// copy must lie once, inside the strip, in an allowed turn, no two cutting lines closer than
// the gap, the length as far as they reach; in one thread and in two the same; a piece too
// wide refused only where it is wider than the strip in every allowed turn.
#include "anordnung/anordnen.h"
#include "anordnung/drehungen.h"
#include "rosette/rosette.h"
#include "schnittteil/zuschnittteile.h"
#include "verlange.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rosette::fuzz {

namespace {

// The layout's grid is 10^-4 cm; the check's grid is ten times finer, and a gap may be short
// of the minimum by the layout's rounding.
constexpr double einheiten = 1e5;
constexpr double rundung = 2e-4;
constexpr std::uint64_t hoechsteArbeit = 150'000;

struct Leser {
    const std::uint8_t* daten;
    std::size_t groesse;
    std::size_t stelle = 0;

    std::uint32_t wert() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) {
            w = w << 8 | (stelle < groesse ? daten[stelle++] : 0u);
        }
        return w;
    }
    // A value from `von` to `bis`, both reached.
    double zwischen(double von, double bis) { return von + (bis - von) * wert() / 4294967295.0; }
};

ClipperLib::Path pfad(const Umriss& u, const Platzierung& p) {
    ClipperLib::Path q;
    for (const Ebenenpunkt& e : platziert(u, p)) {
        q.emplace_back(std::llround(e.x * einheiten), std::llround(e.y * einheiten));
    }
    return q;
}

bool zuNah(const ClipperLib::Path& a, const ClipperLib::Path& b, double abstand) {
    ClipperLib::ClipperOffset o;
    o.AddPath(a, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths breiter;
    o.Execute(breiter, (abstand - rundung) * einheiten);
    ClipperLib::Clipper c;
    c.AddPaths(breiter, ClipperLib::ptSubject, true);
    c.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths schnitt;
    c.Execute(ClipperLib::ctIntersection, schnitt, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double flaeche = 0;
    for (const ClipperLib::Path& s : schnitt) {
        flaeche += std::abs(ClipperLib::Area(s));
    }
    return flaeche > 1e-6 * einheiten * einheiten;
}

void pruefeLage(const Anordnungsauftrag& a, const Anordnung& an) {
    std::size_t kopien = 0;
    for (const Teil& t : a.teile) {
        kopien += static_cast<std::size_t>(t.anzahl);
    }
    verlange(an.platzierungen.size() == kopien, "nicht jede Kopie genau einmal gelegt");
    std::vector<ClipperLib::Path> pfade;
    std::vector<Kasten> kaesten;
    double laenge = 0;
    for (std::size_t i = 0; i < an.platzierungen.size(); ++i) {
        const Platzierung& p = an.platzierungen[i];
        verlange(i == 0 || std::pair(an.platzierungen[i - 1].teil, an.platzierungen[i - 1].kopie) <
                               std::pair(p.teil, p.kopie),
                 "Kopien nicht nach Teil und Kopie geordnet");
        verlange(std::any_of(a.drehungen.begin(), a.drehungen.end(),
                             [&](double d) { return std::abs(d - p.drehung) < 1e-9; }),
                 "eine Drehung, die nicht erlaubt ist");
        const Umriss u = platziert(a.teile[p.teil].umriss, p);
        const Kasten k = umgebenderKasten(u);
        verlange(k.links >= -rundung && k.rechts <= a.breite + rundung && k.oben >= -rundung,
                 "ein Teil ausserhalb des Streifens");
        laenge = std::max(laenge, k.unten);
        pfade.push_back(pfad(a.teile[p.teil].umriss, p));
        kaesten.push_back(k);
    }
    verlange(std::abs(laenge - an.laenge) < rundung, "Länge nicht die des tiefsten Teils");
    for (std::size_t i = 0; i < pfade.size(); ++i) {
        for (std::size_t j = i + 1; j < pfade.size(); ++j) {
            const Kasten& x = kaesten[i];
            const Kasten& y = kaesten[j];
            const double g = a.abstand;
            if (x.rechts + g < y.links || y.rechts + g < x.links || x.unten + g < y.oben ||
                y.unten + g < x.oben) {
                continue;
            }
            verlange(!zuNah(pfade[i], pfade[j], a.abstand), "zwei Teile näher als der Abstand");
        }
    }
}

bool gleich(const Anordnung& x, const Anordnung& y) {
    return x.platzierungen == y.platzierungen && x.laenge == y.laenge &&
           x.vereinfacht == y.vereinfacht;
}

} // namespace

} // namespace rosette::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace rosette;
    using namespace rosette::fuzz;
    Leser l{daten, groesse};
    const Eingabedaten d{l.zwischen(15, 500), std::floor(l.zwischen(3, 10)),
                         l.zwischen(1, 20),   l.zwischen(3, 75),
                         l.zwischen(15, 45),  l.zwischen(15, 45)};
    const double nahtzugabe = l.zwischen(0, 2);
    const double breite = l.zwischen(18, 298);
    const bool frei = l.wert() % 2 == 1;
    Anordnungsauftrag a{zuschnittteile(berechneRosette(d), nahtzugabe, true), breite,
                        l.zwischen(0, 1), frei ? drehungenInSchritten(30) : drehungenImFadenlauf(),
                        l.wert() % (hoechsteArbeit + 1)};
    // Few copies of each piece keep a run short; the bound does the rest.
    const int hoechstens = 1 + static_cast<int>(l.wert() % 8);
    for (Teil& t : a.teile) {
        t.anzahl = std::min(t.anzahl, hoechstens);
    }
    Steuerung eins;
    eins.faeden = 1;
    Steuerung zwei;
    zwei.faeden = 2;
    const Anordnungsergebnis e = ordneAn(a, eins);
    if (const auto* z = std::get_if<ZuBreitesTeil>(&e)) {
        verlange(z->schmalsteBreite > a.breite, "abgelehnt, obwohl das Teil in den Streifen passt");
        return 0;
    }
    const auto* an = std::get_if<Anordnung>(&e);
    verlange(an != nullptr, "ohne Abbruch abgebrochen");
    pruefeLage(a, *an);
    const Anordnungsergebnis e2 = ordneAn(a, zwei);
    verlange(std::holds_alternative<Anordnung>(e2) && gleich(*an, std::get<Anordnung>(e2)),
             "in zwei Fäden anders gelegt als in einem");
    return 0;
}

// Sweeps the valid input space through the report and the template drawing: every coordinate
// and every printed number must be finite, and every line must end in CR LF.
#include "schablonen/bericht.h"
#include "schablonen/schablonen_zeichnung.h"
#include "zeichnung/aufzeichnung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

const double durchmesser[] = {15, 137.5, 500};
// Fractional counts matter here: 3.6 and 9.99 round up to a ring that does not exist, so mixing
// the rounded and the whole count would show.
const double ringe[] = {3, 3.5, 3.6, 4, 4.5, 5, 6, 7, 8, 9, 9.99, 10};
const double mitte[] = {1, 7.3, 20};
const double rand_[] = {3, 28, 75};
const double winkel[] = {15, 31.7, 45};

// Calls pruefe once for each combination, 2916 in all; a value added to one list multiplies the
// run.
template <typename F> void fuerJedeEingabe(F&& pruefe) {
    for (double d : durchmesser)
        for (double n : ringe)
            for (double hm : mitte)
                for (double ha : rand_)
                    for (double at : winkel)
                        for (double ar : winkel)
                            pruefe(Eingabedaten{d, n, hm, ha, at, ar});
}

std::string name(const Eingabedaten& e) {
    return "D " + std::to_string(e.durchmesser) + " N " + std::to_string(e.anzahlRinge) + " hM " +
           std::to_string(e.hoeheMitte) + " hA " + std::to_string(e.hoeheRand) + " at " +
           std::to_string(e.winkelTang) + " ar " + std::to_string(e.winkelRad);
}

// Texts are searched as well as coordinates, because a non-finite number is formatted as the word
// NaN or Inf and would otherwise pass as ordinary text.
bool endlich(const Zeichenoperation& op) {
    if (const auto* l = std::get_if<LinienOperation>(&op)) {
        return std::isfinite(l->x1) && std::isfinite(l->y1) && std::isfinite(l->x2) &&
               std::isfinite(l->y2);
    }
    const auto& t = std::get<TextOperation>(op);
    return std::isfinite(t.x) && std::isfinite(t.y) && t.text.find("NaN") == std::string::npos &&
           t.text.find("Inf") == std::string::npos;
}

// Each CR needs an LF after it and each LF a CR before it; the index tests come first so that
// neither end is read past. Empty text fails the final check.
bool nurCrLf(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r';
        const bool lf = text[i] == '\n';
        if ((cr && (i + 1 == text.size() || text[i + 1] != '\n')) ||
            (lf && (i == 0 || text[i - 1] != '\r'))) {
            return false;
        }
    }
    return text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
}

TEST(Durchlauf, EveryValidInputGivesFiniteReportsAndDrawings) {
    int eingaben = 0;
    fuerJedeEingabe([&](const Eingabedaten& e) {
        ++eingaben;
        const Ringteilung t = ringteilung(e);
        const std::vector<Schablone> s = berechneSchablonen(e, t);
        const std::string bericht = erstelleBericht(e, t, s, berechneNahtzeilen(e, t));
        const bool berichtGut = bericht.find("NaN") == std::string::npos &&
                                bericht.find("Inf") == std::string::npos && nurCrLf(bericht);
        EXPECT_TRUE(berichtGut) << name(e);

        Aufzeichnung a(13);
        zeichneSchablonen(a, s);
        // The fixed count per template catches a missing line or label, which the finiteness check
        // below cannot see.
        EXPECT_EQ(a.operationen().size(), 13 * s.size()) << name(e);
        for (const Zeichenoperation& op : a.operationen()) {
            if (!endlich(op)) {
                ADD_FAILURE() << name(e);
                // One failure per input is enough to identify it.
                break;
            }
        }
    });
    // Guards against a sweep that silently runs too few cases; the factors are the list lengths
    // and must change with them.
    EXPECT_EQ(eingaben, 3 * 12 * 3 * 3 * 3 * 3);
}

} // namespace
} // namespace rosette

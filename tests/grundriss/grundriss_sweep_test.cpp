/*
 * Draws the plan for 2675 inputs into a recording, reads the recorded lines back with the same
 * ring values, and demands finite coordinates, a complete reading and arcs of either no chords or
 * three. The first input that fails ends the test, and its trace names the values.
 */
#include "grundriss/grundriss.h"
#include "stuetze/grundriss_lesen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rosette {
namespace {

std::string beschreibe(const Eingabedaten& d) {
    std::ostringstream text;
    // Seventeen significant digits give a double back exactly; the default six would show
    // 41.934864066716955 as 41.9349, which is a different input.
    text.precision(17);
    text << "D " << d.durchmesser << ", N " << d.anzahlRinge << ", hM " << d.hoeheMitte << ", hA "
         << d.hoeheRand << ", at " << d.winkelTang << ", ar " << d.winkelRad;
    return text.str();
}

// Every field at both bounds and between, whole and fractional ring counts, and the inputs
// whose arcs once ran on or never ended.
std::vector<Eingabedaten> eingaberaum() {
    std::vector<Eingabedaten> alle{{15, 4.5, 2, 50, 35, 45},
                                   {60, 3, 5, 15, 35, 41.934864066716955}};
    for (const double d : {15.0, 100.0, 500.0}) {
        for (const double n : {3.0, 3.5, 4.0, 4.5, 5.0, 6.0, 7.0, 8.0, 9.0, 9.99, 10.0}) {
            for (const double hM : {1.0, 7.0, 20.0}) {
                for (const double hA : {3.0, 20.0, 75.0}) {
                    for (const double at : {15.0, 30.0, 45.0}) {
                        for (const double ar : {15.0, 30.0, 45.0}) {
                            alle.push_back({d, n, hM, hA, at, ar});
                        }
                    }
                }
            }
        }
    }
    return alle;
}

TEST(GrundrissSweep, EveryValidInputDrawsFiniteLinesAndWholeArcs) {
    for (const Eingabedaten& daten : eingaberaum()) {
        SCOPED_TRACE(beschreibe(daten));
        const GrundrissWerte werte = grundrissRingwerte(daten);
        Aufzeichnung aufzeichnung(16);
        zeichneGrundriss(aufzeichnung, werte);
        const Grundrisslesung lesung = liesGrundriss(aufzeichnung, werte);
        ASSERT_TRUE(alleEndlich(lesung.linien));
        ASSERT_TRUE(lesung.vollstaendig);
        // No chords is allowed because an arc whose length vanishes draws nothing; any count other
        // than 0 or 3 could mean a loop that ended on the angle instead of the count.
        for (const int sehnen : lesung.sehnenJeBogen) {
            ASSERT_TRUE(sehnen == 0 || sehnen == 3) << sehnen << " Sehnen";
        }
    }
}

} // namespace
} // namespace rosette

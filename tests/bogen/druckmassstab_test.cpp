/*
 * Checks the print scale correction from measurement to page. A measured square becomes one factor
 * across and one down, or an error with a message; the factors survive being written as text and
 * read back; and the page is divided by them before layout, so that the enlargement brings it back
 * to paper size.
 */
#include "bogen/druckmassstab.h"

#include "bogenwahl/seite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rosette {
namespace {

// The factor is the square's true side over its measured side: a printer that shrinks needs
// enlarging.
TEST(Druckmassstab, AusDemGemessenenPruefquadrat) {
    struct Fall {
        const char* name;
        double waagerecht, senkrecht;
        Masseinheit einheit;
        // The true side is 5 cm or 2 in depending on the unit, so 4.9 cm gives 5 / 4.9, about
        // 1.02.
        std::optional<Druckmassstab> soll; // none: refused
    };
    const Fall faelle[] = {
        {"genau", 5, 5, Masseinheit::zentimeter, Druckmassstab{1, 1}},
        {"zu klein und zu gross", 4.9, 5.1, Masseinheit::zentimeter,
         Druckmassstab{5 / 4.9, 5 / 5.1}},
        {"in Zoll", 1.96, 2.04, Masseinheit::zoll, Druckmassstab{2 / 1.96, 2 / 2.04}},
        {"Grenze 0,8", 6.25, 5, Masseinheit::zentimeter, Druckmassstab{0.8, 1}},
        {"Grenze 1,2", 5, 5 / 1.2, Masseinheit::zentimeter, Druckmassstab{1, 1.2}},
        {"halb so gross", 2.5, 5, Masseinheit::zentimeter, std::nullopt},
        {"Zentimeter statt Zoll", 5.08, 5.08, Masseinheit::zoll, std::nullopt},
        {"null", 0, 5, Masseinheit::zentimeter, std::nullopt},
        {"keine Zahl", NAN, 5, Masseinheit::zentimeter, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto e = massstabAusMessung(f.waagerecht, f.senkrecht, f.einheit);
        // Must be fatal: std::get below throws if the result holds the other alternative.
        ASSERT_EQ(std::holds_alternative<Druckmassstab>(e), f.soll.has_value());
        if (f.soll) {
            EXPECT_NEAR(std::get<Druckmassstab>(e).waagerecht, f.soll->waagerecht, 1e-12);
            EXPECT_NEAR(std::get<Druckmassstab>(e).senkrecht, f.soll->senkrecht, 1e-12);
        } else {
            // rfind from position 0 tests for a prefix. The literal is split because the f would
            // otherwise be read as another digit of the hex escape.
            EXPECT_EQ(std::get<Bogenfehler>(e).meldung.rfind("Das gemessene Pr\xC3\xBC"
                                                             "fquadrat",
                                                             0),
                      0u);
        }
    }
}

TEST(Druckmassstab, LesenUndSchreiben) {
    EXPECT_EQ(leseMassstab("1.02,0.99"), (Druckmassstab{1.02, 0.99}));
    // A single number stands for both directions.
    EXPECT_EQ(leseMassstab("1.05"), (Druckmassstab{1.05, 1.05}));
    EXPECT_EQ(leseMassstab(massstabText({1.0204, 0.98})), (Druckmassstab{1.0204, 0.98}));
    for (const char* falsch : {"", ",", "1.02,", "x", "1.02;0.99", "1.02,0.99,1", "inf"}) {
        EXPECT_FALSE(leseMassstab(falsch).has_value()) << falsch;
    }
    // A value here means refusal; both limits, 0.8 and 1.2, are themselves still allowed.
    EXPECT_FALSE(pruefeMassstab({1.2, 0.8}).has_value());
    EXPECT_TRUE(pruefeMassstab({1.21, 1}).has_value());
    EXPECT_TRUE(pruefeMassstab({1, 0.79}).has_value());
}

// Enlarged by the factors, the page the layout sees is the paper again, its printable area too.
TEST(Druckmassstab, DieSeiteVorDemMassstab) {
    const Seite a4 = seite(Papierformat::a4);
    const Druckmassstab m{1.05, 0.97};
    const Seite vor = seiteVorMassstab(a4, m);
    EXPECT_NEAR(vor.breite * m.waagerecht, a4.breite, 1e-12);
    EXPECT_NEAR(vor.hoehe * m.senkrecht, a4.hoehe, 1e-12);
    EXPECT_NEAR(vor.druckbereich.rechts() * m.waagerecht, a4.druckbereich.rechts(), 1e-12);
    EXPECT_NEAR(vor.druckbereich.unten() * m.senkrecht, a4.druckbereich.unten(), 1e-12);
    // Default factors must leave the page exactly equal, with no rounding tolerance.
    EXPECT_EQ(seiteVorMassstab(a4, {}), a4);
}

} // namespace
} // namespace rosette

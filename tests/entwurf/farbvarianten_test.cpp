#include "entwurf/farbvarianten.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

Faerbung ring1(int stoff) {
    Faerbung f;
    f[1][Flaechenart::tangential] = {stoff};
    return f;
}

std::vector<std::string> namen(const Entwurf& e) {
    std::vector<std::string> n;
    for (const Farbvariante& v : farbvarianten(e)) {
        n.push_back(v.name);
    }
    return n;
}

TEST(Farbvarianten, EinEntwurfOhneVariantenHatEine) {
    Entwurf e;
    e.faerbung = ring1(2);
    const auto alle = farbvarianten(e);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].name, "Farbvariante 1");
    EXPECT_EQ(alle[0].faerbung, ring1(2));
    EXPECT_EQ(neuerVariantenname(e), "Farbvariante 2");
    // Switching to itself and renaming it back keep the design as it was.
    EXPECT_EQ(mitVariante(e, 0), e);
    EXPECT_EQ(mitVariantenname(mitVariantenname(e, 0, "Herbst"), 0, "Farbvariante 1"), e);
}

// Add, switch, rename and remove: each colourway keeps its own colouring throughout.
TEST(Farbvarianten, JedeVarianteBehaeltIhreFaerbung) {
    Entwurf e;
    e.faerbung = ring1(0);
    e = mitNeuerVariante(e, "Herbst", ring1(1));
    e = mitNeuerVariante(e, "Winter", ring1(2));
    EXPECT_EQ(namen(e), (std::vector<std::string>{"Farbvariante 1", "Herbst", "Winter"}));
    EXPECT_EQ(e.variante, 2u);
    EXPECT_EQ(e.faerbung, ring1(2));
    const struct {
        std::size_t index;
        int stoff;
    } wechsel[] = {{0, 0}, {1, 1}, {2, 2}, {1, 1}, {0, 0}, {7, 0}};
    for (const auto& w : wechsel) {
        SCOPED_TRACE(w.index);
        e = mitVariante(e, w.index);
        EXPECT_EQ(e.faerbung, ring1(w.stoff));
        const auto alle = farbvarianten(e);
        for (std::size_t i = 0; i < alle.size(); ++i) {
            EXPECT_EQ(alle[i].faerbung, ring1(static_cast<int>(i)));
            EXPECT_EQ(alsVariante(e, i).faerbung, ring1(static_cast<int>(i)));
            EXPECT_TRUE(alsVariante(e, i).varianten.empty());
        }
    }
    // Where it was switched from does not matter: the same colourways are the same design.
    EXPECT_EQ(mitVariante(mitVariante(e, 2), 0), mitVariante(e, 0));

    e = mitVariantenname(e, 1, "Frühling");
    EXPECT_EQ(namen(e), (std::vector<std::string>{"Farbvariante 1", "Frühling", "Winter"}));
    // Removing the current one makes the one before it current.
    e = mitVariante(e, 1);
    e = ohneVariante(e, 1);
    EXPECT_EQ(namen(e), (std::vector<std::string>{"Farbvariante 1", "Winter"}));
    EXPECT_EQ(e.faerbung, ring1(0));
    // Removing one before the current one keeps the current one.
    e = mitVariante(e, 1);
    e = ohneVariante(e, 0);
    EXPECT_EQ(namen(e), (std::vector<std::string>{"Winter"}));
    EXPECT_EQ(e.faerbung, ring1(2));
    // The last one stays.
    EXPECT_EQ(ohneVariante(e, 0), e);
}

TEST(Farbvarianten, DiePruefungSiehtJedeVariante) {
    Entwurf e;
    e = mitNeuerVariante(e, "Zu weit", ring1(0));
    e = mitVariante(e, 0);
    EXPECT_EQ(pruefeEntwurf(e), std::nullopt);
    e.varianten[1].faerbung[9][Flaechenart::radial] = {0}; // the default rosette has 3 rings
    const auto fehler = pruefeEntwurf(e);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->rfind("Farbvariante „Zu weit“: ", 0), 0u) << *fehler;
}

} // namespace
} // namespace rosette

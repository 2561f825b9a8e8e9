/*
 * Checks pruefeEntwurf, which looks over a whole design and returns either nothing or a message
 * about one fault. mitFaerbung or a default Entwurf supplies the base, a test changes one part of
 * it, and the answer is compared word for word, so rewording a message breaks the table. The
 * default field texts give three rings, so a colouring that names a higher ring passes only when
 * eingaben[1] is raised with it.
 */
#include "entwurf/entwurf.h"

#include <gtest/gtest.h>

namespace rosette {
namespace {

constexpr auto tang = Flaechenart::tangential;
constexpr auto rad = Flaechenart::radial;

Entwurf mitFaerbung(Faerbung f) {
    Entwurf e;
    e.faerbung = std::move(f);
    return e;
}

TEST(Entwurf, EinNeuerEntwurfIstDerStartDesFensters) {
    const Entwurf e;
    EXPECT_EQ(e.eingaben, standardFeldtexte());
    EXPECT_EQ(e.stoffe, standardstoffe());
    EXPECT_TRUE(e.faerbung.empty());
    EXPECT_EQ(e.bogen, Bogenwahl{});
    EXPECT_EQ(pruefeEntwurf(e), std::nullopt);
}

TEST(Entwurf, PassendeEntwuerfeWerdenAngenommen) {
    EXPECT_EQ(pruefeEntwurf(mitFaerbung({{1, {{tang, {0}}, {rad, {1}}}},
                                         {2, {{tang, {2, 3}}, {rad, {std::nullopt}}}},
                                         {3, {{Flaechenart::grund, {11}}}}})),
              std::nullopt);
    // Ring n has 6 * n segments, so ring 3 takes up to 18 entries; a list of exactly that length
    // is still accepted.
    Stoffliste achtzehn(18, 5);
    EXPECT_EQ(pruefeEntwurf(mitFaerbung({{3, {{rad, achtzehn}}}})), std::nullopt);
    Entwurf zehn = mitFaerbung({{10, {{tang, Stoffliste(60, 0)}}}});
    // Ring 10 exists only once the ring field says so; with the default three rings this design
    // would be refused.
    zehn.eingaben[1] = "10";
    EXPECT_EQ(pruefeEntwurf(zehn), std::nullopt);
}

// The first thing wrong, named as the maker can find it in the file.
TEST(Entwurf, WasNichtZuDenEingabenPasstWirdBenannt) {
    auto feld = [](std::size_t i, const char* text) {
        Entwurf e;
        e.eingaben[i] = text;
        return e;
    };
    auto ohneStoffe = mitFaerbung({{1, {{tang, {0}}}}});
    ohneStoffe.stoffe.clear();
    auto halbeRinge = mitFaerbung({{4, {{tang, {0}}}}});
    // The field check accepts 3,5 with its decimal comma and three whole rings come of it, so the
    // complaint is about ring 4 and not about the field.
    halbeRinge.eingaben[1] = "3,5";
    auto zugabe = Entwurf{};
    zugabe.bogen.nahtzugabe = 2.5;
    auto schmal = Entwurf{};
    // Just under the lower limit of 20 cm. The message names the fabric, so index 3 shows up as
    // "Stoff 4".
    schmal.stoffe[3].breite = 19.99;
    auto breit = Entwurf{};
    breit.stoffe[0].breite = 300.01;
    const struct {
        const char* name;
        Entwurf entwurf;
        std::string meldung;
    } faelle[] = {
        {"Durchmesser", feld(0, "14"), "unzulässiger Wert für Durchmesser"},
        {"Ringe", feld(1, "11"), "unzulässige Anzahl Ringe"},
        {"Ringe keine Zahl", feld(1, "drei"), "unzulässige Anzahl Ringe"},
        {"Höhe am Rand ohne das Leerzeichen vorn", feld(3, "80"),
         "Unzulässiger Wert für Höhe am Aussenrand"},
        {"radialer Winkel", feld(5, "50"), "unzulässiger Wert für radialen Neigungswinkel"},
        {"Ring 4 bei drei Ringen", mitFaerbung({{4, {{tang, {0}}}}}),
         "die Färbung nennt Ring 4, die Eingaben ergeben aber die Ringe 1 bis 3"},
        {"Ring 4 bei 3,5 Ringen", halbeRinge,
         "die Färbung nennt Ring 4, die Eingaben ergeben aber die Ringe 1 bis 3"},
        {"Ring 0", mitFaerbung({{0, {{tang, {0}}}}}),
         "die Färbung nennt Ring 0, die Eingaben ergeben aber die Ringe 1 bis 3"},
        {"Liste zu lang", mitFaerbung({{1, {{rad, Stoffliste(7, 0)}}}}),
         "die Liste für Ring 1, radial hat 7 Einträge, der Ring aber nur 6 Segmente"},
        {"Stoff jenseits der Palette", mitFaerbung({{2, {{tang, {3, 12}}}}}),
         "die Liste für Ring 2, tangential nennt Stoff 12, die Palette hat aber nur die "
         "Stoffe 0 bis 11"},
        {"negativer Stoff", mitFaerbung({{2, {{tang, {-1}}}}}),
         "die Liste für Ring 2, tangential nennt Stoff -1, die Palette hat aber nur die "
         "Stoffe 0 bis 11"},
        {"leere Palette", ohneStoffe,
         "die Liste für Ring 1, tangential nennt Stoff 0, die Palette hat aber keine Stoffe"},
        {"Nahtzugabe", zugabe, "Die Nahtzugabe muss zwischen 0 und 2 cm liegen."},
        {"schmaler Stoff", schmal, "die Breite von „Stoff 4“ liegt nicht zwischen 20 und 300 cm"},
        {"breiter Stoff", breit, "die Breite von „Stoff 1“ liegt nicht zwischen 20 und 300 cm"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // An optional equals a string only when it holds that very string, so a design wrongly
        // accepted fails here too.
        EXPECT_EQ(pruefeEntwurf(fall.entwurf), fall.meldung);
    }
}

TEST(Entwurf, DieFelderKommenVorDerFaerbung) {
    // Two faults at once: ring 9 of three, and below a height of 0. Only the field is reported,
    // since the ring range is itself worked out from the fields.
    Entwurf e = mitFaerbung({{9, {{tang, {0}}}}});
    e.eingaben[2] = "0";
    EXPECT_EQ(pruefeEntwurf(e), "unzulässiger Wert für Höhe im Mittelpunkt");
}

} // namespace
} // namespace rosette

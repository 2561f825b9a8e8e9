/*
 * Checks that sorgeFuerOrdner creates a folder along with its missing parents, reports an existing
 * one as found, and refuses when a file stands in the way. The result is a variant, and meldung
 * and lage each pick out one alternative of it. Every path lies below the fixture's folder, so the
 * tests don't meet.
 */
#include "files/ordner.h"

#include "schreibordner.h"

namespace rosette::test {
namespace {

using Ordnertest = Schreibordner;

// A success gives an empty string, so comparing with an expected message also fails when no error
// came back.
std::string meldung(const Ordnerergebnis& e) {
    const auto* fehler = std::get_if<Schreibfehler>(&e);
    return fehler ? fehler->meldung : "";
}

std::optional<Ordnerlage> lage(const Ordnerergebnis& e) {
    const auto* l = std::get_if<Ordnerlage>(&e);
    return l ? std::optional(*l) : std::nullopt;
}

TEST_F(Ordnertest, MakesTheFolderAndTheMissingOnesAboveOnceThenFindsIt) {
    const fs::path rotor = ordner / "Dokumente" / "Rotor";
    EXPECT_EQ(lage(sorgeFuerOrdner(rotor)), Ordnerlage::angelegt);
    EXPECT_TRUE(fs::is_directory(rotor));
    EXPECT_EQ(lage(sorgeFuerOrdner(rotor)), Ordnerlage::vorhanden);
    // A trailing slash must not make the same folder count as new.
    EXPECT_EQ(lage(sorgeFuerOrdner(rotor.string() + "/")), Ordnerlage::vorhanden);
}

// Each refusal names the folder and why, in German; a file in the way is left as it was.
TEST_F(Ordnertest, AFileInTheWayIsToldAndKept) {
    legeAn(ordner / "Rotor", "eine Datei");
    struct Fall {
        fs::path pfad;
        const char* grund;
    };
    const Fall faelle[] = {
        {ordner / "Rotor", "Unter diesem Namen steht schon eine Datei"},
        {ordner / "Rotor" / "innen", "Ein Teil des Pfades ist kein Ordner"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(meldung(sorgeFuerOrdner(f.pfad)),
                  "Der Ordner „" + f.pfad.string() + "“ konnte nicht angelegt werden: " + f.grund +
                      ".");
    }
    EXPECT_EQ(lese(ordner / "Rotor"), "eine Datei");
}

} // namespace
} // namespace rosette::test

/*
 * Writes through Dateisystemschreiber into the real file system and checks both the returned error
 * and what is left on disk, then the German texts of fehlergrund. The fixture gives a test its own
 * folder, made fresh before and deleted after it; lese and eintraege look into that folder, so a
 * damaged target or a stray file beside it shows.
 */
#include "output/dateischreiber.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace rosette {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as two bytes. A file that cannot be opened yields an empty string.
std::string lese(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

struct Schreiben : ::testing::Test {
    fs::path ordner;
    void SetUp() override {
        ordner = fs::temp_directory_path() /
                 ("rosette-schreiber-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was cut off may have left a folder of this name.
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override {
        // The read-only test takes the write permission away; without it remove_all could not
        // delete the folder's entries.
        fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(ordner);
    }
    std::size_t eintraege() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), {}));
    }
};

TEST_F(Schreiben, ReplacesTheFileWholeAndLeavesNothingElse) {
    const std::string pfad = (ordner / "rotor.txt").string();
    Dateisystemschreiber schreiber;
    EXPECT_FALSE(schreiber.schreibe(pfad, "alt\r\n").has_value());
    EXPECT_FALSE(schreiber.schreibe(pfad, "neu\r\n").has_value());
    EXPECT_EQ(lese(pfad), "neu\r\n");
    EXPECT_EQ(eintraege(), 1u);
}

TEST_F(Schreiben, AFolderOfThatNameIsReportedAndKept) {
    const fs::path pfad = ordner / "rotor.txt";
    fs::create_directory(pfad);
    Dateisystemschreiber schreiber;
    const std::optional<Schreibfehler> fehler = schreiber.schreibe(pfad.string(), "x");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->meldung, "Die Datei „" + pfad.string() +
                                   "“ konnte nicht geschrieben werden: Unter diesem Namen "
                                   "steht ein Ordner.");
    EXPECT_TRUE(fs::is_directory(pfad));
    EXPECT_EQ(eintraege(), 1u);
}

// As root a folder without write permission is still writable; /sys refuses even root.
TEST_F(Schreiben, AReadOnlyFolderIsReportedAndAnEarlierFileSurvives) {
    fs::path nurLesen = ordner;
    const std::string alt = "alt\r\n";
    std::ofstream(ordner / "rotor.txt", std::ios::binary) << alt;
    if (::geteuid() == 0) {
        nurLesen = "/sys";
    } else {
        // Reading and entering stay allowed, so lese still reaches the file at the end; only
        // creating, renaming or deleting entries is refused.
        fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
    }
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe((nurLesen / "rotor.txt").string(), "neu");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->meldung.find("Keine Berechtigung"), std::string::npos) << fehler->meldung;
    EXPECT_EQ(lese(ordner / "rotor.txt"), alt);
}

TEST(Fehlergrund, NamesCommonReasonsInGerman) {
    EXPECT_EQ(fehlergrund(ENOSPC), "Kein Speicherplatz mehr auf dem Datenträger");
    EXPECT_EQ(fehlergrund(ENOENT), "Der Ordner existiert nicht");
    EXPECT_EQ(fehlergrund(EFBIG), "Die Datei wird zu groß");
    // A number without a text of its own falls back to the number itself.
    EXPECT_EQ(fehlergrund(12345), "Systemfehler Nr. 12345");
}

} // namespace
} // namespace rosette

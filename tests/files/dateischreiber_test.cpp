#include "files/dateischreiber.h"

#include "schreibordner.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace rosette::test {
namespace {

constexpr uid_t niemand = 65534; // the user "nobody" and the group "nogroup"

using Schreiben = Schreibordner;

TEST_F(Schreiben, ReplacesTheFileWholeAndLeavesNothingElse) {
    const std::string pfad = (ordner / "rotor.txt").string();
    Dateisystemschreiber schreiber;
    EXPECT_FALSE(schreiber.schreibe(pfad, "alt\r\n").has_value());
    EXPECT_FALSE(schreiber.schreibe(pfad, "neu\r\n").has_value());
    EXPECT_EQ(lese(pfad), "neu\r\n");
    EXPECT_EQ(eintraege().size(), 1u);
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
    EXPECT_EQ(eintraege().size(), 1u);
}

// As root a folder without write permission is still writable; /sys refuses even root.
TEST_F(Schreiben, AReadOnlyFolderIsReportedAndAnEarlierFileSurvives) {
    fs::path nurLesen = ordner;
    const std::string alt = "alt\r\n";
    legeAn(ordner / "rotor.txt", alt);
    if (::geteuid() == 0) {
        nurLesen = "/sys";
    } else {
        fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
    }
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe((nurLesen / "rotor.txt").string(), "neu");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->meldung.find("Keine Berechtigung"), std::string::npos) << fehler->meldung;
    EXPECT_EQ(lese(ordner / "rotor.txt"), alt);
}

// Names another program, or an earlier version of this one, may have left where the writer
// looks for a temporary name. The writer must write all the same and never remove them.
TEST_F(Schreiben, FremdeDateienUnterZwischennamenBleibenUnberuehrt) {
    const std::string pid = std::to_string(::getpid());
    struct Fall {
        const char* name;
        int belegte; // names "rotor.txt.tmp-<pid>-0" … taken
        bool neuesMuster;
    };
    const Fall faelle[] = {{"der erste alte Name", 1, false},
                           {"alle hundert alten Namen", 100, false},
                           {"der erste Name des Programms selbst", 1, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        for (int i = 0; i < fall.belegte; ++i) {
            const std::string name = fall.neuesMuster
                                         ? ".rosette-" + pid + "-" + std::to_string(i) + ".tmp"
                                         : "rotor.txt.tmp-" + pid + "-" + std::to_string(i);
            legeAn(ordner / name, "wertvoll");
        }
        Dateisystemschreiber schreiber;
        const auto fehler = schreiber.schreibe((ordner / "rotor.txt").string(), "neu");
        EXPECT_FALSE(fehler.has_value()) << fehler->meldung;
        EXPECT_EQ(lese(ordner / "rotor.txt"), "neu");
        ASSERT_EQ(eintraege().size(), static_cast<std::size_t>(fall.belegte) + 1);
        for (const std::string& name : eintraege()) {
            if (name != "rotor.txt") {
                EXPECT_EQ(lese(ordner / name), "wertvoll") << name;
            }
        }
    }
}

// Replacing a file must not open it to others: the new one has the old one's permissions,
// whatever the umask would give a new file.
TEST_F(Schreiben, ErsetzteDateiBehaeltIhreRechte) {
    const mode_t umaskVorher = ::umask(022);
    for (const mode_t modus : {0600, 0640, 0604, 0660, 0700, 0755}) {
        SCOPED_TRACE(std::to_string(modus));
        const fs::path pfad = ordner / "bericht.txt";
        legeAn(pfad, "alt");
        ASSERT_EQ(::chmod(pfad.c_str(), modus), 0);
        Dateisystemschreiber schreiber;
        EXPECT_FALSE(schreiber.schreibe(pfad.string(), "neu").has_value());
        EXPECT_EQ(lese(pfad), "neu");
        EXPECT_EQ(rechte(pfad), modus);
    }
    ::umask(umaskVorher);
}

TEST_F(Schreiben, NeueDateiFolgtDerUmask) {
    for (const mode_t umask : {022, 077, 002}) {
        SCOPED_TRACE(std::to_string(umask));
        const mode_t vorher = ::umask(umask);
        const fs::path pfad = ordner / ("neu-" + std::to_string(umask) + ".txt");
        Dateisystemschreiber schreiber;
        EXPECT_FALSE(schreiber.schreibe(pfad.string(), "neu").has_value());
        ::umask(vorher);
        EXPECT_EQ(rechte(pfad), 0666 & ~umask);
    }
}

// When root replaces a user's file, the file stays the user's.
TEST_F(Schreiben, ErsetzteDateiBehaeltEigentuemerUndGruppe) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "nur der Superuser kann eine Datei eines anderen Benutzers anlegen";
    }
    const fs::path pfad = ordner / "bericht.txt";
    legeAn(pfad, "alt");
    ASSERT_EQ(::chown(pfad.c_str(), niemand, niemand), 0);
    Dateisystemschreiber schreiber;
    EXPECT_FALSE(schreiber.schreibe(pfad.string(), "neu").has_value());
    struct stat info {};
    ASSERT_EQ(::stat(pfad.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, niemand);
    EXPECT_EQ(info.st_gid, niemand);
}

// What one write by an ordinary user gave.
struct Benutzerergebnis {
    bool geschrieben = false;
    std::string meldung;
};

std::optional<Benutzerergebnis> schreibeDirekt(const std::string& pfad) {
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe(pfad, "neu");
    return Benutzerergebnis{!fehler, fehler ? fehler->meldung : ""};
}

// Writes as the user nobody in a child process when the tests run as root, who may write
// anywhere; as the test's own user otherwise. None where the switch is not allowed.
std::optional<Benutzerergebnis> schreibeAlsBenutzer(const std::string& pfad) {
    if (::geteuid() != 0) {
        return schreibeDirekt(pfad);
    }
    int rohr[2];
    if (::pipe(rohr) != 0) {
        return std::nullopt;
    }
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(niemand) != 0 || ::setuid(niemand) != 0) {
            ::_exit(3);
        }
        const auto ergebnis = schreibeDirekt(pfad);
        [[maybe_unused]] const auto n =
            ::write(rohr[1], ergebnis->meldung.data(), ergebnis->meldung.size());
        ::_exit(ergebnis->geschrieben ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string meldung;
    char puffer[256];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) {
        meldung.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return std::nullopt;
    }
    return Benutzerergebnis{WEXITSTATUS(status) == 0, meldung};
}

// A file the user may not write is refused, as a file manager would, and stays as it was.
TEST_F(Schreiben, NurWasDerBenutzerSchreibenDarfWirdErsetzt) {
    const bool alsRoot = ::geteuid() == 0;
    if (alsRoot) {
        ASSERT_EQ(::chown(ordner.c_str(), niemand, niemand), 0);
    }
    struct Fall {
        const char* name;
        mode_t modus;
        bool eigene; // the user's own file, else root's
        bool erlaubt;
    };
    const Fall faelle[] = {{"schreibgeschützt", 0444, true, false},
                           {"nur lesbar für den Eigentümer", 0400, true, false},
                           {"die eigene private Datei", 0600, true, true},
                           {"eine Datei eines anderen Benutzers", 0644, false, false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (!fall.eigene && !alsRoot) {
            continue; // only root can lay out another user's file
        }
        const fs::path pfad = ordner / "bericht.txt";
        fs::remove(pfad);
        legeAn(pfad, "alt");
        ASSERT_EQ(::chmod(pfad.c_str(), fall.modus), 0);
        if (alsRoot && fall.eigene) {
            ASSERT_EQ(::chown(pfad.c_str(), niemand, niemand), 0);
        }
        const auto ergebnis = schreibeAlsBenutzer(pfad.string());
        if (!ergebnis) {
            GTEST_SKIP() << "kann hier nicht als gewöhnlicher Benutzer (nobody) schreiben";
        }
        EXPECT_EQ(ergebnis->geschrieben, fall.erlaubt) << ergebnis->meldung;
        EXPECT_EQ(lese(pfad), fall.erlaubt ? "neu" : "alt");
        EXPECT_EQ(rechte(pfad), fall.modus);
        EXPECT_EQ(eintraege(), std::set<std::string>{"bericht.txt"});
        if (!fall.erlaubt) {
            EXPECT_EQ(ergebnis->meldung, "Die Datei „" + pfad.string() +
                                             "“ konnte nicht geschrieben werden: Keine "
                                             "Berechtigung.");
        }
    }
}

// A link stays a link and the file it names gets the contents, however the link is spelt; one
// that points nowhere or in a circle is refused and nothing is made.
TEST_F(Schreiben, EineVerknuepfungSchreibtDieDateiAufDieSieZeigt) {
    struct Fall {
        const char* name;
        const char* verknuepfung; // what the link "rotor.txt" holds
        const char* datei;        // the file it leads to, relative to the folder
    };
    const Fall faelle[] = {{"relativ daneben", "echt.txt", "echt.txt"},
                           {"in einen Unterordner", "unter/echt.txt", "unter/echt.txt"},
                           {"über eine zweite Verknüpfung", "zweite", "unter/echt.txt"},
                           {"mit Punkten im Ziel", "./unter/../unter/echt.txt", "unter/echt.txt"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(ordner);
        fs::create_directories(ordner / "unter");
        legeAn(ordner / fall.datei, "alt");
        fs::create_symlink("unter/echt.txt", ordner / "zweite");
        fs::create_symlink(fall.verknuepfung, ordner / "rotor.txt");
        Dateisystemschreiber schreiber;
        const auto fehler = schreiber.schreibe((ordner / "rotor.txt").string(), "neu");
        EXPECT_FALSE(fehler.has_value()) << fehler->meldung;
        EXPECT_TRUE(fs::is_symlink(ordner / "rotor.txt"));
        EXPECT_EQ(fs::read_symlink(ordner / "rotor.txt"), fall.verknuepfung);
        EXPECT_EQ(lese(ordner / fall.datei), "neu");
        std::set<std::string> erwartet{"rotor.txt", "unter", "zweite"};
        if (std::string(fall.datei).find('/') == std::string::npos) {
            erwartet.insert(fall.datei);
        }
        EXPECT_EQ(eintraege(), erwartet);
    }
}

TEST_F(Schreiben, EineVerknuepfungInsLeereOderImKreisWirdAbgelehnt) {
    struct Fall {
        const char* name;
        const char* ziel;
        const char* grund;
    };
    const Fall faelle[] = {
        {"ins Leere", "fehlt.txt", "Die symbolische Verknüpfung zeigt auf keine Datei."},
        {"in einen fehlenden Ordner", "fehlt/r.txt",
         "Die symbolische Verknüpfung zeigt auf keine Datei."},
        {"auf sich selbst", "rotor.txt", "Die symbolischen Verknüpfungen führen im Kreis."},
        {"über eine zweite zurück", "zweite", "Die symbolischen Verknüpfungen führen im Kreis."}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        fs::create_symlink(fall.ziel, ordner / "rotor.txt");
        fs::create_symlink("rotor.txt", ordner / "zweite");
        const fs::path pfad = ordner / "rotor.txt";
        Dateisystemschreiber schreiber;
        const auto fehler = schreiber.schreibe(pfad.string(), "neu");
        ASSERT_TRUE(fehler.has_value());
        EXPECT_EQ(fehler->meldung, "Die Datei „" + pfad.string() +
                                       "“ konnte nicht geschrieben werden: " + fall.grund);
        EXPECT_EQ(eintraege(), (std::set<std::string>{"rotor.txt", "zweite"}));
        EXPECT_EQ(fs::read_symlink(pfad), fall.ziel);
    }
}

// Replacing one name of a file with several would split them; the file is refused and every
// name keeps the old contents.
TEST_F(Schreiben, EineHartVerknuepfteDateiWirdNichtGetrennt) {
    const fs::path pfad = ordner / "rotor.txt";
    legeAn(pfad, "alt");
    fs::create_hard_link(pfad, ordner / "zweiter Name.txt");
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe(pfad.string(), "neu");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->meldung.find("harte Verknüpfungen"), std::string::npos) << fehler->meldung;
    EXPECT_EQ(lese(pfad), "alt");
    EXPECT_EQ(lese(ordner / "zweiter Name.txt"), "alt");
    EXPECT_EQ(fs::hard_link_count(pfad), 2u);
    EXPECT_EQ(eintraege().size(), 2u);
}

std::string zugriffsliste(const fs::path& pfad) {
    const std::string befehl = "getfacl -cp '" + pfad.string() + "' 2>/dev/null";
    std::string text;
    if (FILE* rohr = ::popen(befehl.c_str(), "r")) {
        char puffer[256];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) {
            text.append(puffer, n);
        }
        ::pclose(rohr);
    }
    return text;
}

// An access list that lets one other user read a file its group may not: the group's bits of
// the mode are the list's mask then, so a writer that copies the mode alone would let the
// group read the new file. The list and the maker's own attributes come over whole.
TEST_F(Schreiben, ZugriffslisteUndAttributeBleiben) {
    const fs::path pfad = ordner / "bericht.txt";
    legeAn(pfad, "alt");
    ASSERT_EQ(::chmod(pfad.c_str(), 0600), 0);
    const std::string setzen = "setfacl -m u:nobody:r,g::-,m::r '" + pfad.string() + "' 2>&1";
    if (std::system(setzen.c_str()) != 0) {
        GTEST_SKIP() << "das Dateisystem von " << ordner << " nimmt keine Zugriffslisten an "
                     << "(oder setfacl aus dem Paket acl fehlt)";
    }
    const char wert[] = "Baumwolle";
    ASSERT_EQ(::setxattr(pfad.c_str(), "user.stoff", wert, sizeof wert - 1, 0), 0);
    const std::string vorher = zugriffsliste(pfad);
    ASSERT_NE(vorher.find("user:nobody:r--"), std::string::npos) << vorher;
    ASSERT_NE(vorher.find("group::---"), std::string::npos) << vorher;

    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe(pfad.string(), "neu");
    ASSERT_FALSE(fehler.has_value()) << fehler->meldung;
    EXPECT_EQ(lese(pfad), "neu");
    EXPECT_EQ(zugriffsliste(pfad), vorher);
    char gelesen[32] = {};
    EXPECT_EQ(::getxattr(pfad.c_str(), "user.stoff", gelesen, sizeof gelesen),
              static_cast<ssize_t>(sizeof wert - 1));
    EXPECT_STREQ(gelesen, wert);
    EXPECT_EQ(eintraege().size(), 1u);
}

// Another user may write the file through its access list, but cannot give the new file the
// old one's group: its list would then speak for a group it was not written for. Refused, and
// the file stays as it was, list and all.
TEST_F(Schreiben, EineZugriffslisteDieNichtMitkommenKannWirdNichtVerworfen) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "nur der Superuser kann eine Datei eines anderen Benutzers anlegen";
    }
    const fs::path pfad = ordner / "bericht.txt";
    legeAn(pfad, "alt");
    ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);
    ASSERT_EQ(::chown(ordner.c_str(), niemand, niemand), 0);
    const std::string setzen = "setfacl -m u:nobody:rw '" + pfad.string() + "' 2>&1";
    if (std::system(setzen.c_str()) != 0) {
        GTEST_SKIP() << "das Dateisystem von " << ordner << " nimmt keine Zugriffslisten an "
                     << "(oder setfacl aus dem Paket acl fehlt)";
    }
    const std::string vorher = zugriffsliste(pfad);
    const auto ergebnis = schreibeAlsBenutzer(pfad.string());
    if (!ergebnis) {
        GTEST_SKIP() << "kann hier nicht als gewöhnlicher Benutzer (nobody) schreiben";
    }
    EXPECT_FALSE(ergebnis->geschrieben);
    EXPECT_EQ(ergebnis->meldung,
              "Die Datei „" + pfad.string() +
                  "“ konnte nicht geschrieben werden: Die Zugriffsrechte (ACL) oder erweiterten "
                  "Attribute der Datei lassen sich nicht auf die neue Fassung übertragen "
                  "(„system.posix_acl_access“: Keine Berechtigung); die Datei bleibt, wie sie "
                  "war.");
    EXPECT_EQ(lese(pfad), "alt");
    EXPECT_EQ(zugriffsliste(pfad), vorher);
    EXPECT_EQ(eintraege(), std::set<std::string>{"bericht.txt"});
}

// The file may be written, the folder may not: the temporary file the writer replaces it with
// cannot be made there, and the message says so instead of a bare "Keine Berechtigung".
TEST_F(Schreiben, EineSchreibbareDateiImGeschuetztenOrdnerWirdErklaert) {
    const fs::path pfad = ordner / "bericht.txt";
    legeAn(pfad, "alt");
    ASSERT_EQ(::chmod(pfad.c_str(), 0666), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(pfad.c_str(), niemand, niemand), 0);
    }
    ASSERT_EQ(::chmod(ordner.c_str(), 0555), 0);
    const auto ergebnis = schreibeAlsBenutzer(pfad.string());
    ::chmod(ordner.c_str(), 0755);
    if (!ergebnis) {
        GTEST_SKIP() << "kann hier nicht als gewöhnlicher Benutzer (nobody) schreiben";
    }
    EXPECT_FALSE(ergebnis->geschrieben);
    EXPECT_EQ(
        ergebnis->meldung,
        "Die Datei „" + pfad.string() +
            "“ konnte nicht geschrieben werden: Keine Berechtigung, im Ordner „" + ordner.string() +
            "“ eine Datei anzulegen; die Datei selbst dürfte geschrieben werden, sie wird "
            "aber durch eine neue Datei daneben ersetzt, damit sie nie halb geschrieben ist.");
    EXPECT_EQ(lese(pfad), "alt");
}

// A name that is no ordinary file is never renamed over: a pipe, say, stays a pipe.
TEST_F(Schreiben, WasKeineGewoehnlicheDateiIstBleibt) {
    const fs::path pfad = ordner / "rohr";
    ASSERT_EQ(::mkfifo(pfad.c_str(), 0644), 0);
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe(pfad.string(), "neu");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->meldung.find("keine gewöhnliche Datei"), std::string::npos)
        << fehler->meldung;
    EXPECT_TRUE(fs::is_fifo(pfad));
    EXPECT_EQ(eintraege().size(), 1u);
}

// Every name the file system takes, up to its 255 bytes, can be written; a longer one is told.
TEST_F(Schreiben, NamenBisZurGrenzeDesDateisystems) {
    for (const std::size_t laenge : {5, 200, 243, 244, 250, 254, 255, 256}) {
        SCOPED_TRACE(std::to_string(laenge));
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / (std::string(laenge - 4, 'r') + ".txt");
        Dateisystemschreiber schreiber;
        const auto fehler = schreiber.schreibe(pfad.string(), "neu");
        if (laenge <= 255) {
            EXPECT_FALSE(fehler.has_value()) << fehler->meldung;
            EXPECT_EQ(lese(pfad), "neu");
            EXPECT_EQ(eintraege().size(), 1u);
        } else {
            ASSERT_TRUE(fehler.has_value());
            EXPECT_NE(fehler->meldung.find("Der Dateiname ist zu lang"), std::string::npos);
            EXPECT_TRUE(eintraege().empty());
        }
    }
}

// Every error a write can meet is told in German; none is a bare number.
TEST(Fehlergrund, JederFehlerEinesSchreibensHatEinenDeutschenGrund) {
    struct Fall {
        int nummer;
        const char* grund;
    };
    const Fall faelle[] = {
        {ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger"},
        {ENOENT, "Der Ordner existiert nicht"},
        {EFBIG, "Die Datei wird zu groß"},
        {EBUSY, "Die Datei oder der Ordner wird vom System benutzt"},
        {ELOOP, "Zu viele symbolische Verknüpfungen im Pfad"},
        {EACCES, "Keine Berechtigung"},
        {EPERM, "Keine Berechtigung"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(fehlergrund(fall.nummer), fall.grund);
    }
    // What open, write, fsync, close, rename and stat list, and what network file systems add.
    const int nummern[] = {EDQUOT, EEXIST,       EINTR,     EINVAL, EIO,     EISDIR,  EMFILE,
                           EMLINK, ENAMETOOLONG, ENFILE,    ENODEV, ENOMEM,  ENOTDIR, ENOTEMPTY,
                           ENXIO,  EOPNOTSUPP,   EOVERFLOW, EROFS,  ETXTBSY, EAGAIN,  EXDEV,
                           ESTALE, ETIMEDOUT,    ENOTCONN,  ENOLCK, EILSEQ,  EUCLEAN, EREMOTEIO};
    for (const int nummer : nummern) {
        EXPECT_EQ(fehlergrund(nummer).find("Systemfehler"), std::string::npos) << nummer;
    }
    EXPECT_EQ(fehlergrund(12345), "Systemfehler Nr. 12345");
}

TEST_F(Schreiben, EineSchleifeSymbolischerVerknuepfungenWirdBenannt) {
    fs::create_directory_symlink("schleife", ordner / "schleife");
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe((ordner / "schleife" / "r.txt").string(), "neu");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->meldung.find("Zu viele symbolische Verknüpfungen"), std::string::npos)
        << fehler->meldung;
}

// The message is one line whatever the name holds, and still tells which name it was.
TEST(Schreibfehlermeldung, ZitiertDenPfadAufEinerZeile) {
    struct Fall {
        const char* pfad;
        const char* angezeigt;
    };
    const Fall faelle[] = {
        {"rotor.txt", "„rotor.txt“"},
        {"Höhe 5 cm.pdf", "„Höhe 5 cm.pdf“"},
        {"zwei\nZeilen.txt", "„zwei\\nZeilen.txt“"},
        {"tab\there\r.txt", "„tab\\there\\r.txt“"},
        {"glocke\a.txt", "„glocke\\x07.txt“"},
        {"schräg\\strich.txt", "„schräg\\\\strich.txt“"},
        {"kaputt\xC3.txt", "„kaputt\\xC3.txt“"},
        {"zeilen\xE2\x80\xA8trenner", "„zeilen\\u2028trenner“"},
        {"jenseits\xF4\x90\x80\x80", "„jenseits\\xF4\\x90\\x80\\x80“"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.angezeigt);
        const std::string meldung = schreibfehlerMeldung(fall.pfad, "Keine Berechtigung");
        EXPECT_EQ(meldung, std::string("Die Datei ") + fall.angezeigt +
                               " konnte nicht geschrieben werden: Keine Berechtigung.");
        EXPECT_EQ(meldung.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace rosette::test

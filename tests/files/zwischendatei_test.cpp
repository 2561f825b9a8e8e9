#include "files/dateischreiber.h"

#include "schreibordner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rosette::test {
namespace {

using Zwischendateien = Schreibordner;

const std::string alterInhalt = "der Bericht vom letzten Mal\r\n";

// Zeros the kernel maps from a single shared page: a file of many megabytes to write costs
// hardly any memory.
class Nullen {
public:
    explicit Nullen(std::size_t groesse)
        : groesse_(groesse), daten_(::mmap(nullptr, groesse, PROT_READ,
                                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {}
    ~Nullen() { ::munmap(daten_, groesse_); }
    Nullen(const Nullen&) = delete;
    Nullen& operator=(const Nullen&) = delete;
    std::string_view inhalt() const { return {static_cast<const char*>(daten_), groesse_}; }

private:
    std::size_t groesse_;
    void* daten_;
};

// Writes `groesse` bytes over `pfad` in a child process, with `vorbereitung` run first.
pid_t schreibeImKind(const fs::path& pfad, std::size_t groesse, void (*vorbereitung)()) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        vorbereitung();
        const Nullen nullen(groesse);
        Dateisystemschreiber schreiber;
        ::_exit(schreiber.schreibe(pfad.string(), nullen.inhalt()) ? 1 : 0);
    }
    return kind;
}

void nichts() {}
void ohneSighup() {
    std::signal(SIGHUP, SIG_IGN); // as nohup starts a program
}

// Stops the child while a second entry stands beside the old file, that is while it writes.
// False if the child was done before that could be seen.
bool halteWaehrendDesSchreibens(pid_t kind, const Schreibordner& ordner) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < ende) {
        if (ordner.eintraege().size() > 1) {
            ::kill(kind, SIGSTOP);
            int status = 0;
            ::waitpid(kind, &status, WUNTRACED);
            if (WIFSTOPPED(status) && ordner.eintraege().size() > 1) {
                return true;
            }
            ::kill(kind, SIGCONT); // just too late: let it finish
            return false;
        }
        if (::waitpid(kind, nullptr, WNOHANG) == kind) {
            return false;
        }
    }
    return false;
}

// The signal arrives while the child stands stopped in the middle of its write; once it goes
// on, it meets the signal before it can rename anything.
int beendeMit(pid_t kind, int signal) {
    ::kill(kind, signal);
    ::kill(kind, SIGCONT);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return status;
}

TEST_F(Zwischendateien, EinSignalBeendetDasProgrammOhneReste) {
    const fs::path pfad = ordner / "rotor.txt";
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        legeAn(pfad, alterInhalt);
        bool gehalten = false;
        int status = 0;
        // A file large enough that the write can be caught; larger if the machine was faster.
        for (std::size_t groesse = 64 << 20; !gehalten && groesse <= (std::size_t{1} << 30);
             groesse *= 2) {
            const pid_t kind = schreibeImKind(pfad, groesse, nichts);
            gehalten = halteWaehrendDesSchreibens(kind, *this);
            status = gehalten ? beendeMit(kind, signal) : 0;
            ::waitpid(kind, nullptr, 0);
            legeAn(pfad, alterInhalt);
        }
        ASSERT_TRUE(gehalten) << "das Schreiben war zu schnell vorbei";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(eintraege(), std::set<std::string>{"rotor.txt"});
        EXPECT_EQ(lese(pfad), alterInhalt);
    }
}

// A program started under nohup ignores SIGHUP; the writer must not take that from it.
TEST_F(Zwischendateien, EinIgnoriertesSignalBleibtIgnoriert) {
    const fs::path pfad = ordner / "rotor.txt";
    legeAn(pfad, alterInhalt);
    const std::size_t groesse = 64 << 20;
    const pid_t kind = schreibeImKind(pfad, groesse, ohneSighup);
    if (!halteWaehrendDesSchreibens(kind, *this)) {
        ::waitpid(kind, nullptr, 0);
        GTEST_SKIP() << "das Schreiben war zu schnell vorbei";
    }
    const int status = beendeMit(kind, SIGHUP);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(fs::file_size(pfad), groesse);
    EXPECT_EQ(eintraege(), std::set<std::string>{"rotor.txt"});
}

// What a killed writer may leave, and what else may stand beside it. Only temporary files of
// this program's naming whose process has ended and that no one has locked are removed.
TEST_F(Zwischendateien, VerwaisteZwischendateienRaeumtDerNaechsteLaufAuf) {
    const std::string tot = std::to_string(beendeterProzess());
    const std::string lebend = std::to_string(::getpid());
    struct Fall {
        std::string name;
        bool entfernt;
    };
    const Fall faelle[] = {
        {".rosette-" + tot + "-0.tmp", true},
        {".rosette-" + tot + "-17.tmp", true},
        {".rosette-" + lebend + "-0.tmp", false},  // its process still runs
        {".rosette-1-0.tmp", false},               // so does process 1
        {".rosette-" + tot + "-1.tmp.bak", false}, // not the naming
        {".rosette-" + tot + ".tmp", false},       // not the naming
        {"rosette-" + tot + "-0.tmp", false},      // not the naming
        {".rosette-x" + tot + "-0.tmp", false},    // not the naming
        {"rotor.txt.tmp-" + tot + "-0", false},    // another program's, or older
        {".rosette-" + tot + "-2.tmp", false},     // locked below: someone writes it
    };
    for (const Fall& fall : faelle) {
        legeAn(ordner / fall.name, "übrig");
    }
    fs::create_directory(ordner / (".rosette-" + tot + "-3.tmp")); // a folder is no leftover
    fs::create_symlink("ziel", ordner / (".rosette-" + tot + "-4.tmp"));
    legeAn(ordner / "ziel", "bleibt");
    const int gesperrt = ::open((ordner / faelle[9].name).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(gesperrt, LOCK_EX), 0);

    Dateisystemschreiber schreiber;
    EXPECT_FALSE(schreiber.schreibe((ordner / "rotor.txt").string(), "neu").has_value());
    ::close(gesperrt);

    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fs::exists(ordner / fall.name), !fall.entfernt);
    }
    EXPECT_TRUE(fs::is_directory(ordner / (".rosette-" + tot + "-3.tmp")));
    EXPECT_TRUE(fs::is_symlink(ordner / (".rosette-" + tot + "-4.tmp")));
    EXPECT_EQ(lese(ordner / "ziel"), "bleibt");
    EXPECT_EQ(lese(ordner / "rotor.txt"), "neu");
}

// The writer's own temporary names are no names for a result: a later run would take the
// result for a leftover.
TEST_F(Zwischendateien, EinZwischennameIstKeinZiel) {
    const fs::path pfad = ordner / ".rosette-1-0.tmp";
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe(pfad.string(), "neu");
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->meldung.find("vorbehalten"), std::string::npos) << fehler->meldung;
    EXPECT_TRUE(eintraege().empty());
}

} // namespace
} // namespace rosette::test

// Starts the real program and the plain yardstick in turn, many times, and reports the median
// time from start to the first frame on screen and the median peak memory of each, and the
// ratio of the medians. Run it under the display to measure (e.g. xvfb-run -a).

#include "meldeweg.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Lauf {
    double millisekunden = 0;
    long spitzeKiB = 0;
};

// One start: spawns the program with the write end of a pipe, waits for its byte, reaps it.
bool starte(const std::string& programm, Lauf& lauf) {
    int rohr[2];
    if (::pipe(rohr) != 0) {
        return false;
    }
    // The pipe goes in the environment: an argument would be read as a design to open.
    std::string weg =
        std::string(rosette::startzeit::meldewegVariable) + "=" + std::to_string(rohr[1]);
    std::vector<char*> umgebung{weg.data()};
    for (char** v = environ; *v; ++v) {
        umgebung.push_back(*v);
    }
    umgebung.push_back(nullptr);
    char* argumente[] = {const_cast<char*>(programm.c_str()), nullptr};
    const auto beginn = std::chrono::steady_clock::now();
    pid_t kind = 0;
    if (::posix_spawn(&kind, programm.c_str(), nullptr, nullptr, argumente, umgebung.data()) != 0) {
        return false;
    }
    ::close(rohr[1]);
    char zeichen = 0;
    const bool gemeldet = ::read(rohr[0], &zeichen, 1) == 1;
    const auto bild = std::chrono::steady_clock::now();
    ::close(rohr[0]);
    int status = 0;
    rusage verbrauch{};
    ::wait4(kind, &status, 0, &verbrauch);
    lauf.millisekunden = std::chrono::duration<double, std::milli>(bild - beginn).count();
    lauf.spitzeKiB = verbrauch.ru_maxrss;
    return gemeldet && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

struct Reihe {
    std::vector<double> zeiten;
    std::vector<long> spitzen;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: %s <Programm> <Vergleichsprogramm> [Läufe]\n", argv[0]);
        return 2;
    }
    const int laeufe = argc > 3 ? std::stoi(argv[3]) : 21;
    Reihe reihen[2];
    Lauf aufwaermen;
    if (!starte(argv[1], aufwaermen) || !starte(argv[2], aufwaermen)) {
        std::fprintf(stderr, "Ein Programm meldete kein erstes Bild.\n");
        return 1;
    }
    for (int i = 0; i < laeufe; ++i) {
        for (int welches = 0; welches < 2; ++welches) {
            Lauf lauf;
            if (!starte(argv[1 + welches], lauf)) {
                std::fprintf(stderr, "Lauf %d von %s misslang.\n", i, argv[1 + welches]);
                return 1;
            }
            reihen[welches].zeiten.push_back(lauf.millisekunden);
            reihen[welches].spitzen.push_back(lauf.spitzeKiB);
        }
    }
    const char* namen[] = {"Programm", "Vergleich"};
    for (int welches = 0; welches < 2; ++welches) {
        std::printf("%-10s bis zum ersten Bild: Median %.1f ms (min %.1f, max %.1f), "
                    "Speicherspitze: Median %ld KiB\n",
                    namen[welches], median(reihen[welches].zeiten),
                    *std::min_element(reihen[welches].zeiten.begin(), reihen[welches].zeiten.end()),
                    *std::max_element(reihen[welches].zeiten.begin(), reihen[welches].zeiten.end()),
                    median(reihen[welches].spitzen));
    }
    std::printf(
        "Verhältnis der Mediane (Programm / Vergleich): Zeit %.3f, Speicher %.3f, %d Läufe\n",
        median(reihen[0].zeiten) / median(reihen[1].zeiten),
        static_cast<double>(median(reihen[0].spitzen)) /
            static_cast<double>(median(reihen[1].spitzen)),
        laeufe);
    return 0;
}

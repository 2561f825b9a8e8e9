/*
 * Picks a thread count and spreads indexed tasks over threads that draw the next index from one
 * shared atomic counter, so a slow task holds up only its own thread.
 */
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace rosette {

int faedenFuer(const Steuerung& s) {
    if (s.faeden > 0) {
        return s.faeden;
    }
    // The system may report 0 cores when it cannot tell; the clamp makes that 1.
    const int kerne = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(kerne, 1, hoechstensFaeden);
}

void parallel(std::size_t anzahl, int faeden, const std::function<void(std::size_t)>& aufgabe) {
    if (anzahl == 0) {
        return;
    }
    std::atomic<std::size_t> naechste{0};
    std::mutex schutz;
    std::exception_ptr fehler;
    const auto arbeite = [&] {
        for (std::size_t i = naechste++; i < anzahl; i = naechste++) {
            try {
                aufgabe(i);
            } catch (...) {
                const std::lock_guard<std::mutex> sperre(schutz);
                if (!fehler) {
                    fehler = std::current_exception();
                }
            }
        }
    };
    // The early return keeps `anzahl` at 1 or more, so the subtraction cannot wrap: 3 tasks on 8
    // threads give 2 helpers plus the caller.
    const std::size_t weitere =
        std::min<std::size_t>(anzahl, static_cast<std::size_t>(std::max(faeden, 1))) - 1;
    std::vector<std::thread> helfer;
    for (std::size_t i = 0; i + 1 <= weitere; ++i) {
        helfer.emplace_back(arbeite);
    }
    arbeite();
    for (std::thread& t : helfer) {
        t.join();
    }
    if (fehler) {
        std::rethrow_exception(fehler);
    }
}

} // namespace rosette

#include "anordnung/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace rosette {
namespace {

// Every task runs once in any number of threads; none at all starts no thread (a layout with
// no way left to try once asked for one thread less than nothing).
TEST(Parallel, EveryTaskOnceAndNoneForNothing) {
    for (const std::size_t anzahl : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
        for (const int faeden : {0, 1, 4}) {
            SCOPED_TRACE(anzahl);
            SCOPED_TRACE(faeden);
            std::vector<std::atomic<int>> gelaufen(anzahl);
            parallel(anzahl, faeden, [&](std::size_t i) { ++gelaufen[i]; });
            for (const std::atomic<int>& n : gelaufen) {
                EXPECT_EQ(n.load(), 1);
            }
        }
    }
}

TEST(Parallel, ATasksExceptionIsThrownOnceAllHaveEnded) {
    std::atomic<int> gelaufen{0};
    EXPECT_THROW(parallel(5, 4,
                          [&](std::size_t i) {
                              ++gelaufen;
                              if (i == 2) {
                                  throw std::runtime_error("Aufgabe 3");
                              }
                          }),
                 std::runtime_error);
    EXPECT_EQ(gelaufen.load(), 5);
}

} // namespace
} // namespace rosette

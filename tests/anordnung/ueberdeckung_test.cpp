#include "anordnung/ueberdeckung.h"

#include <gtest/gtest.h>

#include <string>

namespace rosette {
namespace {

struct Fall {
    std::string name;
    Umriss umriss;
    bool ueberdeckt;
};

// The page is the box from (0, 0) to (10, 10).
const Kasten feld{0, 0, 10, 10};

TEST(Ueberdeckt, TellsWhetherTheOutlineReachesIntoTheBox) {
    const Fall faelle[] = {
        {"ganz innen", {{2, 2}, {4, 2}, {4, 4}}, true},
        {"umschliesst den Kasten", {{-5, -5}, {30, -5}, {-5, 30}}, true},
        {"ragt mit einer Ecke hinein", {{-5, -5}, {1, -5}, {1, 1}, {-5, 1}}, true},
        {"kreuzt ohne Ecke im Kasten", {{-5, 4}, {15, 4}, {15, 6}, {-5, 6}}, true},
        {"beruehrt nur die Kante", {{10, 2}, {14, 2}, {14, 6}, {10, 6}}, false},
        {"beruehrt nur die Ecke", {{10, 10}, {12, 10}, {12, 12}}, false},
        {"liegt daneben", {{11, 0}, {12, 0}, {12, 3}}, false},
        // An L whose box covers the page's corner while its arms pass beside it.
        {"L um die Ecke", {{-3, -3}, {13, -3}, {13, -1}, {-1, -1}, {-1, 13}, {-3, 13}}, false},
        {"Kante auf dem Rand, Flaeche innen", {{0, 0}, {5, 0}, {5, 5}}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ueberdeckt(f.umriss, umgebenderKasten(f.umriss), feld), f.ueberdeckt);
    }
}

} // namespace
} // namespace rosette

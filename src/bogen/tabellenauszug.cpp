/*
 * Writes the seam table with each ring pair cut down to its shortest repeating run of rows. The
 * rows are grouped into pairs, periode finds the run's length, and nahttabellenzeilen sets just
 * that run, followed by a note where rows were left out. Lengths count as equal when they read the
 * same to one decimal.
 */
#include "tabellenauszug.h"

#include "blatt/bogentexte.h"
#include "schablonen/formatiere_zahl.h"

#include <string>

namespace rosette {

namespace {

// Where the note stands: under the segment numbers it speaks of.
constexpr int spalteHinweis = 18;

using Paar = std::vector<Nahtzeile>;

// An outer segment number of 1 opens a new pair, so the rows must arrive pair by pair. The test
// for empty gives the first row a group whatever its number, which keeps p.back() valid.
std::vector<Paar> paare(const std::vector<Nahtzeile>& zeilen) {
    std::vector<Paar> p;
    for (const Nahtzeile& z : zeilen) {
        if (z.segmentAussen == 1 || p.empty()) {
            p.emplace_back();
        }
        p.back().push_back(z);
    }
    return p;
}

// Whether row j + periode reads as row j, its segment numbers on by the period's.
bool wiederholt(const Paar& p, std::size_t periode) {
    // Needs periode < p.size(). The first step sets the growth all later ones must match: inner
    // numbers 1, 1, 2, 3, 3, 4 with period 3 give 2.
    const int innen = p[periode].segmentInnen - p[0].segmentInnen;
    for (std::size_t j = 0; j + periode < p.size(); ++j) {
        const Nahtzeile& a = p[j];
        const Nahtzeile& b = p[j + periode];
        if (b.segmentAussen - a.segmentAussen != static_cast<int>(periode) ||
            b.segmentInnen - a.segmentInnen != innen ||
            formatiereZahl(a.nahtOben, "###0.0") != formatiereZahl(b.nahtOben, "###0.0") ||
            formatiereZahl(a.nahtUnten, "###0.0") != formatiereZahl(b.nahtUnten, "###0.0")) {
            return false;
        }
    }
    return true;
}

// The shortest period the rows repeat by, all of them if none.
std::size_t periode(const Paar& p) {
    for (std::size_t n = 1; n < p.size(); ++n) {
        // Only divisors of the row count qualify, so the run fits a whole number of times; 12 rows
        // try 1, 2, 3, 4 and 6.
        if (p.size() % n == 0 && wiederholt(p, n)) {
            return n;
        }
    }
    return p.size();
}

} // namespace

std::vector<Tabellenzeile> verkuerzteNahttabelle(const std::vector<Nahtzeile>& zeilen,
                                                 const Laengenschrift& laenge) {
    std::vector<Tabellenzeile> tabelle;
    for (const Paar& p : paare(zeilen)) {
        const std::size_t n = periode(p);
        const Paar anfang(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n));
        for (Tabellenzeile& z : nahttabellenzeilen(anfang, laenge)) {
            tabelle.push_back(std::move(z));
        }
        // With 18 rows and n = 3 the note says 18 / 3 - 1 = 5 more times, as the first run is
        // already in the table. n < p.size() also keeps p[n] in range.
        if (n < p.size()) {
            const std::string hinweis = bogentext::wiederholtSich +
                                        std::to_string(p.size() / n - 1) + bogentext::malNr1 +
                                        std::to_string(p[n].segmentInnen - p[0].segmentInnen) +
                                        bogentext::nr2 + std::to_string(n) + ")";
            tabelle.push_back({{spalteHinweis, hinweis}});
        }
    }
    return tabelle;
}

} // namespace rosette

#include "tabellenaufteilung.h"

#include "blatt/bogentexte.h"

#include <algorithm>
#include <numeric>

namespace rosette {

namespace {

// How many rows a frame gives up at most to end with its pair rather than in it: a few where the
// table runs on to the next sheet, a third of the frame where it ends on this one anyway.
constexpr std::size_t spielraum = 3;
constexpr std::size_t anteilSpielraumAusgeglichen = 3;
// The columns of the two segment counts in a pair's first row, and where the note stands.
constexpr int spalteInnen = 10;
constexpr int spalteAussen = 14;
constexpr int spalteFortsetzung = 18;

bool leer(const std::vector<Tabellenzeile>& zeilen, std::size_t i) {
    return zeilen[i].empty();
}

// Whether a frame opening at row i goes on with a block begun before it.
bool setztFort(const std::vector<Tabellenzeile>& zeilen, std::size_t i) {
    return i > 0 && i < zeilen.size() && !leer(zeilen, i) && !leer(zeilen, i - 1);
}

// One frame from row `ab` holding at most `grenze` rows: it skips a blank row at its top, and
// ends before a blank row among its last few where one is.
Rahmenanteil fuelle(const std::vector<Tabellenzeile>& zeilen, std::size_t ab, std::size_t grenze,
                    std::size_t spiel) {
    if (ab < zeilen.size() && leer(zeilen, ab)) {
        ++ab;
    }
    Rahmenanteil r{ab, ab, setztFort(zeilen, ab)};
    const std::size_t zeilenplatz = grenze - std::min(grenze, std::size_t{r.fortsetzung ? 1u : 0u});
    r.bis = std::min(zeilen.size(), ab + zeilenplatz);
    if (r.bis < zeilen.size() && !leer(zeilen, r.bis)) {
        for (std::size_t k = r.bis; k > ab && k + spiel >= r.bis; --k) {
            if (leer(zeilen, k)) {
                r.bis = k;
                break;
            }
        }
    }
    return r;
}

// The frames filled in order, each up to its own limit, and the row the next sheet goes on
// with (the rows' end where they all found room).
struct Fuellung {
    std::vector<Rahmenanteil> anteile;
    std::size_t weiter = 0;
};

Fuellung fuelleAlle(const std::vector<Tabellenzeile>& zeilen, std::size_t ab,
                    const std::vector<std::size_t>& grenzen, bool ausgleichen) {
    Fuellung f{{}, ab};
    for (const std::size_t g : grenzen) {
        if (f.weiter >= zeilen.size()) {
            break;
        }
        const Rahmenanteil r =
            fuelle(zeilen, f.weiter, g, ausgleichen ? g / anteilSpielraumAusgeglichen : spielraum);
        if (r.bis > r.von) {
            f.anteile.push_back(r);
            f.weiter = r.bis;
        } else {
            f.weiter = r.von;
        }
    }
    return f;
}

// Each frame's limit its share of the rows by its room, as little above that as lets the rows
// end in the frames.
std::vector<Rahmenanteil> ausgeglichen(const std::vector<Tabellenzeile>& zeilen, std::size_t ab,
                                       const std::vector<std::size_t>& platz,
                                       const std::vector<Rahmenanteil>& voll) {
    const std::vector<std::size_t> genutzt(
        platz.begin(), platz.begin() + static_cast<std::ptrdiff_t>(voll.size()));
    const std::size_t summe = std::accumulate(genutzt.begin(), genutzt.end(), std::size_t{0});
    const std::size_t zeilenzahl = zeilen.size() - ab;
    for (std::size_t zugabe = 0; zugabe <= zeilenzahl; ++zugabe) {
        std::vector<std::size_t> grenzen;
        for (const std::size_t p : genutzt) {
            grenzen.push_back(std::min(p, (zeilenzahl * p + summe - 1) / summe + zugabe));
        }
        if (Fuellung f = fuelleAlle(zeilen, ab, grenzen, true); f.weiter >= zeilen.size()) {
            return f.anteile;
        }
    }
    return voll;
}

} // namespace

std::vector<Rahmenanteil> teileTabelleAuf(const std::vector<Tabellenzeile>& zeilen, std::size_t ab,
                                          const std::vector<std::size_t>& platz) {
    const Fuellung voll = fuelleAlle(zeilen, ab, platz, false);
    if (voll.weiter >= zeilen.size() && voll.anteile.size() > 1) {
        return ausgeglichen(zeilen, ab, platz, voll.anteile);
    }
    return voll.anteile;
}

Tabellenzeile fortsetzungszeile(const std::vector<Tabellenzeile>& zeilen, std::size_t zeile) {
    std::size_t erste = zeile;
    while (erste > 0 && !leer(zeilen, erste - 1)) {
        --erste;
    }
    Tabellenzeile z;
    for (const Tabellenzelle& c : zeilen[erste]) {
        if (c.spalte == spalteInnen || c.spalte == spalteAussen) {
            z.push_back(c);
        }
    }
    z.push_back({spalteFortsetzung, bogentext::fortsetzungKlammer});
    return z;
}

} // namespace rosette

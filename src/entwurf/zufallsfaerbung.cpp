#include "zufallsfaerbung.h"

#include "eingabe/ringteilung.h"

#include <algorithm>
#include <random>

namespace rosette {

namespace {

// The engine's output is fixed by the standard, unlike the distributions' mapping of it, so the
// pick is taken from it directly; the bias of the modulo is far below anything a maker sees.
Stoffwahl zieheStoff(std::mt19937_64& zufall, const std::vector<int>& stoffe) {
    return stoffe[static_cast<std::size_t>(zufall() % stoffe.size())];
}

Stoffliste gezogeneListe(std::mt19937_64& zufall, const std::vector<int>& stoffe, int segmente,
                         int wiederholung) {
    const int laenge = wiederholung >= 1 ? std::min(wiederholung, segmente) : segmente;
    Stoffliste liste(static_cast<std::size_t>(laenge));
    for (Stoffwahl& s : liste) {
        s = zieheStoff(zufall, stoffe);
    }
    return liste;
}

} // namespace

Faerbung zufaelligGefaerbt(const Faerbung& faerbung, const Zufallswahl& wahl, int ringe,
                           std::uint64_t saat) {
    if (wahl.stoffe.empty()) {
        return normalisiert(faerbung);
    }
    std::mt19937_64 zufall(saat);
    Faerbung neu = faerbung;
    const int letzter = std::min(ringe, maxRinge);
    for (int ring = 1; ring <= letzter; ++ring) {
        if (wahl.ring != 0 && wahl.ring != ring) {
            continue;
        }
        for (const Flaechenart art : {Flaechenart::tangential, Flaechenart::radial}) {
            neu[ring][art] =
                gezogeneListe(zufall, wahl.stoffe, segmenteImRing(ring), wahl.wiederholung);
        }
    }
    return normalisiert(neu);
}

} // namespace rosette

#include "ringauswahl.h"

#include "text/anfuehrung.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rosette {

namespace {

// No rosette has more rings than this; a longer number is no ring number at all, and a range
// is never spelt out beyond it.
constexpr int groessteRingnummer = 999;

std::string_view ohneRand(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) {
        t.remove_prefix(1);
    }
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) {
        t.remove_suffix(1);
    }
    return t;
}

// Leading zeros count for nothing, however many there are: "001" and "0001" are ring 1.
std::optional<int> ringnummer(std::string_view t) {
    t = ohneRand(t);
    if (t.empty() ||
        !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    t.remove_prefix(std::min(t.find_first_not_of('0'), t.size()));
    if (t.empty() || t.size() > 3) {
        return std::nullopt;
    }
    const int n = std::stoi(std::string(t));
    return n >= 1 && n <= groessteRingnummer ? std::optional<int>(n) : std::nullopt;
}

// Which ring numbers a list names, each once however often the list repeats it.
using Genannt = std::array<bool, groessteRingnummer + 1>;

// "3" or "3-5" into the rings it names.
bool fuegeEintragHinzu(std::string_view eintrag, Genannt& genannt) {
    const auto strich = eintrag.find('-');
    const auto von = ringnummer(eintrag.substr(0, strich));
    const auto bis =
        strich == std::string_view::npos ? von : ringnummer(eintrag.substr(strich + 1));
    if (!von || !bis || *bis < *von) {
        return false;
    }
    std::fill(genannt.begin() + *von, genannt.begin() + *bis + 1, true);
    return true;
}

bool istAlle(std::string_view t) {
    const std::string_view alle = "alle";
    return t.empty() ||
           std::equal(t.begin(), t.end(), alle.begin(), alle.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

} // namespace

std::optional<Ringauswahl> leseRingauswahl(std::string_view text) {
    text = ohneRand(text);
    if (istAlle(text)) {
        return Ringauswahl{};
    }
    Genannt genannt{};
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t komma = std::min(text.find(',', anfang), text.size());
        if (!fuegeEintragHinzu(text.substr(anfang, komma - anfang), genannt)) {
            return std::nullopt;
        }
        anfang = komma + 1;
    }
    Ringauswahl auswahl;
    for (int r = 1; r <= groessteRingnummer; ++r) {
        if (genannt[static_cast<std::size_t>(r)]) {
            auswahl.ringe.push_back(r);
        }
    }
    return auswahl;
}

std::string ringlistenfehler(std::string_view text) {
    return "Die Ringliste " + inAnfuehrungszeichen(text) +
           " ist keine Liste von Ringen wie 1,3-5 oder \xE2\x80\x9E"
           "alle\xE2\x80\x9C";
}

std::optional<Bogenfehler> pruefeRingauswahl(const Ringauswahl& auswahl, int ringe,
                                             std::string_view herkunft) {
    for (int r : auswahl.ringe) {
        if (r > ringe) {
            const std::string liste =
                herkunft.empty() ? "Die Ringliste" : "Die Ringliste " + std::string(herkunft);
            return Bogenfehler{liste + " nennt Ring " + std::to_string(r) +
                               ", die Rosette hat aber nur " + std::to_string(ringe) + " Ringe."};
        }
    }
    return std::nullopt;
}

std::vector<int> gewaehlteRinge(const Ringauswahl& auswahl, int ringe) {
    if (!auswahl.alle()) {
        return auswahl.ringe;
    }
    std::vector<int> alle;
    for (int r = 1; r <= ringe; ++r) {
        alle.push_back(r);
    }
    return alle;
}

std::string ringauswahlText(const Ringauswahl& auswahl) {
    if (auswahl.alle()) {
        return "alle";
    }
    std::string text;
    const std::vector<int>& r = auswahl.ringe;
    for (std::size_t i = 0; i < r.size();) {
        std::size_t j = i;
        while (j + 1 < r.size() && r[j + 1] == r[j] + 1) {
            ++j;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(r[i]);
        if (j > i) {
            text += (j == i + 1 ? ", " : "\xE2\x80\x93") + std::to_string(r[j]);
        }
        i = j + 1;
    }
    return text;
}

} // namespace rosette

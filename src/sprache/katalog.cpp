#include "katalog.h"

#include <algorithm>

namespace rosette {

// Written by rosette-katalogtabelle from i18n/rosette_en.ts at build time.
extern const Katalogeintrag englischeTexte[];
extern const std::size_t englischeTexteAnzahl;

std::span<const Katalogeintrag> englischerKatalog() {
    return {englischeTexte, englischeTexteAnzahl};
}

std::string_view uebersetze(Sprache sprache, std::string_view deutsch) {
    if (sprache == Sprache::deutsch) {
        return deutsch;
    }
    const auto katalog = englischerKatalog();
    const auto eintrag =
        std::lower_bound(katalog.begin(), katalog.end(), deutsch,
                         [](const Katalogeintrag& e, std::string_view d) { return e.deutsch < d; });
    if (eintrag == katalog.end() || eintrag->deutsch != deutsch) {
        return deutsch;
    }
    return eintrag->englisch;
}

std::string uebersetzt(Sprache sprache, std::string_view deutsch) {
    return std::string(uebersetze(sprache, deutsch));
}

} // namespace rosette

/*
 * Looks up German texts in the generated English table and fills named values into sentences. A
 * lookup falls back to the German text, so a gap in the table never yields an empty string.
 */
#include "katalog.h"

#include <algorithm>

namespace rosette {

// Written by rosette-katalogtabelle from i18n/rosette_en.ts at build time.
extern const Katalogeintrag englischeTexte[];
extern const std::size_t englischeTexteAnzahl;

std::span<const Katalogeintrag> englischerKatalog() {
    // The count leaves out the empty entry that closes the table.
    return {englischeTexte, englischeTexteAnzahl};
}

std::string_view uebersetze(Sprache sprache, std::string_view deutsch) {
    if (sprache == Sprache::deutsch) {
        return deutsch;
    }
    const auto katalog = englischerKatalog();
    // Binary search needs the table in the order of <, which the generator's std::map provides.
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

std::string eingesetzt(std::string_view text, std::initializer_list<Einsetzung> werte) {
    std::string ergebnis;
    while (!text.empty()) {
        const std::size_t auf = text.find('{');
        const std::size_t zu = text.find('}', auf);
        // Without a complete pair of braces left, the rest is kept as it stands.
        if (auf == std::string_view::npos || zu == std::string_view::npos) {
            break;
        }
        ergebnis += text.substr(0, auf);
        const std::string_view name = text.substr(auf + 1, zu - auf - 1);
        const auto* wert = std::find_if(werte.begin(), werte.end(),
                                        [name](const Einsetzung& e) { return e.name == name; });
        // An unknown name stays with its braces. Inserted values are not searched again, so braces
        // inside them survive.
        ergebnis +=
            wert != werte.end() ? std::string_view(wert->wert) : text.substr(auf, zu - auf + 1);
        text.remove_prefix(zu + 1);
    }
    return ergebnis + std::string(text);
}

} // namespace rosette

/*
 * Converts between the two languages and their short codes, and picks a language from locale
 * values the caller hands in; nothing here keeps state.
 */
#include "sprache.h"

namespace rosette {

std::optional<Sprache> spracheAusKuerzel(std::string_view kuerzel) {
    if (kuerzel == "de") {
        return Sprache::deutsch;
    }
    if (kuerzel == "en") {
        return Sprache::englisch;
    }
    return std::nullopt;
}

const char* kuerzel(Sprache sprache) {
    return sprache == Sprache::englisch ? "en" : "de";
}

Sprache spracheDerUmgebung(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* wert : {lcAll, lcMessages, lang}) {
        if (wert != nullptr && *wert != '\0') {
            const std::string_view name(wert);
            // The character after "en" must end the language code: "en_GB.UTF-8" is English, while
            // "eng" falls to German.
            const bool englisch = name == "en" || name.starts_with("en_") ||
                                  name.starts_with("en.") || name.starts_with("en@");
            return englisch ? Sprache::englisch : Sprache::deutsch;
        }
    }
    return Sprache::deutsch;
}

} // namespace rosette

#pragma once

#include "sprache.h"

#include <span>
#include <string>
#include <string_view>

// Marks a German text of the core for the catalogue. It stays the German literal in the code;
// lupdate files it under `bereich` (a context "kern/…") in i18n/rosette_en.ts, where a
// translator edits it with Qt Linguist like every text of the window.
#define ROSETTE_TEXT(bereich, text) text

namespace rosette {

// One text of the core catalogue: the German source and its English translation.
struct Katalogeintrag {
    std::string_view deutsch;
    std::string_view englisch;
};

// The text in the language: German as it is, English from the catalogue built from
// i18n/rosette_en.ts. A German text the catalogue lacks stays German (the catalogue test
// makes sure there is none).
std::string_view uebersetze(Sprache sprache, std::string_view deutsch);
std::string uebersetzt(Sprache sprache, std::string_view deutsch);

// The whole catalogue, sorted by the German text, for the catalogue test.
std::span<const Katalogeintrag> englischerKatalog();

} // namespace rosette

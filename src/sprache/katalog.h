#pragma once

#include "sprache.h"

#include <initializer_list>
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

// The text with every "{name}" replaced by its value: the values of a sentence go where its
// language puts them.
struct Einsetzung {
    std::string_view name;
    std::string wert;
};
std::string eingesetzt(std::string_view text, std::initializer_list<Einsetzung> werte);

// The whole catalogue, sorted by the German text, for the catalogue test.
std::span<const Katalogeintrag> englischerKatalog();

} // namespace rosette

// The English catalogue against the sources: every text the program marks for translation is
// in it and translated, nothing is left over from texts gone, and each translation keeps the
// placeholders and the blanks at its ends that the program fills in or joins on.

#include "sprache/ts_katalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace rosette {
namespace {

std::string gelesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad);
    std::stringstream text;
    text << ein.rdbuf();
    return text.str();
}

const std::vector<TsEintrag>& katalog() {
    static const std::vector<TsEintrag> eintraege = leseTsKatalog(gelesen(ROSETTE_KATALOG_EN));
    return eintraege;
}

std::string name(const TsEintrag& e) {
    return e.kontext + ": " + e.quelle;
}

TEST(Katalog, JederTextIstUebersetzt) {
    ASSERT_GT(katalog().size(), 300u);
    for (const TsEintrag& e : katalog()) {
        SCOPED_TRACE(name(e));
        EXPECT_FALSE(e.unfertig);
        EXPECT_FALSE(e.verschwunden);
        EXPECT_FALSE(e.uebersetzung.empty());
    }
}

// %1 … %99, %n and %L1 for Qt's arg(), {name} for a value the core puts in.
std::multiset<std::string> platzhalter(const std::string& text) {
    static const std::regex muster(R"(%L?[0-9]{1,2}|%n|\{[A-Za-z]+\})");
    std::multiset<std::string> gefunden;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), muster);
         it != std::sregex_iterator(); ++it) {
        gefunden.insert(it->str());
    }
    return gefunden;
}

// The blanks at a text's ends join it to the number or name beside it.
std::pair<std::string, std::string> raender(const std::string& text) {
    const auto anfang = text.find_first_not_of(" \n");
    if (anfang == std::string::npos) {
        return {text, ""};
    }
    const auto ende = text.find_last_not_of(" \n");
    return {text.substr(0, anfang), text.substr(ende + 1)};
}

TEST(Katalog, PlatzhalterUndRaenderBleiben) {
    for (const TsEintrag& e : katalog()) {
        SCOPED_TRACE(name(e));
        EXPECT_EQ(platzhalter(e.uebersetzung), platzhalter(e.quelle));
        EXPECT_EQ(raender(e.uebersetzung), raender(e.quelle));
        const auto kuerzel = [](const std::string& t) {
            return std::count(t.begin(), t.end(), '&');
        };
        EXPECT_EQ(kuerzel(e.uebersetzung), kuerzel(e.quelle)) << "menu accelerators";
    }
}

// lupdate over today's sources, into a copy of the catalogue, must find the same texts: none
// new (it would be unfinished) and none gone (it would be vanished).
TEST(Katalog, PasstZuDenQuellen) {
    const auto kopie = std::filesystem::path(::testing::TempDir()) / "rosette_en_pruefung.ts";
    std::filesystem::copy_file(ROSETTE_KATALOG_EN, kopie,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string aufruf = std::string("\"") + ROSETTE_LUPDATE + "\" " +
                               ROSETTE_LUPDATE_OPTIONEN + " \"" + ROSETTE_QUELLEN + "\" -ts \"" +
                               kopie.string() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(aufruf.c_str()), 0) << aufruf;
    std::set<std::string> vorher;
    for (const TsEintrag& e : katalog()) {
        vorher.insert(name(e));
    }
    std::set<std::string> nachher;
    for (const TsEintrag& e : leseTsKatalog(gelesen(kopie))) {
        SCOPED_TRACE(name(e));
        EXPECT_FALSE(e.unfertig)
            << "a new text: run the target update_translations and translate it";
        EXPECT_FALSE(e.verschwunden) << "a text no longer in the sources";
        nachher.insert(name(e));
    }
    EXPECT_EQ(nachher, vorher);
}

} // namespace
} // namespace rosette

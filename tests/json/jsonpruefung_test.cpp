/*
 * Holds pruefeJson to the JSON standard from both sides: valid texts must give no fault, broken
 * ones exactly the expected reason, line and column. Further tests cut a valid text at each
 * length, go past the nesting bound and check how gekuerzt shortens long texts. An empty optional
 * means that the text is valid.
 */
#include "json/jsonpruefung.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rosette {

// Stands outside the anonymous namespace so that GoogleTest finds it by argument-dependent lookup
// in the namespace of Jsonfehler.
void PrintTo(const Jsonfehler& f, std::ostream* aus) {
    *aus << "{\"" << f.grund << "\", Zeile " << f.zeile << ", Spalte " << f.spalte
         << (f.abgebrochen ? ", abgebrochen}" : "}");
}

namespace {

// What RFC 8259 allows, at its edges: every escape, numbers of every form, nesting to the
// bound, names that differ only in their escapes' spelling of another character.
TEST(Jsonpruefung, NimmtJedesJsonDesStandards) {
    // Some entries sit just inside a limit: 4.9e-324 is the smallest double above zero, the
    // integer of 30 digits exceeds 64 bits but not the range of a double, and the lone surrogate
    // escape fits the grammar. Names are compared decoded and by case, so a, b written as an
    // escape, and A are three names.
    const char* const texte[] = {
        "{}",
        "[]",
        " \t\r\n{ \"a\" : [ 1 , -0 , 0.5 , -12.25e+3 , 1E-2 , 0e0 ] } \n",
        R"("\" \\ \/ \b \f \n \r \t \u00e4 \uD83D\uDE00")",
        "\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\"",
        "true",
        "null",
        R"({"a": {"a": {"a": false}}, "b": [{"a": 1}, {"a": 2}]})",
        R"({"a": 1, "\u0062": 2, "A": 3})",
        "123456789012345678901234567890",
        "[1.7976931348623157e308, 4.9e-324, -0.0]",
        "\"\\ud800\"",
    };
    for (const char* text : texte) {
        SCOPED_TRACE(text);
        const auto fehler = pruefeJson(text);
        // The message is evaluated only when the expectation fails, and then fehler holds a value.
        EXPECT_FALSE(fehler.has_value()) << fehler->grund;
    }
    // Exactly at the bound, which still passes; ZuTiefVerschachtelt takes one bracket more.
    const std::string tief =
        std::string(jsonHoechsteTiefe, '[') + std::string(jsonHoechsteTiefe, ']');
    EXPECT_FALSE(pruefeJson(tief).has_value());
}

// Each fault where an editor shows it: line and column from 1, columns in characters.
TEST(Jsonpruefung, NenntDenWirklichenFehlerMitZeileUndSpalte) {
    struct Fall {
        const char* text;
        Jsonfehler fehler;
    };
    // A faulty number is reported at its first character, a repeated name at its second
    // occurrence, a surplus comma at the comma itself. Columns count characters, not bytes: in the
    // last case the # is the 8th character but the 10th byte. Of the invalid UTF-8, C0 AF is an
    // overlong form and ED A0 80 an encoded surrogate. 1e400 is too large for a double and -1e-400
    // too small.
    const Fall faelle[] = {
        {R"({"a": "\q"})", {"ein Text enthält das Escape „\\q“, das JSON nicht kennt", 1, 8}},
        {R"({"a": "\x41"})", {"ein Text enthält das Escape „\\x“, das JSON nicht kennt", 1, 8}},
        {"[\"\\\n\"]", {"ein Text enthält das Escape „\\\\n“, das JSON nicht kennt", 1, 3}},
        {R"(["\u12G4"])", {"nach „\\u“ stehen in einem Text nicht vier Hexadezimalziffern", 1, 3}},
        {"{\"a\": .5}",
         {"die Zahl „.5“ beginnt mit dem Punkt; JSON schreibt eine Null davor", 1, 7}},
        {"[01]", {"die Zahl „01“ beginnt mit einer Null, die JSON nicht zulässt", 1, 2}},
        {"[-01]", {"die Zahl „-01“ beginnt mit einer Null, die JSON nicht zulässt", 1, 2}},
        {"[0x1]",
         {"die Zahl „0x1“ ist hexadezimal geschrieben; JSON kennt nur Dezimalzahlen", 1, 2}},
        {"[+1]", {"die Zahl „+1“ beginnt mit „+“, das JSON vor einer Zahl nicht kennt", 1, 2}},
        {"[1.]", {"die Zahl „1.“ hat nach dem Punkt keine Ziffern", 1, 2}},
        {"[1e]", {"die Zahl „1e“ hat im Exponenten keine Ziffern", 1, 2}},
        {"[1.5.2]", {"die Zahl „1.5.2“ ist falsch geschrieben", 1, 2}},
        {"[-]", {"die Zahl „-“ ist falsch geschrieben", 1, 2}},
        {"[1e400]", {"die Zahl „1e400“ liegt jenseits dessen, was eine Zahl fassen kann", 1, 2}},
        {"[-1e-400]",
         {"die Zahl „-1e-400“ liegt jenseits dessen, was eine Zahl fassen kann", 1, 2}},
        {"{\"format\": 1,\n \"format\": 2}",
         {"der Name „format“ steht zweimal in einem Objekt", 2, 2}},
        {R"({"a": 1, "\u0061": 2})", {"der Name „a“ steht zweimal in einem Objekt", 1, 10}},
        {"{\"a\": 1,\n}", {"nach dem letzten Eintrag steht ein Komma zu viel", 1, 8}},
        {"[1, 2, ]", {"nach dem letzten Eintrag steht ein Komma zu viel", 1, 6}},
        {"{\"a\" 1}", {"nach dem Namen „a“ fehlt der Doppelpunkt, dort steht „1“", 1, 6}},
        {"[\"a\" \"b\"]",
         {"nach einem Eintrag fehlt das Komma oder die schließende Klammer „]“, dort steht „\"“", 1,
          6}},
        {"{a: 1}",
         {"an dieser Stelle fehlt ein Name in doppelten Anführungszeichen, dort steht „a“", 1, 2}},
        {"['a']", {"ein Text steht in JSON in doppelten Anführungszeichen, nicht in „'“", 1, 2}},
        {"[tru]", {"das Wort „tru“ kennt JSON nicht (nur true, false und null)", 1, 2}},
        {"[NaN]", {"das Wort „NaN“ kennt JSON nicht (nur true, false und null)", 1, 2}},
        {"// Notiz\n{}", {"an dieser Stelle fehlt ein Wert, dort steht „/“", 1, 1}},
        {"{} {}", {"nach dem Ende des Werts steht noch „{“", 1, 4}},
        {"[\"a\tb\"]",
         {"in einem Text steht das Steuerzeichen „\\t“, das JSON nur als Escape wie \\n oder "
          "\\u0001 zulässt",
          1, 4}},
        {"[\"Lein\xFF\"]", {"ein Text ist kein gültiges UTF-8, dort steht „\\xFF“", 1, 7}},
        {"[\"\xC0\xAF\"]", {"ein Text ist kein gültiges UTF-8, dort steht „\\xC0“", 1, 3}},
        {"[\"\xED\xA0\x80\"]", {"ein Text ist kein gültiges UTF-8, dort steht „\\xED“", 1, 3}},
        {"\xEF\xBB\xBF{}", {"an dieser Stelle fehlt ein Wert, dort steht „\xEF\xBB\xBF“", 1, 1}},
        {"[\"\xC3\xA4\xC3\xB6\", #]", {"an dieser Stelle fehlt ein Wert, dort steht „#“", 1, 8}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // An empty optional is unequal to any fault, so a text wrongly accepted fails here as
        // well.
        EXPECT_EQ(pruefeJson(fall.text), fall.fehler);
    }
}

// A text that ends in the middle of a value is one cut off, wherever it ends.
TEST(Jsonpruefung, EinAbgebrochenerTextIstAbgebrochen) {
    // The outer object closes only with the last character, so no shorter piece is valid. A bare
    // number would not do: 12 cut to 1 is still complete.
    const std::string ganz = R"({"a": [1, -2.5e3, "t\u00e4xt", true, null], "b": {"c": false}})";
    ASSERT_FALSE(pruefeJson(ganz).has_value());
    // The cuts fall within the number, the escape and the words too, where a half-read token must
    // count as cut off, not as misspelt.
    for (std::size_t laenge = 1; laenge < ganz.size(); ++laenge) {
        SCOPED_TRACE(ganz.substr(0, laenge));
        const auto fehler = pruefeJson(ganz.substr(0, laenge));
        // Ends the test before the next line would read a fault that is not there.
        ASSERT_TRUE(fehler.has_value());
        EXPECT_TRUE(fehler->abgebrochen) << fehler->grund;
    }
}

TEST(Jsonpruefung, ZuTiefVerschachtelt) {
    // One bracket above the bound of 64. Column 65 is that bracket, so the fault is named where
    // the depth is first exceeded.
    const std::string tief = std::string(jsonHoechsteTiefe + 1, '[') + "]";
    EXPECT_EQ(pruefeJson(tief),
              (Jsonfehler{"die Werte sind tiefer als 64 Ebenen verschachtelt", 1, 65}));
    // A million brackets are refused at the bound, not followed down the stack.
    EXPECT_TRUE(pruefeJson(std::string(1'000'000, '[')).has_value());
}

TEST(Gekuerzt, VierzigZeichenUndNieMittenImZeichen) {
    EXPECT_EQ(gekuerzt("kurz"), "kurz");
    EXPECT_EQ(gekuerzt(std::string(40, 'x')), std::string(40, 'x'));
    // The ellipsis comes on top of the 40 characters and is not counted among them.
    EXPECT_EQ(gekuerzt(std::string(41, 'x')), std::string(40, 'x') + "…");
    // Each ä takes two bytes in UTF-8. Counting bytes would keep only 20 of them, and an odd limit
    // would cut one in half.
    std::string umlaute;
    for (int i = 0; i < 50; ++i) {
        umlaute += "ä";
    }
    std::string vierzig;
    for (int i = 0; i < 40; ++i) {
        vierzig += "ä";
    }
    EXPECT_EQ(gekuerzt(umlaute), vierzig + "…");
    // size() counts bytes, so the ellipsis adds three: 43 in all.
    EXPECT_EQ(gekuerzt(std::string(900'000, 'k')).size(), 40u + std::string("…").size());
}

} // namespace
} // namespace rosette

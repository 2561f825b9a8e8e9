/*
 * Turns the XML text of a Qt Linguist catalogue into a flat list of messages by plain text search,
 * without building a document tree. leseTsKatalog walks the contexts and, inside each, the
 * messages; naechstes does both walks, its position argument carrying the search forward from one
 * element to the next. The views in Element point into the caller's text, so they hold only as
 * long as that string lives; entschluesselt copies what is kept into strings of the entry.
 */
#include "ts_katalog.h"

#include <string_view>

namespace rosette {

namespace {

// Decodes in a single pass and never looks again at what it wrote: "&amp;lt;" gives "&lt;", not
// "<".
std::string entschluesselt(std::string_view xml) {
    static constexpr std::pair<std::string_view, char> namen[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string text;
    for (std::size_t i = 0; i < xml.size();) {
        bool ersetzt = false;
        for (const auto& [name, zeichen] : namen) {
            if (xml.substr(i, name.size()) == name) {
                text += zeichen;
                i += name.size();
                ersetzt = true;
                break;
            }
        }
        if (ersetzt) {
            continue;
        }
        // Of the numeric references only the hexadecimal form is decoded: "&#x9;" becomes a tab.
        // Any other "&" is copied as it stands.
        const std::size_t ende = xml.find(';', i);
        if (xml.substr(i, 3) == "&#x" && ende != std::string_view::npos) {
            text += static_cast<char>(
                std::stoi(std::string(xml.substr(i + 3, ende - i - 3)), nullptr, 16));
            i = ende + 1;
        } else {
            text += xml[i++];
        }
    }
    return text;
}

// One element <tag …>inhalt</tag> (or <tag …/>) found from `ab` on.
struct Element {
    std::string_view kopf;
    std::string_view inhalt;
};

// The next element named exactly `tag` from `ab` on, or none; `ab` moves past it.
bool naechstes(std::string_view xml, std::string_view tag, std::size_t& ab, Element& element) {
    for (std::size_t anfang = xml.find('<', ab); anfang != std::string_view::npos;
         anfang = xml.find('<', anfang + 1)) {
        const std::string_view rest = xml.substr(anfang + 1);
        // The character after the name has to end it, so a search for "context" passes over
        // "contexts".
        if (rest.substr(0, tag.size()) != tag ||
            (rest.size() > tag.size() && rest[tag.size()] != '>' && rest[tag.size()] != ' ' &&
             rest[tag.size()] != '/')) {
            continue;
        }
        const std::size_t kopfende = xml.find('>', anfang);
        element.kopf = xml.substr(anfang, kopfende - anfang);
        if (xml[kopfende - 1] == '/') {
            element.inhalt = {};
            ab = kopfende + 1;
            return true;
        }
        const std::string schluss = "</" + std::string(tag) + ">";
        // The first closing tag of this name ends the element, so an element must not contain
        // another of the same name.
        const std::size_t ende = xml.find(schluss, kopfende);
        element.inhalt = xml.substr(kopfende + 1, ende - kopfende - 1);
        ab = ende + schluss.size();
        return true;
    }
    return false;
}

// Where the element is missing the result is empty and `kopf` keeps its old value.
std::string_view inhalt(std::string_view xml, std::string_view tag, std::string_view* kopf) {
    std::size_t ab = 0;
    Element element;
    if (!naechstes(xml, tag, ab, element)) {
        return {};
    }
    if (kopf != nullptr) {
        *kopf = element.kopf;
    }
    return element.inhalt;
}

} // namespace

std::vector<TsEintrag> leseTsKatalog(const std::string& xml) {
    std::vector<TsEintrag> eintraege;
    std::size_t ab = 0;
    Element kontext;
    while (naechstes(xml, "context", ab, kontext)) {
        const std::string name = entschluesselt(inhalt(kontext.inhalt, "name", nullptr));
        std::size_t imKontext = 0;
        Element nachricht;
        // Searching only the context's own content, from 0 each time, keeps every message with the
        // context it belongs to.
        while (naechstes(kontext.inhalt, "message", imKontext, nachricht)) {
            // Fresh for each message: without a translation element it stays empty and both flags
            // come out false.
            std::string_view kopf;
            TsEintrag eintrag;
            eintrag.kontext = name;
            eintrag.quelle = entschluesselt(inhalt(nachricht.inhalt, "source", nullptr));
            eintrag.uebersetzung = entschluesselt(inhalt(nachricht.inhalt, "translation", &kopf));
            eintrag.unfertig = kopf.find("type=\"unfinished\"") != std::string_view::npos;
            eintrag.verschwunden = kopf.find("type=\"vanished\"") != std::string_view::npos ||
                                   kopf.find("type=\"obsolete\"") != std::string_view::npos;
            eintraege.push_back(std::move(eintrag));
        }
    }
    return eintraege;
}

} // namespace rosette

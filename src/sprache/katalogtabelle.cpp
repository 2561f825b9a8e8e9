// rosette-katalogtabelle TS CPP: writes the core's English catalogue as a C++ table, from the
// contexts "kern/…" of a Qt Linguist file. Runs at build time, so the core reads its texts
// without Qt and without a file at run time. An unfinished or vanished entry is left out (the
// core then keeps the German text, and the catalogue test names it); a German text that two
// contexts translate differently stops the build, as the core looks texts up by the German
// alone.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string entschluesselt(const std::string& xml) {
    static const std::pair<const char*, const char*> namen[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
    std::string text;
    for (std::size_t i = 0; i < xml.size();) {
        bool ersetzt = false;
        for (const auto& [name, zeichen] : namen) {
            const std::string n(name);
            if (xml.compare(i, n.size(), n) == 0) {
                text += zeichen;
                i += n.size();
                ersetzt = true;
                break;
            }
        }
        if (!ersetzt && xml.compare(i, 3, "&#x") == 0) {
            const std::size_t ende = xml.find(';', i);
            text += static_cast<char>(std::stoi(xml.substr(i + 3, ende - i - 3), nullptr, 16));
            i = ende + 1;
        } else if (!ersetzt) {
            text += xml[i++];
        }
    }
    return text;
}

// The text between <tag…> and </tag> from `ab` on, or none; `ab` moves past it.
bool element(const std::string& xml, const std::string& tag, std::size_t& ab, std::string& inhalt,
             std::string& kopf) {
    const std::size_t anfang = xml.find("<" + tag, ab);
    if (anfang == std::string::npos) {
        return false;
    }
    const std::size_t kopfende = xml.find('>', anfang);
    kopf = xml.substr(anfang, kopfende - anfang);
    if (xml[kopfende - 1] == '/') {
        inhalt.clear();
        ab = kopfende + 1;
        return true;
    }
    const std::size_t schluss = xml.find("</" + tag + ">", kopfende);
    inhalt = xml.substr(kopfende + 1, schluss - kopfende - 1);
    ab = schluss + tag.size() + 3;
    return true;
}

std::string alsLiteral(const std::string& text) {
    std::string literal = "\"";
    for (const char zeichen : text) {
        if (zeichen == '"' || zeichen == '\\') {
            literal += '\\';
            literal += zeichen;
        } else if (zeichen == '\n') {
            literal += "\\n";
        } else {
            literal += zeichen;
        }
    }
    return literal + "\"";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "Aufruf: rosette-katalogtabelle KATALOG.ts TABELLE.cpp\n";
        return 2;
    }
    std::ifstream ein(argv[1]);
    std::stringstream gelesen;
    gelesen << ein.rdbuf();
    const std::string xml = gelesen.str();
    std::map<std::string, std::string> texte;
    std::size_t ab = 0;
    std::string kontext;
    std::string kopf;
    while (element(xml, "context", ab, kontext, kopf)) {
        std::size_t imKontext = 0;
        std::string name;
        element(kontext, "name", imKontext, name, kopf);
        if (!name.starts_with("kern/")) {
            continue;
        }
        std::string nachricht;
        while (element(kontext, "message", imKontext, nachricht, kopf)) {
            std::size_t inNachricht = 0;
            std::string quelle;
            std::string uebersetzung;
            element(nachricht, "source", inNachricht, quelle, kopf);
            element(nachricht, "translation", inNachricht, uebersetzung, kopf);
            if (kopf.find("type=") != std::string::npos || uebersetzung.empty()) {
                continue;
            }
            const auto [ort, neu] =
                texte.emplace(entschluesselt(quelle), entschluesselt(uebersetzung));
            if (!neu && ort->second != entschluesselt(uebersetzung)) {
                std::cerr << argv[1] << ": zwei Übersetzungen für „" << ort->first << "“\n";
                return 1;
            }
        }
    }
    std::ofstream aus(argv[2]);
    aus << "// Written by rosette-katalogtabelle from " << argv[1] << "; do not edit.\n"
        << "#include \"sprache/katalog.h\"\n\nnamespace rosette {\n\n"
        << "extern const Katalogeintrag englischeTexte[];\n"
        << "extern const std::size_t englischeTexteAnzahl;\n\n"
        << "const Katalogeintrag englischeTexte[] = {\n";
    for (const auto& [deutsch, englisch] : texte) {
        aus << "    {" << alsLiteral(deutsch) << ", " << alsLiteral(englisch) << "},\n";
    }
    aus << "    {\"\", \"\"}};\nconst std::size_t englischeTexteAnzahl = " << texte.size()
        << ";\n\n} // namespace rosette\n";
    return aus ? 0 : 1;
}

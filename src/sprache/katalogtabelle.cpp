// rosette-katalogtabelle TS CPP: writes the core's English catalogue as a C++ table, from the
// contexts "kern/…" of a Qt Linguist file. Runs at build time, so the core reads its texts
// without Qt and without a file at run time. An unfinished or vanished entry is left out (the
// core then keeps the German text, and the catalogue test names it); a German text that two
// contexts translate differently stops the build, as the core looks texts up by the German
// alone.

#include "ts_katalog.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string alsLiteral(const std::string& text) {
    std::string literal = "\"";
    for (const char zeichen : text) {
        if (zeichen == '"' || zeichen == '\\') {
            literal += '\\';
            literal += zeichen;
        } else if (zeichen == '\n') {
            literal += "\\n\"\n        \"";
        } else {
            literal += zeichen;
        }
    }
    return literal + "\"";
}

void schreibeTabelle(std::ostream& aus, const std::map<std::string, std::string>& texte,
                     const char* quelle) {
    aus << "// Written by rosette-katalogtabelle from " << quelle << "; do not edit.\n"
        << "#include \"sprache/katalog.h\"\n\nnamespace rosette {\n\n"
        << "extern const Katalogeintrag englischeTexte[];\n"
        << "extern const std::size_t englischeTexteAnzahl;\n\n"
        << "const Katalogeintrag englischeTexte[] = {\n";
    for (const auto& [deutsch, englisch] : texte) {
        aus << "    {" << alsLiteral(deutsch) << ",\n     " << alsLiteral(englisch) << "},\n";
    }
    aus << "    {\"\", \"\"}};\nconst std::size_t englischeTexteAnzahl = " << texte.size()
        << ";\n\n} // namespace rosette\n";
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
    std::map<std::string, std::string> texte;
    for (const rosette::TsEintrag& e : rosette::leseTsKatalog(gelesen.str())) {
        if (!e.kontext.starts_with("kern/") || e.unfertig || e.verschwunden ||
            e.uebersetzung.empty()) {
            continue;
        }
        const auto [ort, neu] = texte.emplace(e.quelle, e.uebersetzung);
        if (!neu && ort->second != e.uebersetzung) {
            std::cerr << argv[1] << ": zwei Übersetzungen für „" << e.quelle << "“\n";
            return 1;
        }
    }
    std::ofstream aus(argv[2]);
    schreibeTabelle(aus, texte, argv[1]);
    return aus ? 0 : 1;
}

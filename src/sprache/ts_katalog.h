#pragma once

#include <string>
#include <vector>

namespace rosette {

// One message of a Qt Linguist file, its texts decoded from XML.
struct TsEintrag {
    std::string kontext;
    std::string quelle;
    std::string uebersetzung;
    bool unfertig = false;     // type="unfinished": not translated yet
    bool verschwunden = false; // type="vanished" or "obsolete": no longer in the sources
};

// The messages of a .ts file in their order. Reads what lupdate writes, no more: contexts,
// messages, source and translation (a plural form is not used by this program).
std::vector<TsEintrag> leseTsKatalog(const std::string& xml);

} // namespace rosette

#pragma once

#include <optional>
#include <string_view>

namespace rosette {

// The language of the program's texts. German is the source every text is written in;
// English is its translation. The report "rotor.txt" is German in either.
enum class Sprache { deutsch, englisch };

// "de" or "en", as --sprache and the settings write it; anything else is none.
std::optional<Sprache> spracheAusKuerzel(std::string_view kuerzel);
const char* kuerzel(Sprache sprache);

// The language the environment asks for, by the POSIX order of LC_ALL, LC_MESSAGES and LANG:
// the first that is set and not empty decides. English where it names English ("en",
// "en_GB.UTF-8"), German otherwise, also for "C" and "POSIX". The caller reads the variables
// (null for one not set), so nothing here looks at the process behind its back.
Sprache spracheDerUmgebung(const char* lcAll, const char* lcMessages, const char* lang);

} // namespace rosette

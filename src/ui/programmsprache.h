#pragma once

#include "sprache/sprache.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

class QSettings;
class QTranslator;

namespace rosette {

// The option that chooses the language for one run, "--sprache de" or "--sprache en".
inline constexpr const char* sprachoption = "--sprache";
// Where "Ansicht" → "Sprache" keeps its choice.
inline constexpr const char* spracheinstellung = "ansicht/sprache";

// The language the arguments ask for ("--sprache en" or "--sprache=en"), if any.
std::optional<Sprache> spracheDerArgumente(const QStringList& argumente);
// The arguments without the language option and its value.
QStringList ohneSprachoption(const QStringList& argumente);

// The language for this run: the arguments', else the one chosen in the window and kept in the
// settings, else the environment's (LC_ALL, LC_MESSAGES, LANG), German otherwise.
Sprache waehleSprache(const QStringList& argumente, const QSettings* einstellungen);

// Installs the window's catalogue for the language (English from the embedded rosette_en.qm;
// German is the source and needs none) and remembers the language for programmsprache().
// Runs before the first window is made, whose texts are set as it is built.
void installiereSprache(Sprache sprache, QTranslator& programmtexte);
Sprache programmsprache();

// How the number fields write numbers in the language: German with the decimal comma, English
// with the point, neither with digit groups.
QLocale zahlenschreibweise();

// A whole text of the core (a refusal, a message), in the program's language, looked up in
// the core's catalogue by its German.
QString kerntext(std::string_view deutsch);

} // namespace rosette

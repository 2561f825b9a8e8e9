#pragma once

#include "rosette/schablonen_befehl.h"

#include <QString>
#include <QStringList>

namespace rosette {

// The option the desktop menu's entry starts the program with: "Schablonen" then writes
// rotor.txt into the subfolder "Rotor" of the user's documents folder, made on first use.
// Started without it, as from a terminal, the report goes to the current folder.
inline constexpr const char* dokumentenoption = "--dokumente";
inline constexpr const char* berichtsunterordner = "Rotor";

// What the program is told when it starts: where the report goes, and the other arguments
// (files to open) in their order.
struct Startangaben {
    Berichtsort bericht;
    QStringList uebrige;
};

// From the arguments after the program's name; `dokumentenordner` is the user's documents
// folder. Without a documents folder the report stays in the current folder.
Startangaben startangabenAus(const QStringList& argumente, const QString& dokumentenordner);

} // namespace rosette

#pragma once

#include "befehlsfenster.h"
#include "files/dateischreiber.h"
#include "rosette.h"

#include <string>

namespace rosette {

inline constexpr const char* statusErgebnis = "Ergebnis in der Datei Rotor.txt";

// Where "Schablonen" puts "rotor.txt": the current working directory, or a folder of its own,
// made with any missing folders above it the first time a report goes there.
struct Berichtsort {
    std::string ordner; // empty: the current working directory
    friend bool operator==(const Berichtsort&, const Berichtsort&) = default;
};

// The report's path as it is handed to the writer.
std::string berichtspfad(const Berichtsort& ort);

// The "Schablonen" command on the fields as the caller read them: clear the surface, show the
// refusal or write "rotor.txt" (through `schreiber`, where `ort` says), report on the status
// line, draw the templates.
void schablonenBefehl(const Rosettenergebnis& eingabe, Befehlsfenster& fenster,
                      Dateischreiber& schreiber, const Berichtsort& ort = {});

} // namespace rosette

#pragma once

#include "bogen/masseinheit.h"
#include "bogen/ringauswahl.h"
#include "bogen/seite.h"
#include "bogen/zuschnitt.h"
#include "model/eingabedaten.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rosette {

// What one call of rosette-export asks for: the six field texts and the files to write.
struct Exportauftrag {
    Feldtexte felder;
    std::optional<std::string> bericht;
    std::optional<std::string> pdf;
    std::optional<std::string> svg;
    std::optional<std::string> schablonenbild;
    std::optional<std::string> grundriss;
    std::optional<double> nahtzugabe; // centimetres, given in `einheit`; none: the default
    Papierformat papier = Papierformat::a4;
    Ausrichtung ausrichtung = Ausrichtung::hochformat;
    Fadenlauf fadenlauf = Fadenlauf::knickkante;
    Ringauswahl ringe;                             // whether each ring exists is told later
    Masseinheit einheit = Masseinheit::zentimeter; // of the sheets and of the allowance given
    bool doppelt = false; // PNG pictures at twice the surface's size
};

// "--help": the usage is printed and nothing else happens.
struct Hilfewunsch {};

// A call that cannot be carried out as written, with the German reason.
struct Aufruffehler {
    std::string meldung;
};

using Befehlszeile = std::variant<Exportauftrag, Hilfewunsch, Aufruffehler>;

// Reads the arguments after the program's name. Options and the six numbers may come in any
// order; after "--" everything is a number, so a value may begin with a minus sign. The
// numbers themselves are not examined here: they are field texts, checked as the window does.
Befehlszeile leseBefehlszeile(const std::vector<std::string>& argumente);

// The usage, in German, as "--help" prints it.
std::string hilfetext();

// Two lines for a call that went wrong: the reason, and where to find the usage.
std::string aufrufhinweis(const Aufruffehler& fehler);

} // namespace rosette

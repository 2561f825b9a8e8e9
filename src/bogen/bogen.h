#pragma once

#include "blatt.h"
#include "rosette/rosette.h"
#include "seite.h"
#include "zuschnitt.h"

#include <variant>
#include <vector>

namespace rosette {

// What the maker chooses in the print or save dialog.
struct Bogenoptionen {
    Seite seite = rosette::seite(Papierformat::a4);
    double nahtzugabe = nahtzugabeStandard; // centimetres, 0 … 2
    Fadenlauf fadenlauf = Fadenlauf::knickkante;
};

// What of the options every template is cut with.
Zuschnittoptionen zuschnittoptionen(const Bogenoptionen& optionen);

using Bogenergebnis = std::variant<std::vector<Blatt>, Bogenfehler>;
using Leinwandergebnis = std::variant<Blatt, Bogenfehler>;

// Everything to print, in order: the overview sheets, then every ring's template at 1:1,
// tiled where it is larger than the printable area; or the German refusal of an allowance
// outside 0 … 2 cm or a printable area below 10 cm × 10 cm.
Bogenergebnis erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen);

// The same with `grundriss` as the plan view of the first sheet: the rosette's plan in the
// window's pixels as a design colours it.
Bogenergebnis erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen,
                            const Zeichnung& grundriss);

// All templates side by side on one canvas at 1:1, top-aligned and 2 cm apart, with the test
// square and the legend below them: the page an SVG is written from, in centimetres; or the
// refusal of the allowance.
Leinwandergebnis erstelleLeinwand(const Rosette& rosette, const Zuschnittoptionen& optionen = {});

} // namespace rosette

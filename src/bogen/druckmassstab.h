#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/masseinheit.h"
#include "schnittteil/zuschnitt.h"

#include <optional>
#include <string>

namespace rosette {

// How much a printer's output must be enlarged across and down so that it comes out at true
// size: a printer that prints the 5 cm test square 4.9 cm wide needs 5 / 4.9 across. Kept per
// paper in the program's settings, since it belongs to the printer, not to the design.
struct Druckmassstab {
    double waagerecht = 1;
    double senkrecht = 1;
    bool neutral() const { return waagerecht == 1 && senkrecht == 1; }
    friend bool operator==(const Druckmassstab&, const Druckmassstab&) = default;
};

// A printer further off than this is broken, not off scale.
inline constexpr double massstabMinimum = 0.8;
inline constexpr double massstabMaximum = 1.2;

// The German refusal of a factor outside 0.8 … 1.2; none for one inside.
std::optional<Bogenfehler> pruefeMassstab(const Druckmassstab& massstab);

// The factors from the test square as measured on a print made without correction, in the
// sheets' unit (the square is 5 cm or 2 in); the refusal of a measure that is no length or
// gives a factor outside 0.8 … 1.2.
using Massstabergebnis = std::variant<Druckmassstab, Bogenfehler>;
Massstabergebnis massstabAusMessung(double waagerecht, double senkrecht, Masseinheit einheit);

// The page as the layout must see it so that, enlarged by the factors onto the paper, every
// line stays inside the paper and its printable area: every length divided by its factor.
Seite seiteVorMassstab(const Seite& papier, const Druckmassstab& massstab);

// The factors as the command line and the settings write them: "1.02,0.985".
std::string massstabText(const Druckmassstab& massstab);

// Reads "X,Y" (points as decimal marks) or one factor for both; none for anything else.
std::optional<Druckmassstab> leseMassstab(std::string_view text);

} // namespace rosette

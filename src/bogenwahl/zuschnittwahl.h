#pragma once

#include "masseinheit.h"

#include <optional>
#include <string>

namespace rosette {

// The seam allowance a maker may choose, in centimetres; 0 cuts along the sewing line.
inline constexpr double nahtzugabeStandard = 0.75;
inline constexpr double nahtzugabeMinimum = 0.0;
inline constexpr double nahtzugabeMaximum = 2.0;
// A maker who counts in inches is offered 1/4 in and chooses up to 3/4 in, the largest quarter
// inch within 2 cm.
inline constexpr double nahtzugabeStandardZoll = 0.25;
inline constexpr double nahtzugabeMaximumZoll = 0.75;
// The steps the allowance is chosen in: a quarter centimetre, an eighth of an inch.
inline constexpr double nahtzugabeSchritt = 0.25;
inline constexpr double nahtzugabeSchrittZoll = 0.125;

// In the unit's own numbers: the allowance a maker starts from, the most and the step.
double nahtzugabeVorgabe(Masseinheit einheit);
double nahtzugabeHoechstens(Masseinheit einheit);
double nahtzugabeSchrittIn(Masseinheit einheit);

// The allowance once the maker counts in `nach`, in centimetres: one unit's default becomes
// the other's (0.75 cm and 1/4 in), any other allowance the nearest step of the new unit within
// its range, so that the steps of that unit reach every usual allowance from it.
double nahtzugabeFuerEinheit(double zentimeter, Masseinheit nach);

// Which way the grainline arrow of every template runs: along the fold 1–4 or along the lower
// edge 1–2.
enum class Fadenlauf { knickkante, unterkante };
inline constexpr Fadenlauf fadenlaeufe[] = {Fadenlauf::knickkante, Fadenlauf::unterkante};

// The grainline's name on the command line and in a design file: "knickkante", "unterkante".
const char* fadenlaufname(Fadenlauf fadenlauf);

// Why sheets cannot be laid out as asked, as the user is told it.
struct Bogenfehler {
    std::string meldung;
    friend bool operator==(const Bogenfehler&, const Bogenfehler&) = default;
};

// The German refusal of an allowance outside 0 … 2 cm; none for one inside.
std::optional<Bogenfehler> pruefeNahtzugabe(double nahtzugabe);

} // namespace rosette

#pragma once

#include "bogenwahl.h"
#include "seite.h"
#include "zuschnittwahl.h"

#include <optional>
#include <string>
#include <string_view>

namespace rosette {

// A sheet of one's own size must be at least this and at most that on each side, centimetres.
inline constexpr double eigenesPapierMinimum = 10;
inline constexpr double eigenesPapierMaximum = 500;

// A paper as the command line and a design file name it: one of papierformate by its name
// ("A0", "rolle:91.4", "Letter", any case; a roll also by its width in inches "rolle:36in" or to
// the centimetre "rolle:91"), or a size of one's own "50x70" (width × height in centimetres,
// decimal point or comma).
struct Papierangabe {
    Papierformat format = Papierformat::a4;
    Papiermass mass = {};
    friend bool operator==(const Papierangabe&, const Papierangabe&) = default;
};
std::optional<Papierangabe> lesePapier(std::string_view text);

// How the paper is written back: its name, or "50x70" for a size of one's own.
std::string papierText(const Papierangabe& angabe);

// The German refusal of a size of one's own under 10 × 10 cm or over 500 cm; none otherwise.
std::optional<Bogenfehler> pruefePapiermass(const Papiermass& mass);

// The page the choice prints on, `rand` inside every edge: the named paper, or the maker's own
// size, turned for landscape.
Seite seiteDerWahl(const Bogenwahl& wahl, double rand = standardRand);

// How the options dialog names a paper: "A0 (84,1 × 118,9 cm)", "Rolle 91,4 cm (36 in)".
std::string papierbeschreibung(Papierformat format);

} // namespace rosette

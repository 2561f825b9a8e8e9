#pragma once

#include "zuschnittwahl.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rosette {

// Which rings' templates go on paper: all of them, or those a list names.
struct Ringauswahl {
    std::vector<int> ringe; // ascending, each once; empty: every ring
    bool alle() const { return ringe.empty(); }
    friend bool operator==(const Ringauswahl&, const Ringauswahl&) = default;
};

// Reads "alle" (or nothing) and lists such as "1,3-5" or "2, 4": ring numbers from 1 and
// ascending ranges, separated by commas, blanks allowed around them. None for anything else;
// whether the rings exist is for pruefeRingauswahl to say.
std::optional<Ringauswahl> leseRingauswahl(std::string_view text);

// What the maker is told when a list cannot be read: the text and how a list looks.
std::string ringlistenfehler(std::string_view text);

// The German refusal of a list that names a ring the rosette does not have; none if every
// named ring is one of 1 … ringe. `herkunft` says where the list was given ("„--ringe“",
// "„bogen.ringe“ im Entwurf „stern.rosette“"), where the maker could not otherwise tell.
std::optional<Bogenfehler> pruefeRingauswahl(const Ringauswahl& auswahl, int ringe,
                                             std::string_view herkunft = {});

// The rings chosen, ascending, for a rosette of `ringe` rings.
std::vector<int> gewaehlteRinge(const Ringauswahl& auswahl, int ringe);

// The choice as the dialog and the sheets write it: "alle", or "1, 3–5".
std::string ringauswahlText(const Ringauswahl& auswahl);

} // namespace rosette

#pragma once

#include "entwurf.h"

#include <cstddef>
#include <string>
#include <vector>

namespace rosette {

// The name the one colourway of a design without named ones goes by.
inline constexpr const char* ersteVariante = "Farbvariante 1";

// Every colourway of the design in its order, the current one with its colouring: at least one.
std::vector<Farbvariante> farbvarianten(const Entwurf& entwurf);

// The design with colourway `index` the current one, its colouring in `faerbung`; the one left
// keeps its colouring in the list. An index beyond the list changes nothing.
Entwurf mitVariante(Entwurf entwurf, std::size_t index);

// The design with a new colourway after the others, the current one from now on.
Entwurf mitNeuerVariante(Entwurf entwurf, const std::string& name, const Faerbung& faerbung);

// The design without colourway `index`; the last one left stays. The current one becomes the
// one before it where it was the one removed.
Entwurf ohneVariante(Entwurf entwurf, std::size_t index);

Entwurf mitVariantenname(Entwurf entwurf, std::size_t index, const std::string& name);

// "Farbvariante n" with the first n no colourway of the design is called.
std::string neuerVariantenname(const Entwurf& entwurf);

// The design of each colourway by itself, as the fabric requirement, the sheets and the plan
// picture of that colourway read it.
Entwurf alsVariante(const Entwurf& entwurf, std::size_t index);

} // namespace rosette

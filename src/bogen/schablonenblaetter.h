#pragma once

#include "blatt.h"
#include "zuschnitt.h"

#include <string>
#include <vector>

namespace rosette {

// The heading of a tile: "Ring 3, Reihe 1, Spalte 2 – Blatt 2 von 4".
std::string kacheltext(const Kachel& kachel);

// Ring `ring`'s template at 1:1 on as many sheets as it needs, turned where that saves a sheet
// and lettered upright for that turn; tiles holding nothing of it are left out. The page is
// one that pruefeSeite accepted, the allowance one that pruefeNahtzugabe accepted.
std::vector<Blatt> schablonenblaetter(const Rosette& rosette, int ring,
                                      const Zuschnittoptionen& optionen, const Seite& seite);

} // namespace rosette

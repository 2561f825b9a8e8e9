#pragma once

#include "blatt.h"
#include "leinwandplan.h"
#include "masseinheit.h"
#include "seitenaufteilung.h"

#include <vector>

namespace rosette {

// The printed pages of the canvas, row by row and left to right: each shows its part of the
// canvas in the field, the marks of the strips it shares with its neighbours, and the test
// square with the legend where the field is free. The headings are drawn by the caller, who
// knows how many pages there are.
std::vector<Blatt> kachelblaetter(const Leinwandplan& plan, const Seite& seite,
                                  const Seitenaufteilung& aufteilung, Masseinheit einheit);

} // namespace rosette

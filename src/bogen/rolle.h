#pragma once

#include "blatt/blatt.h"
#include "bogenwahl/bogenwahl.h"
#include "bogenwahl/masseinheit.h"
#include "rosette/rosette.h"
#include "schnittteil/zuschnitt.h"

#include <optional>
#include <vector>

namespace rosette {

// The sheets laid out for a roll (pages rollenlaenge long) as a plotter prints them: each
// sheet cut below what it shows, its test square and legend brought up below the rest, and,
// where the canvas takes a single page, every sheet one after the other on one page, as long as
// they need. Lengths in centimetres.
//
//   ┌ roll ┐        ┌ roll ┐
//   │ map  │        │ map  │  first sheet, cut below its content
//   │      │        ├──────┤
//   │ ···  │   →    │ ▭ ▭  │  the canvas
//   ├──────┤        │ ▭    │
//   │ ▭ ▭  │        │ □    │  test square brought up
//   │ ▭    │        └──────┘
//   │  □   │
std::vector<Blatt> aufDerRolle(std::vector<Blatt> blaetter, Masseinheit einheit);

// The German refusal of a roll narrower than a chosen template plus the margins, in the
// template's narrowest turn; none where every template fits across.
std::optional<Bogenfehler> pruefeRollenbreite(const Rosette& rosette, const Bogenwahl& wahl,
                                              double druckbreite);

} // namespace rosette

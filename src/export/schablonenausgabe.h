#pragma once

#include "bogen/bogen.h"
#include "output/dateischreiber.h"
#include "rosette/rosette.h"

#include <optional>
#include <string>

namespace rosette {

// The templates at true size as a PDF file, all sheets in order, the first with `grundriss`
// (the plan in the window's pixels) if given, else the plain plan. On failure, the German
// message for the user: why the sheets cannot be laid out, or why the file cannot be written.
std::optional<std::string>
speichereSchablonenPdf(Dateischreiber& schreiber, const std::string& pfad, const Rosette& rosette,
                       const Bogenoptionen& optionen,
                       const std::optional<Zeichnung>& grundriss = std::nullopt);

// All templates side by side at true size as one SVG canvas in millimetres; failures as above.
std::optional<std::string> speichereSchablonenSvg(Dateischreiber& schreiber,
                                                  const std::string& pfad, const Rosette& rosette,
                                                  double nahtzugabe);

} // namespace rosette

#pragma once

#include <optional>
#include <string>

namespace rosette {

enum class Bildformat { png, svg };

// The format a file name asks for by its ending (".png" or ".svg", in any case); none for any
// other ending.
std::optional<Bildformat> bildformatNachEndung(const std::string& pfad);

// The cutting layout's file: pages as a PDF, or one canvas as an SVG.
enum class Planformat { pdf, svg };
std::optional<Planformat> planformatNachEndung(const std::string& pfad);

// Whether the fabric requirement goes into a CSV file (".csv" in any case) rather than a text.
bool istCsvDatei(const std::string& pfad);

} // namespace rosette

#pragma once

#include "dateischreiber.h"

#include <string>
#include <variant>

namespace rosette {

// Whether a folder stood there already or had to be made.
enum class Ordnerlage { vorhanden, angelegt };

using Ordnerergebnis = std::variant<Ordnerlage, Schreibfehler>;

// Makes the folder and every missing folder above it, or says in German why it cannot:
// "Der Ordner „<pfad>“ konnte nicht angelegt werden: <grund>.".
Ordnerergebnis sorgeFuerOrdner(const std::string& pfad);

} // namespace rosette

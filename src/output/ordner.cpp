#include "ordner.h"

#include "anfuehrung.h"

#include <filesystem>
#include <system_error>

namespace rosette {

namespace {

Schreibfehler ordnerfehler(const std::string& pfad, const std::error_code& fehler) {
    return {"Der Ordner " + inAnfuehrungszeichen(pfad) +
            " konnte nicht angelegt werden: " + fehlergrund(fehler.value()) + "."};
}

} // namespace

// create_directories answers "not made" both for a folder that stands there and for a file of
// that name; only the first is a folder to write into.
Ordnerergebnis sorgeFuerOrdner(const std::string& pfad) {
    std::error_code fehler;
    if (std::filesystem::create_directories(pfad, fehler)) {
        return Ordnerlage::angelegt;
    }
    if (fehler) {
        return ordnerfehler(pfad, fehler);
    }
    if (!std::filesystem::is_directory(pfad, fehler)) {
        return ordnerfehler(pfad, std::make_error_code(std::errc::not_a_directory));
    }
    return Ordnerlage::vorhanden;
}

} // namespace rosette

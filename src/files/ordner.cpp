#include "ordner.h"

#include "text/anfuehrung.h"

#include <filesystem>
#include <system_error>

namespace rosette {

namespace {

Schreibfehler ordnerfehler(const std::string& pfad, const std::error_code& fehler) {
    return {"Der Ordner " + inAnfuehrungszeichen(pfad) +
            " konnte nicht angelegt werden: " + fehlergrund(fehler.value()) + "."};
}

} // namespace

// A file under the folder's own name is told as such; create_directories would call it a part
// of the path that is no folder.
Ordnerergebnis sorgeFuerOrdner(const std::string& pfad) {
    std::error_code fehler;
    const auto art = std::filesystem::status(pfad, fehler).type();
    if (art == std::filesystem::file_type::directory) {
        return Ordnerlage::vorhanden;
    }
    if (art != std::filesystem::file_type::not_found && art != std::filesystem::file_type::none) {
        return ordnerfehler(pfad, std::make_error_code(std::errc::file_exists));
    }
    if (!std::filesystem::create_directories(pfad, fehler) && fehler) {
        return ordnerfehler(pfad, fehler);
    }
    return Ordnerlage::angelegt;
}

} // namespace rosette

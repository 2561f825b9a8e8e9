#pragma once

#include "entwurf/entwurf.h"
#include "files/dateischreiber.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <variant>

namespace rosette {

// Why a design file cannot be opened, as the user is told it: the file and what is wrong, in
// one German line.
struct Lesefehler {
    std::string meldung;
    friend bool operator==(const Lesefehler&, const Lesefehler&) = default;
};

using Entwurfsergebnis = std::variant<Entwurf, Lesefehler>;

// A design of ten rings, each segment coloured on its own, takes some 30 kB; a file larger
// than this is no design and is refused by its size, unread.
inline constexpr std::int64_t entwurfHoechstgroesse = 1 << 20;

// Reads the design file at `pfad`: a regular file of at most entwurfHoechstgroesse bytes,
// never more than that read, holding a design of the format "rosette-entwurf" up to version 1
// that fits its own inputs (pruefeEntwurf). The colouring comes normalised.
Entwurfsergebnis leseEntwurf(const std::string& pfad);

// The design in the bytes of a file; `pfad` only names the file in the message.
Entwurfsergebnis entwurfAus(const QByteArray& inhalt, const std::string& pfad);

// The design as the UTF-8 JSON text of its file, with the colouring normalised.
std::string entwurfstext(const Entwurf& entwurf);

// Writes the design file through `schreiber`, whole or not at all.
std::optional<Schreibfehler> speichereEntwurf(Dateischreiber& schreiber, const std::string& pfad,
                                              const Entwurf& entwurf);

} // namespace rosette

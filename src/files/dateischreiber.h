#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rosette {

// Why a file could not be written, as the user is told it.
struct Schreibfehler {
    std::string meldung; // names the file and the reason, in German
};

// Writes whole files. A failure leaves any earlier file of that name as it was.
class Dateischreiber {
public:
    virtual ~Dateischreiber() = default;
    virtual std::optional<Schreibfehler> schreibe(const std::string& pfad,
                                                  std::string_view inhalt) = 0;
};

// Writes to a temporary file beside the target, flushes it to disk and only then renames it
// over the target, so a reader never sees half a file and a failed run loses nothing. A file it
// replaces keeps its permissions, owner, group, access list and extended attributes, or is
// refused where they cannot be kept; one the user may not write is refused. A symbolic link is
// followed to the file it names, which is replaced and the link kept; a link to nothing or in a
// circle is refused, and so is a file with further (hard) names, which a rename would split. The
// temporary file never outlives the write, also when the program is ended by a signal, and
// leftovers of a run that was killed outright are removed by the next write into that folder.
class Dateisystemschreiber final : public Dateischreiber {
public:
    std::optional<Schreibfehler> schreibe(const std::string& pfad,
                                          std::string_view inhalt) override;
};

// The German reason for a system error number ("Keine Berechtigung", …).
std::string fehlergrund(int fehlernummer);

// "Die Datei „<pfad>“ konnte nicht geschrieben werden: <grund>.", the path quoted so that the
// message stays one line whatever the name holds.
std::string schreibfehlerMeldung(const std::string& pfad, const std::string& grund);

} // namespace rosette

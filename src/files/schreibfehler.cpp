/*
 * Turns system error numbers into German reasons and wraps a reason into the full message for the
 * user. The reasons are fragments without a full stop, because callers set them inside longer
 * sentences, in brackets or before their own closing stop. The table's size is written out, so a
 * new entry must raise it too.
 */
#include "dateischreiber.h"
#include "text/anfuehrung.h"

#include <array>
#include <cerrno>
#include <utility>

namespace rosette {

namespace {

// Every error that opening, writing, flushing, closing or renaming a file can meet, on a local
// disk, a network share or a removable medium.
constexpr std::array<std::pair<int, const char*>, 41> fehlergruende{{
    {EACCES, "Keine Berechtigung"},
    {EPERM, "Keine Berechtigung"},
    {EROFS, "Das Dateisystem ist schreibgeschützt"},
    {ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger"},
    {EDQUOT, "Kein Speicherplatz mehr auf dem Datenträger"},
    {EISDIR, "Unter diesem Namen steht ein Ordner"},
    {ENOTEMPTY, "Unter diesem Namen steht ein Ordner"},
    {ENOENT, "Der Ordner existiert nicht"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {EFBIG, "Die Datei wird zu groß"},
    {EOVERFLOW, "Die Datei wird zu groß"},
    {EIO, "Ein-/Ausgabefehler"},
    {EBUSY, "Die Datei oder der Ordner wird vom System benutzt"},
    {ETXTBSY, "Die Datei ist ein laufendes Programm"},
    {ELOOP, "Zu viele symbolische Verknüpfungen im Pfad"},
    {EEXIST, "Unter diesem Namen steht schon eine Datei"},
    {EMLINK, "Der Ordner hat zu viele Einträge"},
    {EXDEV, "Der Pfad führt auf ein anderes Dateisystem"},
    {EINVAL, "Das Dateisystem nimmt diesen Namen nicht an"},
    {EILSEQ, "Der Name enthält Zeichen, die das Dateisystem nicht annimmt"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {ENOMEM, "Nicht genügend Arbeitsspeicher"},
    {EAGAIN, "Die Datei ist gerade gesperrt; bitte später noch einmal versuchen"},
    {EINTR, "Der Vorgang wurde unterbrochen"},
    {ENXIO, "Das Gerät ist nicht erreichbar"},
    {ENODEV, "Das Gerät ist nicht erreichbar"},
    {EOPNOTSUPP, "Das Dateisystem kann das nicht"},
    {ENOLCK, "Das Dateisystem hat keine Sperren mehr frei"},
    {EUCLEAN, "Das Dateisystem ist beschädigt und muss geprüft werden"},
    {ENOKEY, "Der Ordner ist verschlüsselt und nicht entsperrt"},
    {ESTALE, "Die Netzwerkfreigabe kennt die Datei nicht mehr"},
    {ETIMEDOUT, "Das Dateisystem antwortet nicht"},
    {ENOTCONN, "Das Dateisystem ist nicht mehr verbunden"},
    {ECONNRESET, "Die Verbindung zum Dateisystem ist abgebrochen"},
    {ECONNABORTED, "Die Verbindung zum Dateisystem ist abgebrochen"},
    {EHOSTDOWN, "Der Rechner mit dem Dateisystem ist nicht erreichbar"},
    {EHOSTUNREACH, "Der Rechner mit dem Dateisystem ist nicht erreichbar"},
    {ENETUNREACH, "Das Netzwerk ist nicht erreichbar"},
    {EREMOTEIO, "Ein-/Ausgabefehler auf dem entfernten Rechner"},
}};

} // namespace

// Takes a number the caller has already saved from errno or an error_code and does not read errno
// itself, so calls made in between cannot change the answer.
std::string fehlergrund(int fehlernummer) {
    // A linear search is enough for a table this short. On Linux ENOTSUP has the same value as
    // EOPNOTSUPP and is found under that entry.
    for (const auto& [nummer, grund] : fehlergruende) {
        if (nummer == fehlernummer) {
            return grund;
        }
    }
    // Numbers outside the table still give a usable text: ERANGE, which is 34 on Linux, becomes
    // "Systemfehler Nr. 34".
    return "Systemfehler Nr. " + std::to_string(fehlernummer);
}

// `grund` may come from fehlergrund or be a sentence of the caller's own, but must not end in a
// full stop, since one is added here.
std::string schreibfehlerMeldung(const std::string& pfad, const std::string& grund) {
    return "Die Datei " + inAnfuehrungszeichen(pfad) +
           " konnte nicht geschrieben werden: " + grund + ".";
}

} // namespace rosette

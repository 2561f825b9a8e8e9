#include "dateischreiber.h"

#include "zwischendatei.h"

#include "dateiattribute.h"
#include "text/anfuehrung.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rosette {

namespace {

// A new file gets what the user's umask leaves of read and write for all. A file that replaces
// another is created for its owner alone and given the old file's permissions afterwards, so its
// contents are never more open than the old file's were.
constexpr mode_t neueDatei = 0666;
constexpr mode_t nurEigentuemer = 0600;

// A file with more names than one would be split from them by the rename: the new file under
// this name, the old one under the others. Writing it in place could leave half a file, so it
// is refused and the maker chooses.
constexpr const char* hartVerknuepft =
    "Die Datei hat weitere Namen (harte Verknüpfungen), die beim Ersetzen auf der alten Fassung "
    "stehen blieben; bitte unter einem anderen Namen speichern";

// The folder a path's file lies in and the file's name in it: "a/b.txt" is "a" and "b.txt".
struct Zielort {
    std::string ordner;
    std::string name;
};

Zielort zerlege(const std::string& pfad) {
    const auto strich = pfad.rfind('/');
    if (strich == std::string::npos) {
        return {".", pfad};
    }
    return {strich == 0 ? "/" : pfad.substr(0, strich), pfad.substr(strich + 1)};
}

// The target's folder, open for the temporary file. A folder one may write but not list is
// still opened; only the search for leftovers and the flush of the rename are lost.
class Ordner {
public:
    explicit Ordner(const std::string& pfad)
        : fd_(::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0 && errno == EACCES) {
            fd_ = ::open(pfad.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        fehler_ = fd_ < 0 ? errno : 0;
    }
    ~Ordner() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;

    int fd() const { return fd_; }
    int fehler() const { return fehler_; }
    // Puts the rename itself on the disk. Some file systems cannot flush a folder; the file's
    // contents are safe either way.
    void sichere() const { ::fsync(fd_); }

private:
    int fd_;
    int fehler_;
};

// What stands under the target's name: nothing, or a file the user may replace, with its status.
using Bestand = std::optional<struct stat>;

// The existing file to be replaced, or the reason it may not be.
std::variant<Bestand, std::string> pruefeZiel(const std::string& pfad) {
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0) {
        return errno == ENOENT ? std::variant<Bestand, std::string>(Bestand{}) : fehlergrund(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return fehlergrund(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return std::string("Unter diesem Namen steht keine gewöhnliche Datei");
    }
    if (::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0) {
        return fehlergrund(errno); // write-protected: refused, as a file manager would
    }
    if (info.st_nlink > 1) {
        return std::string(hartVerknuepft);
    }
    return Bestand{info};
}

std::optional<std::string> pruefeName(const std::string& name) {
    if (name.empty()) {
        return "Der Pfad nennt keinen Dateinamen";
    }
    if (zwischendateiProzess(name)) {
        return "Dieser Name ist den Zwischendateien des Programms vorbehalten";
    }
    return std::nullopt;
}

// The old file's owner and group where the program may give them, and its permissions. A group
// that cannot be kept loses the group's permissions rather than hand them to another group; its
// access list, which names what that group may, is then not carried over but refused.
std::optional<std::string> uebernimmRechte(int fd, const std::string& pfad,
                                           const struct stat& alt) {
    mode_t modus = alt.st_mode & 0777;
    const bool gruppeBleibt =
        ::fchown(fd, alt.st_uid, alt.st_gid) == 0 || ::fchown(fd, -1, alt.st_gid) == 0;
    if (!gruppeBleibt) {
        modus &= ~mode_t{070};
    }
    ::fchmod(fd, modus); // where it fails, the file stays its owner's alone
    // After the permissions: an access list sets the group's bits to its mask.
    const Attributergebnis attribute = uebertrageAttribute(pfad, fd, gruppeBleibt);
    if (attribute.fehler == 0) {
        return std::nullopt;
    }
    return "Die Zugriffsrechte (ACL) oder erweiterten Attribute der Datei lassen sich nicht auf "
           "die neue Fassung übertragen (" +
           inAnfuehrungszeichen(attribute.name) + ": " + fehlergrund(attribute.fehler) +
           "); die Datei bleibt, wie sie war";
}

int fuelleUndErsetze(Zwischendatei& datei, std::string_view inhalt, const std::string& ziel) {
    if (const int fehler = datei.schreibe(inhalt)) {
        return fehler;
    }
    if (const int fehler = datei.schliesse()) {
        return fehler;
    }
    return datei.ersetze(ziel);
}

// A file the user may write in a folder the user may not: the file is replaced by a new one
// beside it, which cannot be made there.
std::string anlegegrund(int fehler, const Zielort& ort, const Bestand& bestand) {
    if (bestand && (fehler == EACCES || fehler == EPERM)) {
        return "Keine Berechtigung, im Ordner " + inAnfuehrungszeichen(ort.ordner) +
               " eine Datei anzulegen; die Datei selbst dürfte geschrieben werden, sie wird "
               "aber durch eine neue Datei daneben ersetzt, damit sie nie halb geschrieben ist";
    }
    return fehlergrund(fehler);
}

// Fills a temporary file in `ordner` and renames it to `ort.name` (the file at `pfad`); the
// German reason if that fails.
std::optional<std::string> schreibeIn(const Ordner& ordner, const Zielort& ort,
                                      const std::string& pfad, const Bestand& bestand,
                                      std::string_view inhalt) {
    Zwischendatei datei(ordner.fd(), bestand ? nurEigentuemer : neueDatei);
    if (datei.fehler() != 0) {
        return anlegegrund(datei.fehler(), ort, bestand);
    }
    if (bestand) {
        if (auto grund = uebernimmRechte(datei.deskriptor(), pfad, *bestand)) {
            return grund;
        }
    }
    if (const int fehler = fuelleUndErsetze(datei, inhalt, ort.name)) {
        return fehlergrund(fehler);
    }
    ordner.sichere();
    return std::nullopt;
}

// The name a write goes to, or why there is none.
struct Schreibziel {
    std::string pfad;
    std::optional<std::string> ablehnung;
};

// The file a symbolic link points to, followed once to its end, so that the link stays and the
// file it names is replaced; any other name as it is. A link that points nowhere or into a
// loop is refused: writing there would make a file where the link's owner did not expect one.
Schreibziel schreibziel(const std::string& pfad) {
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return {pfad, std::nullopt};
    }
    const std::unique_ptr<char, decltype(&std::free)> ziel(::realpath(pfad.c_str(), nullptr),
                                                           &std::free);
    if (ziel) {
        return {ziel.get(), std::nullopt};
    }
    switch (errno) {
    case ENOENT:
        return {pfad, "Die symbolische Verknüpfung zeigt auf keine Datei"};
    case ELOOP:
        return {pfad, "Die symbolischen Verknüpfungen führen im Kreis"};
    default:
        return {pfad, fehlergrund(errno)};
    }
}

} // namespace

std::optional<Schreibfehler> Dateisystemschreiber::schreibe(const std::string& angegeben,
                                                            std::string_view inhalt) {
    const auto fehler = [&angegeben](const std::string& grund) {
        return Schreibfehler{schreibfehlerMeldung(angegeben, grund)};
    };
    const Schreibziel aufgeloest = schreibziel(angegeben);
    if (aufgeloest.ablehnung) {
        return fehler(*aufgeloest.ablehnung);
    }
    const std::string& pfad = aufgeloest.pfad;
    const auto ziel = pruefeZiel(pfad);
    if (const auto* grund = std::get_if<std::string>(&ziel)) {
        return fehler(*grund);
    }
    const Zielort ort = zerlege(pfad);
    if (const auto grund = pruefeName(ort.name)) {
        return fehler(*grund);
    }
    const Ordner ordner(ort.ordner);
    if (ordner.fehler() != 0) {
        return fehler(fehlergrund(ordner.fehler()));
    }
    raeumeVerwaisteAuf(ordner.fd());
    if (const auto grund = schreibeIn(ordner, ort, pfad, std::get<Bestand>(ziel), inhalt)) {
        return fehler(*grund);
    }
    return std::nullopt;
}

} // namespace rosette

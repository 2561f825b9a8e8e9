/*
 * Writes a file by way of a temporary neighbour, so that the target name changes from the old
 * content to the new in one step. Dateisystemschreiber::schreibe opens a Zwischendatei, writes and
 * syncs it, closes it and only then renames it over the target; behalten comes last. A failure at
 * one of these steps becomes a German message built from the errno number.
 */
#include "dateischreiber.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace rosette {

namespace {

// Closes the descriptor and removes the temporary file unless the write went through.
class Zwischendatei {
public:
    // pfad_ is declared before fd_ and so is ready when open uses it. O_EXCL makes open fail with
    // EEXIST on a name already in use instead of writing into that file.
    explicit Zwischendatei(std::string pfad)
        : pfad_(std::move(pfad)),
          fd_(::open(pfad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)) {}
    ~Zwischendatei() {
        schliesse();
        if (!behalten_) {
            ::unlink(pfad_.c_str());
        }
    }
    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;

    bool offen() const { return fd_ >= 0; }

    bool schreibe(std::string_view inhalt) {
        // write may take only part of the data, so the loop goes on with the rest; an interrupted
        // call is repeated.
        while (!inhalt.empty()) {
            const ssize_t n = ::write(fd_, inhalt.data(), inhalt.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            inhalt.remove_prefix(static_cast<std::size_t>(n));
        }
        // Syncing before the rename keeps the target name from pointing at content that has not
        // reached the disk.
        return ::fsync(fd_) == 0;
    }

    bool schliesse() {
        if (fd_ < 0) {
            return true;
        }
        const int ergebnis = ::close(fd_);
        // Marks the descriptor as closed, so the destructor's own call does nothing after an
        // explicit one.
        fd_ = -1;
        return ergebnis == 0;
    }

    void behalten() { behalten_ = true; }

private:
    std::string pfad_;
    int fd_;
    bool behalten_ = false;
};

// The name stays in the target's folder, because rename cannot move a file across file systems.
// For "a.svg", process 4711 and attempt 0 it is "a.svg.tmp-4711-0".
std::string zwischenpfad(const std::string& pfad, int versuch) {
    return pfad + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(versuch);
}

} // namespace

std::string fehlergrund(int fehlernummer) {
    switch (fehlernummer) {
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case EROFS:
        return "Das Dateisystem ist schreibgeschützt";
    case ENOSPC:
    case EDQUOT:
        return "Kein Speicherplatz mehr auf dem Datenträger";
    case EISDIR:
        return "Unter diesem Namen steht ein Ordner";
    case ENOENT:
        return "Der Ordner existiert nicht";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case ENAMETOOLONG:
        return "Der Dateiname ist zu lang";
    case EFBIG:
        return "Die Datei wird zu groß";
    case EIO:
        return "Ein-/Ausgabefehler";
    default:
        return "Systemfehler Nr. " + std::to_string(fehlernummer);
    }
}

std::string schreibfehlerMeldung(const std::string& pfad, const std::string& grund) {
    return "Die Datei \xE2\x80\x9E" + pfad +
           "\xE2\x80\x9C konnte nicht geschrieben werden: " + grund + ".";
}

std::optional<Schreibfehler> Dateisystemschreiber::schreibe(const std::string& pfad,
                                                            std::string_view inhalt) {
    auto fehler = [&pfad](int nummer) {
        return Schreibfehler{schreibfehlerMeldung(pfad, fehlergrund(nummer))};
    };
    for (int versuch = 0; versuch < 100; ++versuch) {
        Zwischendatei datei(zwischenpfad(pfad, versuch));
        if (!datei.offen()) {
            if (errno == EEXIST) {
                continue; // a leftover of an earlier run; take the next name
            }
            return fehler(errno);
        }
        if (!datei.schreibe(inhalt) || !datei.schliesse()) {
            // errno is read here before the destructor of datei runs, whose calls could change it.
            return fehler(errno);
        }
        if (std::rename(zwischenpfad(pfad, versuch).c_str(), pfad.c_str()) != 0) {
            return fehler(errno);
        }
        datei.behalten();
        return std::nullopt;
    }
    return fehler(EEXIST);
}

} // namespace rosette

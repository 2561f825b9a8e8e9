#include "zwischendatei.h"

#include <cerrno>
#include <charconv>
#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rosette {

namespace {

// Enough for the odd leftover of an earlier process that had the same number.
constexpr int namensversuche = 1000;

std::string zwischenname(int nummer) {
    return std::string(zwischendateiVorsilbe) + std::to_string(::getpid()) + "-" +
           std::to_string(nummer) + std::string(zwischendateiEndung);
}

bool nurZiffern(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// ESRCH alone says that no such process exists; EPERM means one does, of another user.
bool prozessBeendet(pid_t prozess) {
    return prozess != ::getpid() && ::kill(prozess, 0) != 0 && errno == ESRCH;
}

bool gleicheDatei(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the file only while this program holds its lock, and only the very file it locked.
void entferneVerwaiste(int ordner, const char* name) {
    const int fd = ::openat(ordner, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat offen {};
    struct stat jetzt {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) &&
        ::fstatat(ordner, name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0 && gleicheDatei(offen, jetzt)) {
        ::unlinkat(ordner, name, 0);
    }
    ::close(fd);
}

} // namespace

std::optional<pid_t> zwischendateiProzess(std::string_view name) {
    if (!name.starts_with(zwischendateiVorsilbe) || !name.ends_with(zwischendateiEndung)) {
        return std::nullopt;
    }
    name.remove_prefix(zwischendateiVorsilbe.size());
    name.remove_suffix(zwischendateiEndung.size());
    const auto strich = name.find('-');
    if (strich == std::string_view::npos || !nurZiffern(name.substr(0, strich)) ||
        !nurZiffern(name.substr(strich + 1))) {
        return std::nullopt;
    }
    pid_t prozess = 0;
    const auto [ende, fehler] = std::from_chars(name.data(), name.data() + strich, prozess);
    if (fehler != std::errc() || prozess <= 0) {
        return std::nullopt;
    }
    return prozess;
}

void raeumeVerwaisteAuf(int ordner) {
    const int lesen = ::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* eintraege = lesen < 0 ? nullptr : ::fdopendir(lesen);
    if (eintraege == nullptr) {
        if (lesen >= 0) {
            ::close(lesen);
        }
        return; // a folder one may write but not list keeps its leftovers
    }
    while (const dirent* eintrag = ::readdir(eintraege)) {
        const std::optional<pid_t> prozess = zwischendateiProzess(eintrag->d_name);
        if (prozess && prozessBeendet(*prozess)) {
            entferneVerwaiste(ordner, eintrag->d_name);
        }
    }
    ::closedir(eintraege);
}

Zwischendatei::Zwischendatei(int ordner, mode_t modus) : ordner_(ordner) {
    for (int nummer = 0; nummer < namensversuche; ++nummer) {
        name_ = zwischenname(nummer);
        const Abbruchaufschub aufschub;
        fd_ = ::openat(ordner_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        if (fd_ >= 0) {
            angelegt_ = true;
            schutz_.emplace(ordner_, name_.c_str());
            ::flock(fd_, LOCK_EX | LOCK_NB); // where the file system has no locks, the number tells
            return;
        }
        if (errno != EEXIST) {
            break; // whatever stands under that name is not this file's, so it stays
        }
    }
    fehler_ = errno;
}

Zwischendatei::~Zwischendatei() {
    schliesse();
    if (angelegt_ && !ersetzt_) {
        ::unlinkat(ordner_, name_.c_str(), 0);
    }
}

int Zwischendatei::schreibe(std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd_, inhalt.data(), inhalt.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0 ? EIO : errno;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    while (::fsync(fd_) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Linux releases the descriptor even when close() is interrupted, and the data is on the disk
// already, so an interrupted close is no failure and is not repeated.
int Zwischendatei::schliesse() {
    if (fd_ < 0) {
        return 0;
    }
    const int ergebnis = ::close(fd_);
    fd_ = -1;
    return ergebnis == 0 || errno == EINTR ? 0 : errno;
}

int Zwischendatei::ersetze(const std::string& ziel) {
    if (::renameat(ordner_, name_.c_str(), ordner_, ziel.c_str()) != 0) {
        return errno;
    }
    ersetzt_ = true;
    schutz_.reset();
    return 0;
}

} // namespace rosette

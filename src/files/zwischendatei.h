#pragma once

#include "abbruchschutz.h"

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace rosette {

// The temporary files the writer fills before it renames them over their target are named
// ".rosette-<process number>-<n>.tmp": short, so that a temporary name fits wherever the target's
// name fits; hidden; and decidably this program's, so that a later run may remove what a writer
// that was killed left behind. The name says whose file it is, the process number whether its
// writer may still be alive, and a lock held while it writes tells the same across containers.
inline constexpr std::string_view zwischendateiVorsilbe = ".rosette-";
inline constexpr std::string_view zwischendateiEndung = ".tmp";

// The process that wrote the temporary file of this name; none for any other name.
std::optional<pid_t> zwischendateiProzess(std::string_view name);

// Removes from the folder `ordner` (a descriptor) the temporary files whose process has ended and
// that no one has locked. Anything else, another program's or another user's, stays.
void raeumeVerwaisteAuf(int ordner);

// One temporary file in a folder, open for writing and locked. Removed again when it is destroyed
// or the program is ended by a signal, unless it has replaced its target.
class Zwischendatei {
public:
    // Creates the file under the first free name; `modus` are the permissions to create it with.
    Zwischendatei(int ordner, mode_t modus);
    ~Zwischendatei();
    Zwischendatei(const Zwischendatei&) = delete;
    Zwischendatei& operator=(const Zwischendatei&) = delete;

    int fehler() const { return fehler_; } // errno of a failed creation, else 0
    int deskriptor() const { return fd_; }

    // Each returns 0 or the errno of what failed.
    int schreibe(std::string_view inhalt); // all of it, then flushed to the disk
    int schliesse();
    int ersetze(const std::string& ziel); // renames it to `ziel` in the same folder

private:
    int ordner_;
    std::string name_;
    int fd_ = -1;
    int fehler_ = 0;
    bool angelegt_ = false; // only what this object created is ever removed
    bool ersetzt_ = false;
    std::optional<Abbruchschutz> schutz_;
};

} // namespace rosette

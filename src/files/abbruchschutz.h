#pragma once

#include <csignal>

namespace rosette {

// While one exists, the file it names is removed when the program is ended by SIGTERM, SIGHUP or
// SIGINT, and the program then ends as that signal asks. It guards the temporary file of a write
// in progress, so that ending the program part way leaves nothing behind. A signal the program
// ignores (SIGHUP under nohup) or handles elsewhere is left as it is. One file is guarded at a
// time: the program writes its files one after the other.
class Abbruchschutz {
public:
    // `ordner`: an open descriptor of the file's folder, kept open while this exists; `name`:
    // the file's name in it.
    Abbruchschutz(int ordner, const char* name);
    ~Abbruchschutz();
    Abbruchschutz(const Abbruchschutz&) = delete;
    Abbruchschutz& operator=(const Abbruchschutz&) = delete;
};

// Holds back SIGTERM, SIGHUP and SIGINT while it exists; one that arrives meanwhile is delivered
// when it ends. Creating a file and guarding it happen under it, so that no signal can end the
// program in between and leave the file behind unguarded.
class Abbruchaufschub {
public:
    Abbruchaufschub();
    ~Abbruchaufschub();
    Abbruchaufschub(const Abbruchaufschub&) = delete;
    Abbruchaufschub& operator=(const Abbruchaufschub&) = delete;

private:
    sigset_t vorher_;
};

} // namespace rosette

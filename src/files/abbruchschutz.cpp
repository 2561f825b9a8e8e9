#include "abbruchschutz.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace rosette {

namespace {

constexpr int abbruchsignale[] = {SIGTERM, SIGHUP, SIGINT};

// What the handler reads. A signal handler may use neither the heap nor a lock, so the name is
// copied into a fixed buffer before the guard is armed; and it can reach nothing but storage of
// the process, so this is the one place where the program keeps such state.
struct Geschuetzt {
    volatile std::sig_atomic_t scharf = 0;
    int ordner = -1;
    char name[NAME_MAX + 1] = {};
};

Geschuetzt geschuetzt;

void beimAbbruch(int signal) {
    const int fehler = errno;
    if (geschuetzt.scharf != 0) {
        ::unlinkat(geschuetzt.ordner, geschuetzt.name, 0);
    }
    errno = fehler;
    // SA_RESETHAND has put back the default action, so the signal now ends the program.
    ::raise(signal);
}

bool istStandard(int signal) {
    struct sigaction jetzt {};
    return ::sigaction(signal, nullptr, &jetzt) == 0 && (jetzt.sa_flags & SA_SIGINFO) == 0 &&
           jetzt.sa_handler == SIG_DFL;
}

void setzeHandler(int signal) {
    struct sigaction neu {};
    neu.sa_handler = beimAbbruch;
    sigemptyset(&neu.sa_mask);
    for (const int anderes : abbruchsignale) {
        sigaddset(&neu.sa_mask, anderes); // a second signal waits until the file is gone
    }
    neu.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &neu, nullptr);
}

void installiereEinmal() {
    static const bool installiert = [] {
        for (const int signal : abbruchsignale) {
            if (istStandard(signal)) {
                setzeHandler(signal);
            }
        }
        return true;
    }();
    static_cast<void>(installiert);
}

} // namespace

Abbruchschutz::Abbruchschutz(int ordner, const char* name) {
    installiereEinmal();
    geschuetzt.scharf = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    geschuetzt.ordner = ordner;
    std::strncpy(geschuetzt.name, name, NAME_MAX);
    geschuetzt.name[NAME_MAX] = '\0';
    std::atomic_signal_fence(std::memory_order_seq_cst);
    geschuetzt.scharf = 1;
}

Abbruchschutz::~Abbruchschutz() {
    geschuetzt.scharf = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

Abbruchaufschub::Abbruchaufschub() {
    sigset_t abbruch;
    sigemptyset(&abbruch);
    for (const int signal : abbruchsignale) {
        sigaddset(&abbruch, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &abbruch, &vorher_);
}

Abbruchaufschub::~Abbruchaufschub() {
    ::pthread_sigmask(SIG_SETMASK, &vorher_, nullptr);
}

} // namespace rosette

#pragma once

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/mount.h>
#include <sys/resource.h>

namespace rosette::test {

// For the time of one call no file may grow beyond `grenze` bytes, so that a write stops part
// way as on a full disk.
class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t grenze) {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher_;
        neu.rlim_cur = grenze;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroessengrenze() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

private:
    rlimit vorher_{};
    void (*signal_)(int);
};

// A real small disk: a tmpfs of `kib` KiB mounted on `ordner` while the object lives. Only the
// superuser (or a process with CAP_SYS_ADMIN) may mount; `bereit()` says whether it worked.
class KleinerDatentraeger {
public:
    KleinerDatentraeger(std::filesystem::path ordner, int kib) : ordner_(std::move(ordner)) {
        std::filesystem::create_directories(ordner_);
        const std::string optionen = "size=" + std::to_string(kib) + "k,mode=0755";
        bereit_ =
            ::mount("tmpfs", ordner_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.c_str()) == 0;
    }
    ~KleinerDatentraeger() {
        if (bereit_) {
            ::umount2(ordner_.c_str(), MNT_DETACH);
        }
    }
    KleinerDatentraeger(const KleinerDatentraeger&) = delete;
    KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

    bool bereit() const { return bereit_; }

private:
    std::filesystem::path ordner_;
    bool bereit_ = false;
};

} // namespace rosette::test

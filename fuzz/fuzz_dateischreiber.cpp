// The file writer's handling of names: the fuzzer's bytes lay out a small folder of files,
// folders, symbolic links, hard links and pipes, then name one path in it to write. Whatever the
// layout, a write either puts the contents where the name leads (through its links) and changes
// nothing else, or is refused with one line that names the path and changes nothing at all;
// and no temporary file is left behind.
//
// The names come from a small alphabet without "..", and a link's target is relative and
// without "..", so that nothing the fuzzer asks for reaches beyond its own folder.
#include "files/dateischreiber.h"
#include "verlange.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rosette::fuzz {

namespace {

namespace fs = std::filesystem;

// Reads the fuzzer's bytes one at a time; zero once they are used up.
class Bytes {
public:
    Bytes(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), groesse_(groesse) {}
    std::uint8_t naechstes() { return i_ < groesse_ ? daten_[i_++] : 0; }
    bool uebrig() const { return i_ < groesse_; }

private:
    const std::uint8_t* daten_;
    std::size_t groesse_;
    std::size_t i_ = 0;
};

// A relative path of one to three names, as "a/b.txt".
std::string pfad(Bytes& bytes) {
    static constexpr const char* namen[] = {"a", "b", "r.txt", ".", "x y", "ä", ".rosette-1-0.tmp",
                                            "c"};
    const int teile = 1 + bytes.naechstes() % 3;
    std::string p;
    for (int i = 0; i < teile; ++i) {
        p += (i > 0 ? "/" : "") + std::string(namen[bytes.naechstes() % 8]);
    }
    return p;
}

void legeAn(const fs::path& wurzel, Bytes& bytes) {
    const int art = bytes.naechstes() % 6;
    const fs::path ziel = wurzel / pfad(bytes);
    std::error_code fehler;
    switch (art) {
    case 0: {
        // Without waiting: the name may be a pipe laid out before.
        const int fd = ::open(ziel.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const auto n = ::write(fd, "alt", 3);
            ::close(fd);
        }
        break;
    }
    case 1:
        fs::create_directories(ziel, fehler);
        break;
    case 2:
        fs::create_symlink(pfad(bytes), ziel, fehler);
        break;
    case 3:
        fs::create_hard_link(wurzel / pfad(bytes), ziel, fehler);
        break;
    case 4:
        ::mkfifo(ziel.c_str(), 0600);
        break;
    default:
        ::chmod(ziel.c_str(), bytes.naechstes() % 2 ? 0444 : 0644);
        break;
    }
}

// Every entry under the folder: the contents of a regular file, else what kind it is.
std::map<std::string, std::string> bestand(const fs::path& wurzel) {
    std::map<std::string, std::string> eintraege;
    std::error_code fehler;
    for (auto it = fs::recursive_directory_iterator(wurzel, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        const std::string name = it->path().lexically_relative(wurzel).string();
        const fs::file_status art = it->symlink_status();
        if (fs::is_symlink(art)) {
            eintraege[name] = "-> " + fs::read_symlink(it->path()).string();
        } else if (fs::is_regular_file(art)) {
            std::ifstream datei(it->path(), std::ios::binary);
            std::ostringstream inhalt;
            inhalt << datei.rdbuf();
            eintraege[name] = "= " + inhalt.str();
        } else {
            eintraege[name] = fs::is_directory(art) ? "/" : "?";
        }
    }
    return eintraege;
}

bool hatZwischendatei(const std::map<std::string, std::string>& eintraege,
                      const std::map<std::string, std::string>& vorher) {
    for (const auto& [name, art] : eintraege) {
        if (name.find(".rosette-" + std::to_string(::getpid())) != std::string::npos &&
            !vorher.count(name)) {
            return true;
        }
    }
    return false;
}

void pruefe(const fs::path& wurzel, Bytes& bytes) {
    while (bytes.uebrig() && bytes.naechstes() % 8 != 0) {
        legeAn(wurzel, bytes);
    }
    const std::string ziel = (wurzel / pfad(bytes)).string();
    const auto vorher = bestand(wurzel);
    Dateisystemschreiber schreiber;
    const auto fehler = schreiber.schreibe(ziel, "neu");
    const auto nachher = bestand(wurzel);
    verlange(!hatZwischendatei(nachher, vorher), "Zwischendatei bleibt liegen");
    if (fehler) {
        const std::string muster = schreibfehlerMeldung(ziel, "");
        verlange(fehler->meldung.rfind(muster.substr(0, muster.size() - 1), 0) == 0 &&
                     fehler->meldung.size() > muster.size(),
                 "Meldung nennt nicht den Pfad und einen Grund");
        verlange(fehler->meldung.find('\n') == std::string::npos, "Meldung mit Zeilenumbruch");
        verlange(nachher == vorher, "abgelehntes Schreiben hat etwas verändert");
        return;
    }
    std::ifstream datei(ziel, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    verlange(inhalt.str() == "neu", "geschriebene Datei hat nicht den Inhalt");
    std::size_t geaendert = 0;
    for (const auto& [name, art] : nachher) {
        const auto alt = vorher.find(name);
        geaendert += alt == vorher.end() || alt->second != art ? 1 : 0;
    }
    verlange(geaendert == 1, "mehr oder weniger als eine Datei geändert");
    verlange(nachher.size() >= vorher.size(), "ein Eintrag ist verschwunden");
}

} // namespace

} // namespace rosette::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    namespace fs = std::filesystem;
    char vorlage[] = "/tmp/rosette-fuzz-XXXXXX";
    const char* ordner = ::mkdtemp(vorlage);
    if (ordner == nullptr) {
        return 0;
    }
    const fs::path wurzel = fs::path(ordner) / "w";
    fs::create_directory(wurzel);
    rosette::fuzz::Bytes bytes(daten, groesse);
    rosette::fuzz::pruefe(wurzel, bytes);
    std::error_code fehler;
    fs::permissions(wurzel, fs::perms::owner_all, fs::perm_options::add, fehler);
    fs::remove_all(ordner, fehler);
    return 0;
}

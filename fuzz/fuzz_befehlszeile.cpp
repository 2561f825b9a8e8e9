// Arbitrary argument vectors through rosette-export's parser, in a folder that holds a file, a
// symbolic and a hard link to it, a folder, a link to that folder and a loop of links. Only a
// valid call may lead to writing: it names at least one output, every output by a non-empty
// name and each in a file of its own (a 3D model's material file among them) and none in the
// design it reads, pictures with ".png" or ".svg", a model with ".obj", a cutting layout with
// ".pdf" or ".svg", an allowance inside 0 … 2 cm (given in inches, up to 3/4 in), a ring list
// naming rings from 1 ascending, a fabric width inside 20 … 300 cm and a shrinkage allowance
// inside 0 … 20 %. Every refusal is one line of valid UTF-8 without control characters. The
// parser itself writes nothing: the folder is the same after every input, and so is a second
// reading.
#include "cli/befehlszeile.h"
#include "verlange.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace rosette::fuzz {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t hoechstensArgumente = 64;

// Arguments are separated by NUL, the one byte an argument cannot hold.
std::vector<std::string> argumenteAusBytes(const std::uint8_t* daten, std::size_t groesse) {
    std::vector<std::string> argumente(1);
    for (std::size_t i = 0; i < groesse && argumente.size() <= hoechstensArgumente; ++i) {
        if (daten[i] == 0) {
            argumente.emplace_back();
        } else {
            argumente.back().push_back(static_cast<char>(daten[i]));
        }
    }
    return argumente;
}

// Every entry of the folder with what identifies its state.
using Ordnerstand = std::map<std::string, std::string>;

Ordnerstand stand(const fs::path& ordner) {
    Ordnerstand eintraege;
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
        struct stat info {};
        ::lstat(eintrag.path().c_str(), &info);
        eintraege[eintrag.path().string()] =
            std::to_string(info.st_ino) + "/" + std::to_string(info.st_size) + "/" +
            std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
    }
    return eintraege;
}

struct Spielwiese {
    fs::path ordner;
    Ordnerstand vorher;
};

Spielwiese legeSpielwieseAn() {
    char muster[] = "/tmp/fuzz-befehlszeile-XXXXXX";
    const fs::path ordner = ::mkdtemp(muster);
    fs::current_path(ordner);
    std::ofstream("da.txt") << "da";
    fs::create_symlink("da.txt", "verweis.txt");
    fs::create_hard_link("da.txt", "hart.txt");
    fs::create_directory("ordner");
    fs::create_directory_symlink("ordner", "ordnerverweis");
    fs::create_symlink("schleife", "schleife");
    return {ordner, stand(ordner)};
}

const Spielwiese& spielwiese() {
    static const Spielwiese wiese = legeSpielwieseAn();
    static const int aufgeraeumt = std::atexit([] {
        std::error_code fehler;
        fs::remove_all(wiese.ordner, fehler);
    });
    static_cast<void>(aufgeraeumt);
    return wiese;
}

// A second reading of "the same file", apart from the parser's: the same existing file, or
// the same name in the same existing folder, found through realpath(3).
std::string ortDesNamens(const std::string& pfad) {
    const auto strich = pfad.rfind('/');
    const std::string ordner = strich == std::string::npos ? "." : pfad.substr(0, strich + 1);
    const std::string name = strich == std::string::npos ? pfad : pfad.substr(strich + 1);
    char* echt = ::realpath(ordner.c_str(), nullptr);
    if (echt == nullptr) {
        return "?" + pfad; // a folder that does not exist: compared as written
    }
    std::string ort = std::string(echt) + "/" + name;
    std::free(echt);
    return ort;
}

bool dieselbeDatei(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) {
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    const std::string ortA = ortDesNamens(a);
    return ortA[0] != '?' && ortA == ortDesNamens(b);
}

std::string endungKlein(const std::string& pfad) {
    std::string endung = pfad.substr(pfad.size() - 4);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung;
}

bool bildendung(const std::string& pfad) {
    return pfad.size() >= 4 && (endungKlein(pfad) == ".png" || endungKlein(pfad) == ".svg");
}

// A model file is more than its ending; its material file takes the name with ".mtl".
bool objEndung(const std::string& pfad) {
    return pfad.size() > 4 && endungKlein(pfad) == ".obj";
}

// A model is an OBJ file with its material file beside it, or one binary glTF file.
bool modellendung(const std::string& pfad) {
    return objEndung(pfad) || (pfad.size() > 4 && endungKlein(pfad) == ".glb");
}

bool planendung(const std::string& pfad) {
    if (pfad.size() < 4) {
        return false;
    }
    std::string endung = pfad.substr(pfad.size() - 4);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return endung == ".pdf" || endung == ".svg";
}

std::vector<std::string> ausgaben(const Exportauftrag& auftrag) {
    std::vector<std::string> pfade;
    for (const auto& pfad :
         {auftrag.bericht, auftrag.pdf, auftrag.svg, auftrag.schablonenbild, auftrag.grundriss,
          auftrag.modell3d, auftrag.stoffbedarf, auftrag.zuschnittplan, auftrag.schneideplotter,
          auftrag.dxf, auftrag.papiere, auftrag.projektor}) {
        if (pfad) {
            pfade.push_back(*pfad);
        }
    }
    if (auftrag.modell3d && objEndung(*auftrag.modell3d)) {
        pfade.push_back(auftrag.modell3d->substr(0, auftrag.modell3d->size() - 4) + ".mtl");
    }
    return pfade;
}

void pruefeGueltig(const Exportauftrag& auftrag) {
    std::vector<std::string> pfade = ausgaben(auftrag);
    verlange(!pfade.empty(), "gueltig ohne eine Ausgabe");
    if (auftrag.entwurf) {
        pfade.push_back(*auftrag.entwurf); // read, and so written by no output
    }
    for (std::size_t i = 0; i < pfade.size(); ++i) {
        verlange(!pfade[i].empty(), "gueltig mit leerem Dateinamen");
        for (std::size_t j = i + 1; j < pfade.size(); ++j) {
            verlange(!dieselbeDatei(pfade[i], pfade[j]),
                     "gueltig mit zwei Ausgaben in einer Datei");
        }
    }
    for (const auto& bild : {auftrag.schablonenbild, auftrag.grundriss}) {
        verlange(!bild || bildendung(*bild), "gueltig mit einem Bild ohne .png oder .svg");
    }
    verlange(!auftrag.modell3d || modellendung(*auftrag.modell3d),
             "gueltig mit einem 3D-Modell ohne .obj oder .glb");
    if (auftrag.nahtzugabe) {
        verlange(*auftrag.nahtzugabe >= 0 && *auftrag.nahtzugabe <= 2,
                 "gueltig mit einer Nahtzugabe ausserhalb 0 bis 2 cm");
    }
    if (auftrag.ringe) {
        const std::vector<int>& ringe = auftrag.ringe->ringe;
        verlange(std::is_sorted(ringe.begin(), ringe.end()) &&
                     std::adjacent_find(ringe.begin(), ringe.end()) == ringe.end() &&
                     std::all_of(ringe.begin(), ringe.end(), [](int r) { return r >= 1; }),
                 "gueltig mit einer Ringliste, die nicht aufsteigend Ringe ab 1 nennt");
    }
    verlange(!auftrag.zuschnittplan || planendung(*auftrag.zuschnittplan),
             "gueltig mit einem Zuschnittplan ohne .pdf oder .svg");
    if (auftrag.stoffbreite) {
        verlange(*auftrag.stoffbreite >= 20 && *auftrag.stoffbreite <= 300,
                 "gueltig mit einer Stoffbreite ausserhalb 20 bis 300 cm");
    }
    if (auftrag.einlaufzugabe) {
        verlange(*auftrag.einlaufzugabe >= 0 && *auftrag.einlaufzugabe <= 20,
                 "gueltig mit einer Einlaufzugabe ausserhalb 0 bis 20 %");
    }
}

// Well-formed UTF-8 of printable characters: nothing that could end the line or fake another.
bool eineDruckbareZeile(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t laenge = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (laenge == 0 || i + laenge > text.size() || (laenge == 1 && (c < 0x20 || c == 0x7F))) {
            return false;
        }
        for (std::size_t k = 1; k < laenge; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        if (laenge == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            return false; // C1 control characters
        }
        i += laenge;
    }
    return true;
}

void pruefeAbgelehnt(const Aufruffehler& fehler) {
    verlange(!fehler.meldung.empty(), "Ablehnung ohne Grund");
    verlange(eineDruckbareZeile(fehler.meldung), "Ablehnung nicht eine druckbare Zeile UTF-8");
    const std::string hinweis = aufrufhinweis(fehler);
    verlange(std::count(hinweis.begin(), hinweis.end(), '\n') == 2,
             "Aufrufhinweis nicht zwei Zeilen");
}

// What a reading gave, to compare two readings.
std::string zusammenfassung(const Befehlszeile& zeile) {
    if (std::holds_alternative<Hilfewunsch>(zeile)) {
        return "Hilfe";
    }
    if (const auto* fehler = std::get_if<Aufruffehler>(&zeile)) {
        return "Fehler " + fehler->meldung;
    }
    const auto& auftrag = std::get<Exportauftrag>(zeile);
    std::string text = "Auftrag";
    for (const std::string& feld : auftrag.felder) {
        text += "|" + feld;
    }
    for (const std::string& pfad : ausgaben(auftrag)) {
        text += "|" + pfad;
    }
    const auto zahl = [](const auto& wahl) {
        return wahl ? std::to_string(static_cast<int>(*wahl)) : std::string("-");
    };
    return text + "|" + auftrag.entwurf.value_or("-") + "|" +
           std::to_string(auftrag.nahtzugabe.value_or(-1)) + "|" +
           (auftrag.papier ? papierText(*auftrag.papier) : std::string("-")) + "|" +
           massstabText(auftrag.massstab) + zahl(auftrag.matte) + zahl(auftrag.ausrichtung) +
           std::to_string(auftrag.doppelt) + zahl(auftrag.fadenlauf) + "|" +
           std::to_string(auftrag.stoffbreite.value_or(-1)) + "|" +
           std::to_string(auftrag.einlaufzugabe.value_or(-1)) +
           std::to_string(auftrag.ohneFadenlauf) + "|" +
           (auftrag.ringe ? ringauswahlText(*auftrag.ringe) : std::string("-")) +
           zahl(auftrag.einheit);
}

} // namespace

} // namespace rosette::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace rosette;
    using namespace rosette::fuzz;
    const Spielwiese& wiese = spielwiese();
    const std::vector<std::string> argumente = argumenteAusBytes(daten, groesse);
    const Befehlszeile zeile = leseBefehlszeile(argumente);
    if (const auto* auftrag = std::get_if<Exportauftrag>(&zeile)) {
        pruefeGueltig(*auftrag);
    } else if (const auto* fehler = std::get_if<Aufruffehler>(&zeile)) {
        pruefeAbgelehnt(*fehler);
    }
    verlange(zusammenfassung(leseBefehlszeile(argumente)) == zusammenfassung(zeile),
             "zweite Lesung anders");
    verlange(stand(wiese.ordner) == wiese.vorher, "der Ordner hat sich veraendert");
    return 0;
}

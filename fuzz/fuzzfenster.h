#pragma once

#include "files/dateischreiber.h"
#include "rosette/befehlsfenster.h"
#include "zeichnung/aufzeichnung.h"

#include <string>
#include <vector>

namespace rosette::fuzz {

// A window without a screen: it records what a command draws, sets and shows, so every run can
// be checked afterwards.
class Fuzzfenster final : public Befehlsfenster {
public:
    Zeichenflaeche& zeichenflaeche() override { return flaeche; }
    void setzeStatus(std::string_view text) override { status.emplace_back(text); }
    void zeigeMeldung(std::string_view text) override { meldungen.emplace_back(text); }

    Aufzeichnung flaeche{16};
    std::vector<std::string> status;
    std::vector<std::string> meldungen;
};

// One file as it was handed to the writer.
struct GeschriebeneDatei {
    std::string pfad;
    std::string inhalt;
};

// Keeps the written files in memory: the fuzzer runs far too many inputs for the disk.
class Speicherschreiber final : public Dateischreiber {
public:
    std::optional<Schreibfehler> schreibe(const std::string& pfad,
                                          std::string_view inhalt) override {
        dateien.push_back({pfad, std::string(inhalt)});
        return std::nullopt;
    }

    std::vector<GeschriebeneDatei> dateien;
};

} // namespace rosette::fuzz

#include "schablonenausgabe.h"

#include "bogen_pdf.h"
#include "bogen_svg.h"

#include <stdexcept>

namespace rosette {

std::optional<std::string> speichereSchablonenPdf(Dateischreiber& schreiber,
                                                  const std::string& pfad,
                                                  const Eingabedaten& daten,
                                                  const Bogenoptionen& optionen) {
    std::vector<Blatt> blaetter;
    try {
        blaetter = erstelleBogen(daten, optionen);
    } catch (const std::invalid_argument& fehler) {
        return fehler.what();
    }
    if (auto fehler = schreibeBogenPdf(schreiber, pfad, blaetter)) {
        return fehler->meldung;
    }
    return std::nullopt;
}

std::optional<std::string> speichereSchablonenSvg(Dateischreiber& schreiber,
                                                  const std::string& pfad,
                                                  const Eingabedaten& daten, double nahtzugabe) {
    Blatt leinwand;
    try {
        leinwand = erstelleLeinwand(daten, nahtzugabe);
    } catch (const std::invalid_argument& fehler) {
        return fehler.what();
    }
    if (auto fehler = schreibeBlattSvg(schreiber, pfad, leinwand)) {
        return fehler->meldung;
    }
    return std::nullopt;
}

} // namespace rosette

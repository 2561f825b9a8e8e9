/*
 * Joins the sheet layout to the file writers: each function first lays the sheets out in memory
 * and then hands them to the writer with the path. The layout yields either sheets or an error,
 * and an error returns before the writer is called, so a failed layout touches no file. Both kinds
 * of error leave as plain text.
 */
#include "schablonenausgabe.h"

#include "bogen_pdf.h"
#include "bogen_svg.h"

namespace rosette {

std::optional<std::string> speichereSchablonenPdf(Dateischreiber& schreiber,
                                                  const std::string& pfad, const Rosette& rosette,
                                                  const Bogenoptionen& optionen,
                                                  const std::optional<Zeichnung>& grundriss) {
    // `grundriss` is dereferenced only where it holds a plan; otherwise the overload without one
    // is called.
    const Bogenergebnis bogen =
        grundriss ? erstelleBogen(rosette, optionen, *grundriss) : erstelleBogen(rosette, optionen);
    if (const auto* fehler = std::get_if<Bogenfehler>(&bogen)) {
        return fehler->meldung;
    }
    if (auto fehler = schreibeBogenPdf(schreiber, pfad, std::get<std::vector<Blatt>>(bogen))) {
        return fehler->meldung;
    }
    return std::nullopt;
}

std::optional<std::string> speichereSchablonenSvg(Dateischreiber& schreiber,
                                                  const std::string& pfad, const Rosette& rosette,
                                                  double nahtzugabe) {
    const Leinwandergebnis leinwand = erstelleLeinwand(rosette, nahtzugabe);
    if (const auto* fehler = std::get_if<Bogenfehler>(&leinwand)) {
        return fehler->meldung;
    }
    if (auto fehler = schreibeBlattSvg(schreiber, pfad, std::get<Blatt>(leinwand))) {
        return fehler->meldung;
    }
    return std::nullopt;
}

} // namespace rosette

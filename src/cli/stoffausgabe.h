#pragma once

#include "befehlszeile.h"
#include "blatt/blatt.h"
#include "entwurf/entwurf.h"
#include "files/dateischreiber.h"
#include "rosette/rosette.h"
#include "stoffbedarf/stofflage.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rosette {

// The fabric requirement and the cutting layout a call asks for, composed before any file is
// written.
struct Stoffausgaben {
    std::string bedarf;                // the table's text or CSV
    std::vector<Blatt> planBlaetter;   // the layout's pages, for a PDF
    std::optional<Blatt> planLeinwand; // its canvas, for an SVG
};

// The choices of the call for the layouts.
Stoffbedarfswahl stoffbedarfswahl(const Exportauftrag& auftrag);

// Every fabric laid out once for the whole call, if it asks for the requirement, the layout or
// the sheets of a coloured design; none if it asks for none of them.
std::optional<Stofflagenergebnis> legeStoffeFuer(const Exportauftrag& auftrag,
                                                 const Rosette& rosette, const Entwurf& entwurf,
                                                 const Bogenwahl& bogen);

// The requirement and the layout from those layouts if the call asks for them; none if it asks
// for neither, or the refusal of a width or a piece too wide for its fabric.
std::variant<std::optional<Stoffausgaben>, Stoffbedarfsfehler>
berechneStoffausgaben(const Exportauftrag& auftrag, const Rosette& rosette,
                      const std::optional<Stofflagenergebnis>& lagen, const Bogenwahl& bogen);

// Writes them; a file that cannot be written is told on `fehler`. Whether all were written.
bool schreibeStoffausgaben(const Exportauftrag& auftrag, const Stoffausgaben& ausgaben,
                           Dateischreiber& schreiber, std::ostream& fehler);

} // namespace rosette

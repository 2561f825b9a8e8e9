#pragma once

#include "blatt/blatt.h"
#include "bogen/bogen.h"
#include "bogen/druckmassstab.h"
#include "files/dateischreiber.h"
#include "rosette/rosette.h"
#include "schnittteil/zuschnitt.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

class QPageLayout;
class QPrinter;

namespace rosette {

// The paper of a page layout and the part of it a printer can reach (the layout's margins, but
// never less than the printer's own), in centimetres from the paper's top-left corner.
Seite seiteAusLayout(const QPageLayout& layout);

// The page the printer will print on, as its print dialog left it.
Seite seiteDesDruckers(const QPrinter& drucker);

// Prints the sheets at 1:1 with the paper's corner as origin. On failure, a German message
// naming the printer and what went wrong. A printer that prints into a file (the print dialog's
// "print to file") never writes it itself: the pages are set as a PDF on the printer's paper and
// written through `schreiber`, whole or not at all. Enlarged by `massstab` for a printer off
// scale.
std::optional<std::string> druckeBogen(QPrinter& drucker, Dateischreiber& schreiber,
                                       const std::vector<Blatt>& blaetter,
                                       const Druckmassstab& massstab = {});

// How many sheets went to the printer, or the German message for the user.
using Druckergebnis = std::variant<std::size_t, std::string>;

// Lays the templates out for the printer's page (whatever page `optionen` names) and prints
// them, the first sheet with what `beigaben` brings (a design's coloured plan), enlarged by
// `massstab` for a printer off scale: the number of sheets printed on that page, or on failure
// the message (the page is too small, the seam allowance out of range, a ring list naming a ring
// there is not, the printer failed).
Druckergebnis druckeSchablonen(QPrinter& drucker, Dateischreiber& schreiber, const Rosette& rosette,
                               Bogenoptionen optionen, const Bogenbeigaben& beigaben = {},
                               const Druckmassstab& massstab = {});

} // namespace rosette

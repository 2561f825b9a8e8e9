#pragma once

#include "bogen/druckmassstab.h"
#include "bogenwahl/masseinheit.h"
#include "bogenwahl/papierwahl.h"
#include "bogenwahl/ringauswahl.h"
#include "bogenwahl/seite.h"
#include "eingabe/eingabedaten.h"
#include "schneideplotter/schneidematte.h"
#include "schnittteil/zuschnitt.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rosette {

// What one call of rosette-export asks for: the six field texts, or the design file that holds
// them, and the files to write.
struct Exportauftrag {
    Feldtexte felder;
    // A design file: its inputs, colours and sheet choices stand for the six numbers; the
    // options given here override its sheet choices.
    std::optional<std::string> entwurf;
    std::optional<std::string> bericht;
    std::optional<std::string> pdf;
    std::optional<std::string> svg;
    std::optional<std::string> schablonenbild;
    std::optional<std::string> grundriss;
    // The sewn rosette as a 3D model (.obj), with its material file beside it (.mtl).
    std::optional<std::string> modell3d;
    std::optional<std::string> stoffbedarf;   // text table, or CSV for a name ending in .csv
    std::optional<std::string> zuschnittplan; // PDF or SVG by the ending
    // For cutting machines: the pieces on mats as SVG, and as a cutting room's DXF file.
    std::optional<std::string> schneideplotter;
    std::optional<std::string> dxf;
    std::optional<Matte> matte; // none: 12 × 12 in
    // One paper per segment for sewing by hand, as a PDF.
    std::optional<std::string> papiere;
    // The canvas for a projector: one page, light lines on black.
    std::optional<std::string> projektor;
    // Each none unless given: then the design's choice, or the sheets' default.
    std::optional<double> nahtzugabe; // centimetres, given in the unit of --einheit (else cm)
    std::optional<Papierangabe> papier;
    std::optional<Ausrichtung> ausrichtung;
    // The printer's correction for every output on paper (the sheets, the papers).
    Druckmassstab massstab;
    std::optional<Fadenlauf> fadenlauf;
    std::optional<Masseinheit> einheit; // of the sheets and of the allowance given
    std::optional<Ringauswahl> ringe;   // whether each ring exists is told later
    bool doppelt = false;               // PNG pictures at twice the surface's size
    // For the fabric requirement and the cutting layout: one width for every fabric (none: each
    // fabric's own from the design, else 110 cm), the shrinkage allowance in percent, and
    // whether the pieces may turn freely.
    std::optional<double> stoffbreite;
    std::optional<double> einlaufzugabe;
    bool ohneFadenlauf = false;
};

// "--help": the usage is printed and nothing else happens.
struct Hilfewunsch {};

// A call that cannot be carried out as written, with the German reason.
struct Aufruffehler {
    std::string meldung;
};

using Befehlszeile = std::variant<Exportauftrag, Hilfewunsch, Aufruffehler>;

// Reads the arguments after the program's name. Options and the six numbers may come in any
// order; after "--" everything is a number, so a value may begin with a minus sign. The
// numbers themselves are not examined here: they are field texts, checked as the window does.
Befehlszeile leseBefehlszeile(const std::vector<std::string>& argumente);

// The usage, in German, as "--help" prints it.
std::string hilfetext();

// Two lines for a call that went wrong: the reason, and where to find the usage.
std::string aufrufhinweis(const Aufruffehler& fehler);

} // namespace rosette

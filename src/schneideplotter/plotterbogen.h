#pragma once

#include "entwurf/faerbung.h"
#include "entwurf/stoff.h"
#include "rosette/rosette.h"
#include "schneidematte.h"
#include "schnittteil/zuschnitt.h"
#include "stoffbedarf/stofflage.h"
#include "zeichnung/zeichnung.h"

#include <string>
#include <variant>
#include <vector>

namespace rosette {

// The layers of a cutting machine's file: what the blade cuts, what the pen draws, and the
// mats' outlines, which only show where each mat lies and are kept hidden.
inline constexpr const char* ebeneSchneiden = "schneiden";
inline constexpr const char* ebeneZeichnen = "zeichnen";
inline constexpr const char* ebeneMatte = "Matte";

// The cutting line is red, everything drawn (sewing line, marks, letters) blue, so that the
// machine's program gives each colour its own operation.
inline constexpr Farbe farbeSchneiden{255, 0, 0};
inline constexpr Farbe farbeZeichnen{0, 0, 255};

// Pieces that are cut together: one fabric's, or one ring's; `stoffbreite` is the fabric's
// width in centimetres, for a layout on the fabric itself.
struct Plottergruppe {
    std::string name;
    std::vector<Stueck> stuecke;
    double stoffbreite = stoffbreiteStandard;
};

// Every chosen ring's pieces (its whole templates and parts a and b), one group per ring,
// "Ring 2", on the choice's one width or else the default.
std::vector<Plottergruppe> plottergruppenJeRing(const Rosette& rosette, const Faerbung& faerbung,
                                                const std::vector<int>& ringe,
                                                const Stoffbedarfswahl& wahl);

// Every fabric's pieces, named and as wide as the fabric is.
std::vector<Plottergruppe> plottergruppenJeStoff(const Rosette& rosette,
                                                 const std::vector<Stoff>& stoffe,
                                                 const Faerbung& faerbung,
                                                 const Stoffbedarfswahl& wahl);

// How the pieces go onto the mats.
struct Plotterwahl {
    Matte matte = Matte::zoll12x12;
    Zuschnittoptionen zuschnitt = {};
    std::vector<double> drehungen = {0, 180}; // the turns a piece may take on the mat
};

// One mat of the file: its name ("Ring 2 – Matte 1 von 3") and where it lies, in centimetres.
struct Plottermatte {
    std::string name;
    Rechteck feld;
    int teile = 0;
};

// Every piece of every group on mats at 1:1, the mats side by side; the drawing in centimetres,
// in the three layers above, each holding one group per mat; no fills.
struct Plotterbogen {
    Zeichnung zeichnung;
    Rechteck umfang;
    std::vector<Plottermatte> matten;
};

// Why the pieces cannot go on mats, as the maker is told it.
using Plotterergebnis = std::variant<Plotterbogen, Bogenfehler>;

// Lays every copy of every group's pieces onto as many mats as they need, no two cutting lines
// closer than schnittabstand and none nearer a mat's edge than mattenrand (on the fabric, than
// its selvedge). Refuses a piece that fits no mat of the kind, naming it and the mat.
Plotterergebnis legeAufMatten(const Rosette& rosette, const std::vector<Plottergruppe>& gruppen,
                              const Plotterwahl& wahl);

// The file a maker with a cutting machine asks for: the chosen rings' pieces per fabric where
// the design colours anything, else per ring, on mats of that kind, with the allowance and
// grainline of `bogen`; or the refusal of the ring list or of a piece no mat holds.
Plotterergebnis plotterbogenFuer(const Rosette& rosette, const std::vector<Stoff>& stoffe,
                                 const Faerbung& faerbung, const Bogenwahl& bogen,
                                 const Stoffbedarfswahl& wahl, Matte matte);

// The pieces the sheets print for the chosen rings, ring by ring.
std::vector<Stueck> stueckeDerRinge(const Rosette& rosette, const Faerbung& faerbung,
                                    const std::vector<int>& ringe);

} // namespace rosette

#pragma once

#include "bogen/bogen.h"
#include "entwurf/entwurf.h"
#include "stofflage.h"

namespace rosette {

// The pieces the sheets print for a colouring: every ring's pieces as stueckeDesRings cuts
// them, the whole template where both faces of every segment share a fabric; none where
// nothing is coloured, so that the sheets draw every whole template as ever.
std::vector<Schablonenstueck> schablonenstuecke(const Rosette& rosette, const Faerbung& faerbung);

// What a coloured design adds to its sheets: its pieces, and the fabric requirement on the
// first sheet, laid out with the sheets' allowance and grainline and `wahl`. Nothing for a
// design with nothing coloured, whose sheets stay as the plain rosette's; no table where the
// fabrics cannot be laid out (a piece wider than its fabric), which the fabric requirement
// itself tells.
Bogenbeigaben stoffbeigaben(const Rosette& rosette, const Entwurf& entwurf, const Bogenwahl& bogen,
                            const Stoffbedarfswahl& wahl = {});

// The same from layouts the caller made already with the sheets' allowance and grainline, so
// that one run lays the fabrics out once for the sheets, the requirement and the cutting plan.
Bogenbeigaben stoffbeigaben(const Rosette& rosette, const Faerbung& faerbung,
                            const Stofflagenergebnis& lagen, double einlaufzugabe,
                            Masseinheit einheit);

// Everything a design brings to its sheets, for the window and rosette-export alike: what
// stoffbeigaben adds for the design's own sheet choices, the first sheet's plan as the design
// colours and turns it, numbered (the plain plan where nothing is coloured), and the finished
// size of its 3D model.
Bogenbeigaben entwurfsbeigaben(const Rosette& rosette, const Entwurf& entwurf,
                               const Stoffbedarfswahl& wahl = {});
// The same from the layouts the caller made already with the design's sheet choices (none:
// nothing coloured), so that one run lays the fabrics out once.
Bogenbeigaben entwurfsbeigaben(const Rosette& rosette, const Entwurf& entwurf,
                               const std::optional<Stofflagenergebnis>& lagen,
                               double einlaufzugabe);

// The plan of the first sheet: the rosette's plan view, its rings turned as the design shows
// them, with the design's colours beneath and the ring and segment numbers over it.
Zeichnung gefaerbterGrundrissDes(const Rosette& rosette, const Entwurf& entwurf);

} // namespace rosette

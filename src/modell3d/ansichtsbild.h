#pragma once

#include "modell3d/ansicht3d.h"
#include "modell3d/boden.h"
#include "modell3d/dehnungsbild.h"
#include "zeichnung/zeichnung.h"

#include <vector>

namespace rosette {

// What the 3D view shows: the sewn rosette in its fabrics, and the base it is sewn onto, so
// that what lies behind the rosette never shows through it.
struct Ansichtsszene {
    Szene3d rosette;
    std::vector<Bodenstueck> boden;
    std::vector<Farbe> bodenfarben; // one per base piece
    Modellangaben angaben;
    bool mitDehnung = false; // faces coloured by their stretch, with its legend
};

// The base where nothing colours it: lighter than the grey of an uncoloured face, so that
// those stand out against it.
inline constexpr Farbe ungefaerbterBoden{214, 214, 210};

Ansichtsszene ansichtsszene(const Rosette& rosette, const Flaechenstoffe& stoffe);

// The same of a model already built; with `mitDehnung` its faces in the colours of their
// stretch (dehnungsstoffe) on a plain base, in place of the fabrics.
Ansichtsszene ansichtsszene(const Rosette& rosette, const Modell3d& modell,
                            const Flaechenstoffe& stoffe, bool mitDehnung);

// The view for one camera as a drawing of breite x hoehe pixels: the layer "Boden" with the
// base pieces and the base's rim, then the layer "Rosette" with the pieces in painting order
// (ansicht3d), each filled in its shaded colour and its face's outline drawn black over it;
// then the layers "Masse" with the finished size (and the stretch) at the foot, and, with the
// stretch shown, "Legende" in the top left corner.
Zeichnung ansichtsbild(const Ansichtsszene& szene, const Kamera& kamera, int breite, int hoehe);

} // namespace rosette

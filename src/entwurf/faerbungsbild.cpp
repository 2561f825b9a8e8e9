/*
 * Builds the coloured layers of the plan view and its legend from a Planfaerbung. The faces carry
 * plan numbers and the colouring seam numbers, so each function that walks the faces translates
 * with Segmentnummern before it looks up a fabric. stoffzaehlung and grundstoffe gather what
 * legende writes, faerbungsebene draws the filled faces, and unterlegt stacks both around the line
 * drawing.
 */
#include "faerbungsbild.h"

#include "grundriss/grundriss_masse.h"
#include "rosette/segmentnummern.h"

#include <cstdio>

namespace rosette {

namespace {

constexpr const char* ebeneFaerbung = "Färbung";
constexpr const char* ebeneGrundriss = "Grundriss";
constexpr const char* ebeneLegende = "Legende";

// A swatch is a little smaller than a text line, and stands where its text's letters stand.
constexpr double musterAnteil = 0.7;
constexpr double musterAbstand = 6; // pixels between a swatch and its text

// Scales about the plan's origin and then shifts it to grundrissMitte, so the colours meet the
// lines only while both use the same scale and centre.
Zeichenpunkt imFenster(const GrundrissWerte& werte, Planpunkt p) {
    return {werte.massstab * p.x + grundrissMitte.x, werte.massstab * p.y + grundrissMitte.y};
}

// A face may consist of several polygons; they share one group, so the face keeps a single name.
Gruppe flaechengruppe(const Flaeche& f, const Flaechenort& ort, const GrundrissWerte& werte,
                      Farbe farbe) {
    Gruppe gruppe{flaechenname(ort), {}, {}};
    for (const Vieleck& teil : f.teile) {
        Linienzug l{{}, true, std::nullopt, farbe};
        for (const Planpunkt& p : teil) {
            l.punkte.push_back(imFenster(werte, p));
        }
        gruppe.elemente.emplace_back(std::move(l));
    }
    return gruppe;
}

// The fabric of a face, if it is one the palette holds.
const Stoff* stoffDer(const Planfaerbung& plan, const Flaechenort& ort) {
    // An uncoloured face and a number outside the palette are treated alike: both give nullptr and
    // the face is left out. The pointer refers into the plan's palette and is valid only as long
    // as that is unchanged.
    const Stoffwahl s = stoffBei(plan.faerbung, ort);
    if (!s || *s < 0 || static_cast<std::size_t>(*s) >= plan.stoffe.size()) {
        return nullptr;
    }
    return &plan.stoffe[static_cast<std::size_t>(*s)];
}

std::string flaechenzahl(int n) {
    return std::to_string(n) + (n == 1 ? " Fläche" : " Flächen");
}

// "12 Flächen", "12 Flächen und Grund", "Grund".
std::string anteiltext(int flaechen, bool grund) {
    // A fabric used for the base alone is listed without a count.
    if (flaechen == 0) {
        return grund ? "Grund" : flaechenzahl(0);
    }
    return flaechenzahl(flaechen) + (grund ? " und Grund" : "");
}

Linienzug muster(Zeichenpunkt ecke, double seite, Farbe farbe) {
    const std::vector<Zeichenpunkt> punkte{{ecke.x, ecke.y},
                                           {ecke.x + seite, ecke.y},
                                           {ecke.x + seite, ecke.y + seite},
                                           {ecke.x, ecke.y + seite}};
    return {punkte, true, Strich{}, farbe};
}

Text legendentext(Zeichenpunkt ort, std::string text) {
    return Text{ort, std::move(text), Schriftrolle::fenster, 0, Anker::obenLinks, 0, Farbe{}};
}

} // namespace

std::string flaechenname(const Flaechenort& ort) {
    char segment[16];
    // Segment 7 becomes "07", which keeps names of one ring in order when sorted as text; the
    // buffer holds the longest int.
    std::snprintf(segment, sizeof segment, "%02d", ort.segment);
    return "ring" + std::to_string(ort.ring) + "-segment" + segment + "-" +
           flaechenartname(ort.art);
}

std::map<int, int> stoffzaehlung(const Planfaerbung& plan) {
    std::map<int, int> zaehlung;
    const Segmentnummern nummern(plan.werte);
    for (const Flaeche& f : plan.flaechen) {
        const Flaechenort ort = nummern.nahtort(f.ort());
        // A result from stoffDer means that the choice holds a value within the palette, which is
        // why it can be dereferenced below and used as an index in legende.
        if (f.art != Flaechenart::grund && stoffDer(plan, ort) != nullptr) {
            ++zaehlung[*stoffBei(plan.faerbung, ort)];
        }
    }
    return zaehlung;
}

std::set<int> grundstoffe(const Planfaerbung& plan) {
    std::set<int> stoffe;
    const Segmentnummern nummern(plan.werte);
    for (const Flaeche& f : plan.flaechen) {
        const Flaechenort ort = nummern.nahtort(f.ort());
        if (f.art == Flaechenart::grund && stoffDer(plan, ort) != nullptr) {
            stoffe.insert(*stoffBei(plan.faerbung, ort));
        }
    }
    return stoffe;
}

Zeichnung faerbungsebene(const Planfaerbung& plan) {
    Zeichnung z{Einheit::pixel, {}};
    const Segmentnummern nummern(plan.werte);
    for (const Flaeche& f : plan.flaechen) {
        const Flaechenort ort = nummern.nahtort(f.ort());
        // The layer is requested only for a coloured face, so an uncoloured plan gives a drawing
        // without groups, which unterlegt tests for.
        if (const Stoff* stoff = stoffDer(plan, ort)) {
            ebene(z, ebeneFaerbung)
                .gruppen.push_back(flaechengruppe(f, ort, plan.werte, stoff->farbe));
        }
    }
    return z;
}

Zeichnung legende(const Planfaerbung& plan, Zeichenpunkt ort, double zeilenhoehe) {
    Zeichnung z{Einheit::pixel, {}};
    std::map<int, int> zaehlung = stoffzaehlung(plan);
    const std::set<int> grund = grundstoffe(plan);
    for (const int stoff : grund) {
        // emplace leaves an existing count alone: a fabric with 12 faces that also colours the
        // base stays at 12, and one used only for the base enters with 0.
        zaehlung.emplace(stoff, 0);
    }
    // Returning before the layer is requested keeps an unused legend free of groups and of a
    // heading with nothing below it.
    if (zaehlung.empty()) {
        return z;
    }
    Gruppe& g = ebene(z, ebeneLegende);
    g.elemente.emplace_back(legendentext(ort, "Stoffe:"));
    const double seite = musterAnteil * zeilenhoehe;
    double y = ort.y;
    for (const auto& [index, anzahl] : zaehlung) {
        // Moving down first leaves the first line to the heading; the fabrics follow in palette
        // order, as the map is sorted by index.
        y += zeilenhoehe;
        const Stoff& stoff = plan.stoffe[static_cast<std::size_t>(index)];
        // The swatch is centred in its line: a line of 20 pixels gives a side of 14 and a gap of 3
        // above and below.
        g.elemente.emplace_back(muster({ort.x, y + (zeilenhoehe - seite) / 2}, seite, stoff.farbe));
        g.elemente.emplace_back(
            legendentext({ort.x + seite + musterAbstand, y},
                         stoff.name + ": " + anteiltext(anzahl, grund.count(index) > 0)));
    }
    return z;
}

Zeichnung unterlegt(const Zeichnung& bild, const Zeichnung& farben, const Zeichnung& legende) {
    // Without colours and legend the drawing is returned as it came, not wrapped in a layer.
    if (farben.inhalt.gruppen.empty() && legende.inhalt.gruppen.empty()) {
        return bild;
    }
    Zeichnung z = farben;
    Gruppe& linien = ebene(z, ebeneGrundriss);
    // Both the loose elements and the groups of bild have to be carried over, or part of the
    // drawing would be lost.
    linien.elemente = bild.inhalt.elemente;
    linien.gruppen = bild.inhalt.gruppen;
    fuegeHinzu(z, legende);
    return z;
}

} // namespace rosette

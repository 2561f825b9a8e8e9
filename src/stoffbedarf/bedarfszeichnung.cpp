/*
 * Draws the fabric requirement as a table on a sheet, with the same cell texts as the text report.
 * All rows are collected first, the header in front and the total at the end, and their estimated
 * widths fix the columns; a second pass then sets the texts and rules from top to bottom.
 * Everything goes into one layer, and the box returned is worked out from the positions the second
 * pass ends on.
 */
#include "bedarfszeichnung.h"

#include "bedarfstabelle.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>

namespace rosette {

namespace {

constexpr double groesseTitel = 0.32; // as the first sheet's other headings
constexpr double groesse = 0.28;      // as its tables
constexpr double zeilenhoehe = 1.45 * groesse;
constexpr double spaltenabstand = 0.4;
constexpr double strich = 0.01;

// Estimated from a text at the table's own size and weight; its position at the origin plays no
// part.
double breiteVon(const std::string& text, bool fett) {
    return geschaetzterTextkasten(blatttext({0, 0}, text, groesse, fett)).breite;
}

void setze(Zeichnung& z, Blattpunkt ort, const std::string& text, double g, bool fett) {
    ebene(z, bedarfsebene).elemente.push_back(blatttext(ort, text, g, fett));
}

} // namespace

Rechteck zeichneStoffbedarf(Zeichnung& blatt, const Stoffbedarf& bedarf, Blattpunkt ecke) {
    std::vector<std::vector<std::string>> zeilen{
        {Bedarfsspalten::stoff, Bedarfsspalten::breite, Bedarfsspalten::teile,
         Bedarfsspalten::laenge, Bedarfsspalten::kaufen, Bedarfsspalten::verschnitt}};
    for (const Stoffzeile& s : bedarf.stoffe) {
        zeilen.push_back(bedarfszellen(s, bedarf.einheit));
    }
    zeilen.push_back(bedarfszellen(bedarf.summe, bedarf.einheit));
    std::vector<double> breiten(zeilen.front().size(), 0);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        for (std::size_t s = 0; s < breiten.size(); ++s) {
            breiten[s] = std::max(breiten[s], breiteVon(zeilen[k][s], k == 0));
        }
    }
    setze(blatt, ecke, "Stoffbedarf", groesseTitel, true);
    double y = ecke.y + 1.6 * groesseTitel;
    double rechts = ecke.x;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const bool fett = k == 0 || k + 1 == zeilen.size();
        double x = ecke.x;
        for (std::size_t s = 0; s < breiten.size(); ++s) {
            // the name left-aligned, the figures right-aligned in their column
            const double frei = s == 0 ? 0 : breiten[s] - breiteVon(zeilen[k][s], fett);
            setze(blatt, {x + frei, y}, zeilen[k][s], groesse, fett);
            x += breiten[s] + spaltenabstand;
        }
        // Takes back the gap added after the last column, so that rules and box end with the
        // column itself.
        rechts = x - spaltenabstand;
        // One rule under the header and one above the total: with two fabrics there are four rows,
        // and k is 0 and 2. Without fabrics both conditions meet on the header and one rule is
        // drawn.
        if (k == 0 || k + 2 == zeilen.size()) {
            const double unter = y + zeilenhoehe - 0.05;
            ebene(blatt, bedarfsebene)
                .elemente.push_back(blattlinie({{ecke.x, unter}, {rechts, unter}},
                                               Linienart::durchgezogen, strich));
        }
        y += zeilenhoehe;
    }
    // The height is the heading's 0.512 cm plus 0.406 cm a row, so 1.73 cm for one fabric with
    // header and total.
    return {ecke.x, ecke.y, rechts - ecke.x, y - ecke.y};
}

} // namespace rosette

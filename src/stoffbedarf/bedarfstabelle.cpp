/*
 * Writes the fabric requirement as text for people and as CSV for spreadsheets. Both go through
 * the fabrics in order and put the total last, but they format their cells separately:
 * bedarfszellen gives texts with units and decimal commas, csvZeile bare numbers whose unit stands
 * in the header line. The text table is built in two passes, because the column widths must be
 * known from all rows before the first one can be padded. Title and assumptions are made here too,
 * but the caller passes them in.
 */
#include "bedarfstabelle.h"

#include "schablonen/formatiere_zahl.h"
#include "schablonen/zahltext.h"

#include <algorithm>
#include <string_view>

namespace rosette {

namespace {

// The header and bedarfszellen must both deliver this many cells, in the same order, since the
// table loops index up to it unchecked.
constexpr std::size_t spalten = 6;
constexpr const char* spaltenabstand = "  ";

// Characters, not bytes: a fabric's name may hold umlauts.
std::size_t zeichenzahl(const std::string& text) {
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx; leaving those out
    // counts "Länge" as 5, though it takes 6 bytes.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The inner minimum keeps the unsigned difference from wrapping round to a huge number when the
// text is wider than the column.
std::string aufgefuellt(const std::string& text, std::size_t breite, bool rechts) {
    const std::string luecke(breite - std::min(breite, zeichenzahl(text)), ' ');
    return rechts ? luecke + text : text + luecke;
}

std::string meter(double cm) {
    return mitKomma(cm / 100, "0.00") + " m";
}

// Lengths and widths of fabric in the maker's unit: "110 cm", "44 in".
std::string stoffmass(double cm, Masseinheit einheit) {
    return massText(cm, einheit, "0.##");
}

// Inches get one decimal, "20,9 in"; otherwise the length is told in metres, so 53 cm reads "0,53
// m".
std::string planlaenge(double cm, Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? massText(cm, einheit, "0.0") : meter(cm);
}

// A length of the assumptions: "0,3 cm", "1 cm"; in inches as the sheets write it.
std::string annahmelaenge(double cm, Masseinheit einheit) {
    return einheit == Masseinheit::zoll ? laengentext(cm, einheit) : stoffmass(cm, einheit);
}

std::vector<std::string> kopf() {
    return {Bedarfsspalten::stoff,  Bedarfsspalten::breite, Bedarfsspalten::teile,
            Bedarfsspalten::laenge, Bedarfsspalten::kaufen, Bedarfsspalten::verschnitt};
}

std::string tabellenzeile(const std::vector<std::string>& zellen,
                          const std::vector<std::size_t>& breiten) {
    std::string zeile;
    for (std::size_t s = 0; s < spalten; ++s) {
        // Only the first column, the name, is left-aligned; the figures are padded on their left.
        zeile += (s > 0 ? spaltenabstand : "") + aufgefuellt(zellen[s], breiten[s], s > 0);
    }
    while (!zeile.empty() && zeile.back() == ' ') {
        zeile.pop_back();
    }
    return zeile + "\n";
}

// A spreadsheet takes a cell that begins with one of these for a formula, so a fabric named
// "=HYPERLINK(…)" would run as one. Such a cell is written as text: an apostrophe before it, the
// whole quoted.
bool wieEineFormel(const std::string& text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos;
}

// Quotes inside the text are doubled: 5" wide becomes "5"" wide".
std::string gequotet(const std::string& text) {
    std::string feld = "\"";
    for (const char c : text) {
        feld += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return feld + "\"";
}

// A field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string csvFeld(const std::string& text) {
    // Asked before the test for special characters, because a name such as "=A1" holds none of
    // them and would otherwise go out unquoted.
    if (wieEineFormel(text)) {
        return gequotet("'" + text);
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    return gequotet(text);
}

// Numbers are written without quoting, so their formats must not bring in a comma. An unset width
// leaves its field empty, which keeps the later columns in place.
std::string csvZeile(const Stoffzeile& z, Masseinheit einheit) {
    const bool zoll = einheit == Masseinheit::zoll;
    const std::string breite =
        z.breite ? formatiereZahl(inEinheit(*z.breite, einheit), "0.##") : "";
    // Three decimals hold an eighth of a yard exactly, 0.125; in centimetres the steps of 10 need
    // none.
    const std::string kaufen =
        zoll ? formatiereZahl(z.kaufen / zentimeterProZoll / zollProYard, "0.0##")
             : formatiereZahl(z.kaufen, "0");
    return csvFeld(z.name) + "," + breite + "," + std::to_string(z.teile) + "," +
           formatiereZahl(inEinheit(z.laenge, einheit), "0.0") + "," + kaufen + "," +
           formatiereZahl(z.verschnitt, "0.0") + "\n";
}

std::string zahl(double wert) {
    return mitKomma(wert, "0.##");
}

} // namespace

// The cells stand in the order of kopf. The total is never marked as cut short, since stoffbedarf
// does not set that flag on it.
std::vector<std::string> bedarfszellen(const Stoffzeile& z, Masseinheit einheit) {
    return {z.vereinfacht ? z.name + vereinfachtGelegt : z.name,
            z.breite ? stoffmass(*z.breite, einheit) : "",
            std::to_string(z.teile),
            planlaenge(z.laenge, einheit),
            kauftext(z.kaufen, einheit),
            mitKomma(z.verschnitt, "0") + " %"};
}

// Eighths of a yard are halves of an inch, so both come out as fractions.
std::string kauftext(double zentimeter, Masseinheit einheit) {
    if (einheit == Masseinheit::zentimeter) {
        return meter(zentimeter);
    }
    // 125.73 cm is 49.5 in and 1.375 yd, which reads "1 3/8 yd (49 1/2 in)".
    const double zoll = zentimeter / zentimeterProZoll;
    const std::string yard = bruchtext(zoll / zollProYard, 8);
    const std::string inch = bruchtext(zoll, 2);
    // If either fraction comes back empty, both figures change to decimals, so that one text never
    // mixes the two styles.
    if (yard.empty() || inch.empty()) {
        return mitKomma(zoll / zollProYard, "0.00#") + " yd (" + mitKomma(zoll, "0.#") + " in)";
    }
    return yard + " yd (" + inch + " in)";
}

std::string bedarfAlsText(const Stoffbedarf& bedarf, const std::string& titel,
                          const std::string& annahmen) {
    std::vector<std::vector<std::string>> zeilen{kopf()};
    for (const Stoffzeile& z : bedarf.stoffe) {
        zeilen.push_back(bedarfszellen(z, bedarf.einheit));
    }
    // The total joins the rows before the widths are measured, as its sums can be the widest
    // figures of their columns.
    zeilen.push_back(bedarfszellen(bedarf.summe, bedarf.einheit));
    std::vector<std::size_t> breiten(spalten, 0);
    for (const auto& zellen : zeilen) {
        for (std::size_t s = 0; s < spalten; ++s) {
            breiten[s] = std::max(breiten[s], zeichenzahl(zellen[s]));
        }
    }
    std::string text = titel + "\n" + annahmen + "\n\n";
    for (const auto& zellen : zeilen) {
        text += tabellenzeile(zellen, breiten);
    }
    return text;
}

std::string bedarfAlsCsv(const Stoffbedarf& bedarf) {
    const bool zoll = bedarf.einheit == Masseinheit::zoll;
    std::string text = zoll ? "Stoff,Breite (in),Teile,Länge des Plans (in),Zu kaufen (yd),"
                              "Verschnitt (%)\n"
                            : "Stoff,Breite (cm),Teile,Länge des Plans (cm),Zu kaufen (cm),"
                              "Verschnitt (%)\n";
    // The CSV carries the plain fabric name, without the remark on a layout cut short.
    for (const Stoffzeile& z : bedarf.stoffe) {
        text += csvZeile(z, bedarf.einheit);
    }
    return text + csvZeile(bedarf.summe, bedarf.einheit);
}

std::string bedarfstitel(const Eingabedaten& d) {
    std::string titel = "Stoffbedarf der Rosette";
    // The order of these values is the order in which the title shows them.
    for (const double wert :
         {d.durchmesser, d.anzahlRinge, d.hoeheMitte, d.hoeheRand, d.winkelTang, d.winkelRad}) {
        titel += " " + zahl(wert);
    }
    return titel;
}

// Allowance and unit come from the sheet choices, grainline and shrinkage from the fabric choices;
// gap and selvedge are constants.
std::string bedarfsannahmen(const Bogenwahl& bogen, const Stoffbedarfswahl& wahl) {
    const Masseinheit e = bogen.einheit;
    return "Nahtzugabe " + annahmelaenge(bogen.nahtzugabe, e) + ", " +
           annahmelaenge(schnittabstand, e) + " zwischen den Teilen, " +
           annahmelaenge(webkante, e) + " Webkante je Seite, " +
           (wahl.fadenlauf ? "im Fadenlauf" : "frei gedreht") + ", Einlaufzugabe " +
           zahl(wahl.einlaufzugabe) + " %";
}

} // namespace rosette

#pragma once

#include "bedarf.h"
#include "eingabe/eingabedaten.h"

#include <string>
#include <vector>

namespace rosette {

// The columns of the fabric requirement, as every table of it heads them.
struct Bedarfsspalten {
    static constexpr const char* stoff = "Stoff";
    static constexpr const char* breite = "Breite";
    static constexpr const char* teile = "Teile";
    static constexpr const char* laenge = "Länge des Plans";
    static constexpr const char* kaufen = "Zu kaufen";
    static constexpr const char* verschnitt = "Verschnitt";
};

// What a fabric's name is followed by where its layout's work bound ran out.
inline constexpr const char* vereinfachtGelegt = " (vereinfacht gelegt)";

// One line of the table as the maker reads it, German: "Stoff 1", "110 cm", "12", "0,53 m",
// "0,60 m", "31 %" (the fabric "Stoff 1 (vereinfacht gelegt)" where its layout was cut short);
// in inches "44 in", "12", "20,9 in", "5/8 yd (22 1/2 in)", "31 %".
std::vector<std::string> bedarfszellen(const Stoffzeile& zeile,
                                       Masseinheit einheit = Masseinheit::zentimeter);

// The length to buy as the maker asks for it at the counter: "0,60 m", "1 3/8 yd (49 1/2 in)".
std::string kauftext(double zentimeter, Masseinheit einheit);

// The fabric requirement as UTF-8 text: a title line naming the rosette's inputs and what was
// assumed (allowance, gap, selvedges, grainline, shrinkage), then the table in columns of
// blanks with decimal commas, the total last; lines end in LF.
std::string bedarfAlsText(const Stoffbedarf& bedarf, const std::string& titel,
                          const std::string& annahmen);

// The same table as CSV (comma-separated, decimal point, lengths in cm, or in inches with the
// length to buy in yards, the unit in the header line, the total last), for a spreadsheet.
std::string bedarfAlsCsv(const Stoffbedarf& bedarf);

// "Stoffbedarf der Rosette 60 3 5 15 35 35": the six inputs as the report writes them.
std::string bedarfstitel(const Eingabedaten& daten);

// What the layouts assumed, in one German line, in the sheets' unit: "Nahtzugabe 0,75 cm,
// 0,3 cm zwischen den Teilen, 1 cm Webkante je Seite, im Fadenlauf, Einlaufzugabe 0 %".
std::string bedarfsannahmen(const Bogenwahl& bogen, const Stoffbedarfswahl& wahl);

} // namespace rosette

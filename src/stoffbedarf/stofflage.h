#pragma once

#include "anordnung/anordnen.h"
#include "bogenwahl/bogenwahl.h"
#include "stuecke.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rosette {

// A strip of fabric loses this much at either selvedge, in centimetres: it is woven tighter and
// shrinks otherwise.
inline constexpr double webkante = 1.0;
// The least room between two cutting lines, in centimetres, for the scissors or the cutter.
inline constexpr double schnittabstand = 0.3;
// The shrinkage allowance a maker may add to the length to buy, in percent.
inline constexpr double einlaufzugabeMaximum = 20;

// The work every fabric's layout of one design may do together (see Arbeitsbudget). Measured on
// two cores: the slowest corner of the input fields at any width ends in about 6 s, and the
// usual inputs at 110 cm, turned freely too, are laid as long as without a bound. Where it runs
// out, the layout says it was laid simplified.
inline constexpr std::uint64_t stoffarbeit = 100'000'000;

// How the fabric is laid out and bought, beyond the design.
struct Stoffbedarfswahl {
    std::optional<double> stoffbreite; // one width for every fabric; none: each fabric's own
    double einlaufzugabe = 0;          // percent, 0 … einlaufzugabeMaximum
    bool fadenlauf = true; // pieces keep their grainline along the strip; else turned freely
    // The width of the uncoloured faces' fabric, which the palette does not hold; none: 110.
    std::optional<double> breiteOhneFarbe;
    friend bool operator==(const Stoffbedarfswahl&, const Stoffbedarfswahl&) = default;
};

// The turns a piece may take on the strip: end over end only while the grainline is kept, in
// steps of 30° without it.
std::vector<double> erlaubteDrehungen(const Stoffbedarfswahl& wahl);

// The turn that brings the grainline's direction of the ring's template along the strip (y), of
// the two the one nearer to the template as drawn.
double fadenlaufdrehung(const Rosette& rosette, int ring, Fadenlauf art);

// The same for a piece of the ring: a base piece's grainline runs along its axis, y as drawn.
double fadenlaufdrehung(const Rosette& rosette, int ring, Stueckart stueck, Fadenlauf art);

// The layout of one fabric: its pieces as laid out, one kind per piece of `stuecke`.
struct Stofflage {
    Stoffwahl stoff;
    std::string name;
    double breite = stoffbreiteStandard; // selvedge to selvedge; the strip is that less 2 webkante
    std::vector<Stueck> stuecke;
    // The cutting line of each kind as it lies at turn 0: the template's, turned so that its
    // grainline runs along the strip; with as many copies as segments.
    std::vector<Teil> teile;
    Anordnung anordnung;   // on a strip of the usable width from x = 0
    bool fadenlauf = true; // laid with the grainline along the strip
    int anzahl() const;
    double stueckflaeche() const; // of every copy, square centimetres
};

// Why no layout can be made, as the maker is told it.
struct Stoffbedarfsfehler {
    std::string meldung;
    friend bool operator==(const Stoffbedarfsfehler&, const Stoffbedarfsfehler&) = default;
};

using Stofflagen = std::vector<Stofflage>;
using Stofflagenergebnis = std::variant<Stofflagen, Stoffbedarfsfehler, Abgebrochen>;

// Fabric widths as shops sell them where one counts in inches, in inches; the second is the
// width a fabric has until the maker gives it another (quilting cotton's usual width).
inline constexpr double stoffbreitenZoll[] = {42, 44, 54, 60};
inline constexpr double stoffbreiteStandardZoll = 44;

// The width of a fabric the maker gave none: 110 cm, or 44 in where the sheets count in inches.
double vorgabebreite(Masseinheit einheit);

// The width a fabric is laid out on: the choice's one width, else the fabric's own (for "ohne
// Farbe" the choice's breiteOhneFarbe), else the vorgabebreite of the unit.
double stoffbreiteVon(const Stoffwahl& stoff, const std::vector<Stoff>& stoffe,
                      const Stoffbedarfswahl& wahl, Masseinheit einheit = Masseinheit::zentimeter);

// Every fabric's pieces (stueckeJeStoff) laid out on its width, as the sheets cut them (the
// allowance and grainline of `bogen`), no two cutting lines closer than schnittabstand; the
// same inputs always give the same layouts. Refuses a width outside 20 … 300 cm, a shrinkage
// allowance outside 0 … 20 % and a piece wider than its fabric's usable width in every allowed
// turn, naming the piece, the fabric and the widths. `steuerung` watches the whole run.
Stofflagenergebnis legeStoffeAus(const Rosette& rosette, const std::vector<Stoff>& stoffe,
                                 const Faerbung& faerbung, const Bogenwahl& bogen,
                                 const Stoffbedarfswahl& wahl, const Steuerung& steuerung = {});

} // namespace rosette

#pragma once

#include "freiflaeche.h"
#include "zuschnitt.h"

#include <string>
#include <vector>

namespace rosette {

inline constexpr double breiteFuehrungslinie = 0.01;
inline constexpr Farbe farbeFuehrungslinie{110, 110, 110}; // grey: never taken for a cut

// One line of text to set, centred on its place.
struct Zeile {
    std::string text;
    double groesse = 0;
    bool fett = false;
};

// Sets the texts of one template. Every text stands upright on the sheet, so its box is only
// known in the frame of the template as it will lie there, turned by `drehung`: places are
// looked for in that frame ("upright") and handed back to the template's own frame, in which
// its drawing is made.
class Beschriftung {
public:
    Beschriftung(Zuschnitt& zuschnitt, double nahtzugabe, const Zuschnittlage& lage);

    // The template's frame to the upright one and back; directions turn alike.
    Blattpunkt aufrecht(Blattpunkt p) const;
    Blattpunkt zurueck(Blattpunkt p) const;
    Freiflaeche& frei() { return frei_; }
    const Freiflaeche& frei() const { return frei_; }
    const Polygon& nahtAufrecht() const { return frei_.umriss(); }
    const std::vector<Polygon>& schnittAufrecht() const { return schnittAufrecht_; }
    // How far beyond the sewing line the cutting line reaches at most (at a mitred corner).
    double reichweite() const;
    double nahtzugabe() const { return nahtzugabe_; }
    // The size of the field the template is to fit, if known.
    const std::optional<Rechteck>& feld() const { return feld_; }
    // Everything the template puts on paper so far, upright: the cutting line's reach around
    // the sewing line and the texts set outside.
    Rechteck umfangAufrecht() const;

    // The box a line of text takes around its centre, upright.
    static Rechteck kasten(const Zeile& zeile, Blattpunkt mitte);
    // Sets the line centred on `mitte` (upright) and takes its box.
    void setze(const Zeile& zeile, Blattpunkt mitte);
    // Sets the lines as one block centred on `mitte`, one below the other.
    void setzeBlock(const std::vector<Zeile>& zeilen, Blattpunkt mitte);
    // A thin grey line from one upright point to another, tying a text to its place.
    void fuehre(Blattpunkt von, Blattpunkt bis);
    // Notes a box set outside the cutting line, so that it comes on paper.
    void liegtAussen(const Rechteck& kasten);
    // Whether a label without room inside is handed back apart, and handing it back.
    bool etikettAbsetzen() const { return absetzen_; }
    void setzeAbgesetzt(const std::vector<Zeile>& zeilen, const Kleinteil& klein);
    // A line that found no room where it belongs and goes into the label instead.
    void nachtragen(std::string text) { nachtraege_.push_back(std::move(text)); }
    const std::vector<std::string>& nachtraege() const { return nachtraege_; }

private:
    Zuschnitt& zuschnitt_;
    double nahtzugabe_;
    double drehung_;
    std::optional<Rechteck> feld_;
    bool absetzen_;
    Freiflaeche frei_;
    std::vector<Rechteck> aussenAufrecht_;
    std::vector<Polygon> schnittAufrecht_;
    std::vector<std::string> nachtraege_;
};

// Where the line from the box's centre towards p leaves the box (p itself where it lies inside):
// the end of a leader that must not run into its text.
Blattpunkt kastenrand(const Rechteck& kasten, Blattpunkt p);

// How far a box reaches from its centre in the direction `richtung` (a unit vector).
double reichweiteIn(const Rechteck& kasten, Blattpunkt richtung);

// The block's height and width, and where each line's centre stands below the block's top.
struct Blockmass {
    double breite = 0;
    double hoehe = 0;
    std::vector<double> mitten;
};
Blockmass blockmass(const std::vector<Zeile>& zeilen);

// The lines with every one wider than `breite` broken between words into as few lines as fit;
// a single word wider than that stays whole.
std::vector<Zeile> umbrochen(const std::vector<Zeile>& zeilen, double breite);

// The unit normal of the edge from a to b that points into the polygon.
Blattpunkt normaleNachInnen(const Polygon& polygon, Blattpunkt a, Blattpunkt b);

Blattpunkt einheit(Blattpunkt von, Blattpunkt nach);

} // namespace rosette

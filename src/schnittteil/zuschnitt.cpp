/*
 * Builds the 1:1 drawing of one ring's whole template and judges which rings are too narrow for
 * their allowance. The corners are mirrored onto the sheet, the cutting line is offset from them,
 * and both outlines are drawn before any text. One Beschriftung then passes through the steps for
 * corners, marks, edges, label and grainline, and the fold line comes last because it is broken
 * around the boxes recorded there. The width checks work on the sewing line alone and need no
 * drawing.
 */
#include "zuschnitt.h"

#include "beschriftung.h"
#include "blatt/bogentexte.h"
#include "eckennummern.h"
#include "etikett.h"
#include "fadenlauf.h"
#include "passmarkenzeichnung.h"
#include "schablonen/einhalten.h"
#include "schablonen/formatiere_zahl.h"
#include "schablonen/passmarken.h"
#include "schablonen/umriss.h"
#include "zeichnung/textplaetze.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace rosette {

namespace {

constexpr double knickkantenluecke = 0.05; // between the fold line and a text it gives way to

// The template has y growing upwards; a sheet has it growing downwards.
Blattpunkt aufsBlatt(const Punkt& p) {
    return {p.x, -p.y};
}

// Reads z.schnitt and z.naht, so both must be filled before the call.
void zeichneLinien(Zuschnitt& z) {
    for (const Polygon& schnitt : z.schnitt) {
        zeichne(z.zeichnung, Blattebene::schnittlinie,
                blattlinie(schnitt, Linienart::durchgezogen, breiteSchnittlinie, true));
    }
    zeichne(z.zeichnung, Blattebene::nahtlinie,
            blattlinie(z.naht, Linienart::gestrichelt, breiteNahtlinie, true));
}

// The fold line 1–4, drawn once the texts stand: it gives way where a corner number or another
// text stands on it, so that none is crossed, and the texts keep their places.
void zeichneKnickkante(Zuschnitt& z, const Beschriftung& b) {
    std::vector<Rechteck> kaesten;
    for (const Rechteck& k : b.frei().belegt()) {
        kaesten.push_back(vergroessert(k, knickkantenluecke));
    }
    // The occupied boxes lie in the upright frame of the texts, so corners 1 and 4 are turned into
    // it for the cutting, and each remaining piece is turned back before it is drawn.
    for (const auto& [von, bis] :
         unterbrochen(b.aufrecht(z.naht[0]), b.aufrecht(z.naht[3]), kaesten)) {
        zeichne(z.zeichnung, Blattebene::nahtlinie,
                blattlinie({b.zurueck(von), b.zurueck(bis)}, Linienart::strichpunktiert,
                           breiteNahtlinie));
    }
}

// Two edges of a simple polygon that share no corner never cross, so their distance is that
// of an end of one from the other.
double abstandDerKanten(Blattpunkt a, Blattpunkt b, Blattpunkt c, Blattpunkt d) {
    return std::min({abstandZurStrecke(a, c, d), abstandZurStrecke(b, c, d),
                     abstandZurStrecke(c, a, b), abstandZurStrecke(d, a, b)});
}

} // namespace

std::vector<Polygon> belegteFlaechen(const Zuschnitt& z) {
    std::vector<Polygon> alle = z.schnitt;
    alle.insert(alle.end(), z.aussen.begin(), z.aussen.end());
    return alle;
}

std::string nahtzugabeText(double nahtzugabe, Masseinheit einheit) {
    // Compared exactly: an allowance of any other size, however small, is written as a length.
    if (nahtzugabe == 0) {
        return bogentext::ohneNahtzugabe;
    }
    return bogentext::nahtzugabe + laengentext(nahtzugabe, einheit);
}

double schmalsteBreite(const Polygon& naht) {
    const std::size_t n = naht.size();
    // Stays infinite when no two edges are apart, as in a triangle, which therefore never counts
    // as too narrow.
    double schmalste = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        // Edge i runs from corner i to i + 1, so starting at i + 2 skips the neighbour that shares
        // a corner and takes each pair once. Six corners give 9 pairs.
        for (std::size_t j = i + 2; j < n; ++j) {
            if ((j + 1) % n == i) {
                continue; // the last edge meets the first at corner 1
            }
            schmalste = std::min(schmalste, abstandDerKanten(naht[i], naht[(i + 1) % n], naht[j],
                                                             naht[(j + 1) % n]));
        }
    }
    return schmalste;
}

bool istZuSchmal(const Polygon& naht, double nahtzugabe) {
    // With an allowance of 0.75 cm the limit is 3 cm, and a piece exactly 3 cm wide still passes.
    // With an allowance of 0 no piece is too narrow.
    return schmalsteBreite(naht) < 4 * nahtzugabe;
}

std::vector<int> zuSchmaleRinge(const Rosette& rosette, double nahtzugabe) {
    std::vector<int> ringe;
    for (const Schablone& s : rosette.schablonen) {
        Polygon naht;
        for (const Punkt& ecke : s.ecken) {
            naht.push_back(aufsBlatt(ecke));
        }
        if (istZuSchmal(naht, nahtzugabe)) {
            ringe.push_back(s.ring);
        }
    }
    return ringe;
}

std::string schmalhinweis(const std::vector<int>& ringe) {
    if (ringe.empty()) {
        return {};
    }
    // One ring reads " (Ring 9)", several read " (Ringe 9, 10)".
    std::string liste = ringe.size() == 1 ? " (Ring " : " (Ringe ";
    for (std::size_t i = 0; i < ringe.size(); ++i) {
        liste += (i > 0 ? ", " : "") + std::to_string(ringe[i]);
    }
    return bogentext::zuSchmal + liste + ")";
}

Zuschnitt zuschnitt(const Rosette& rosette, int ring, const Zuschnittoptionen& optionen,
                    const Zuschnittlage& lage) {
    std::vector<int> alle(
        static_cast<std::size_t>(rosette.teilung.segmente.at(static_cast<std::size_t>(ring))));
    // Segments count from 1: a ring of 8 gets 1 to 8, so the label counts all 8.
    std::iota(alle.begin(), alle.end(), 1);
    return zuschnitt(rosette, ring, alle, optionen, lage);
}

Zuschnitt zuschnitt(const Rosette& rosette, int ring, const std::vector<int>& segmente,
                    const Zuschnittoptionen& optionen, const Zuschnittlage& lage) {
    const auto i = static_cast<std::size_t>(ring);
    Zuschnitt z;
    z.ring = ring;
    z.drehung = lage.drehung;
    // Templates are stored from index 0, so ring 1 is at 0, while the segment counts below are
    // indexed by the ring number itself.
    for (const Punkt& ecke : rosette.schablonen.at(i - 1).ecken) {
        z.naht.push_back(aufsBlatt(ecke));
    }
    z.schnitt = versetzeNachAussen(z.naht, optionen.nahtzugabe);
    zeichneLinien(z);
    const Markenplan plan =
        markenplan(ring, rosette.teilung.segmente[i], zeilenDesPaares(rosette.nahtzeilen, ring));
    Beschriftung b(z, optionen.nahtzugabe, lage);
    beschrifteEcken(b, z.naht, {1, 2, 3, 4, 5, 6});
    setzePassmarken(b, z, plan);
    // Must come before the label: edge texts that found no room are collected in b.nachtraege(),
    // which the label lines and the small-piece entry both read.
    beschrifteKanten(b, z, ring, rosette.teilung.ringe);
    // Corners 1 to 4 bound one of the two faces. The label is aimed at the centre of this face,
    // not of the whole piece, where it could fall on the fold line.
    const Polygon flaeche{z.naht[0], z.naht[1], z.naht[2], z.naht[3]};
    const Etikett etikett{bogentext::ring + std::to_string(ring), static_cast<int>(segmente.size()),
                          zuschnittliste(plan, segmente)};
    setzeEtikett(
        b, etikettzeilen(etikett, z.naht, optionen.nahtzugabe, optionen.einheit, b.nachtraege()),
        b.aufrecht(schwerpunkt(flaeche)),
        kleinteil(etikett, ring, z.naht, optionen.nahtzugabe, optionen.einheit, b.nachtraege()));
    beschrifteKnickkante(b, z.naht);
    zeichneFadenlauf(z, b, optionen.fadenlauf);
    beschrifteEinhaltung(
        b, z.naht, ring,
        groessteEinhaltung(einhaltungen(rosette.schablonen, rosette.nahtzeilen), ring));
    zeichneKnickkante(z, b);
    return z;
}

} // namespace rosette

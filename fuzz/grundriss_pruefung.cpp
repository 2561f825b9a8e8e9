/*
 * Walks a recorded plan drawing with one shared cursor and aborts through verlange at the first
 * operation that breaks the expected order. The Leser goes by reference from check to check, so
 * each starts where the one before stopped and the calls must follow the drawing order: circle,
 * then segments, ring by ring, and the advice at the end. Expected radii are the ring table's
 * values times the scale.
 */
#include "grundriss_pruefung.h"

#include "referenzpruefung.h"
#include "verlange.h"

#include <array>
#include <cmath>
#include <string_view>

namespace rosette::fuzz {

namespace {

// Coordinates are floats near 450: their rounding is a few 1e-5 pixels. The nearest line that
// is not on the arc ends at least 0.19 pixels off it (the smallest lean of a face, sin 15° ·
// 1 cm, at the smallest scale, 225 pixels for 250 + sin 45° · 75 cm).
constexpr double kreistoleranz = 0.01;

// Compared byte for byte, so the umlaut needs the same encoding as in the drawn text.
constexpr std::array<std::string_view, 4> empfehlung{
    "E M P F E H L U N G !!",
    "Dieses Bild ins Programm",
    "\"Paint\" übertragen und",
    "farbig anlegen.",
};

bool endlich(const LinienOperation& l) {
    return std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
}

bool aufKreis(float x, float y, double radius) {
    return std::abs(std::hypot(x - 450.0, y - 300.0) - radius) < kreistoleranz;
}

// Tests the two ends only, because the middle of a chord lies inside the circle: about 0.06 pixels
// for one of 90 equal chords at radius 100, more than the tolerance.
bool aufKreis(const LinienOperation& l, double radius) {
    return aufKreis(l.x1, l.y1, radius) && aufKreis(l.x2, l.y2, radius);
}

// Walks the operations in drawing order.
struct Leser {
    // Held by reference, so the recording must outlive the Leser.
    const std::vector<Zeichenoperation>& operationen;
    std::size_t stelle = 0;

    // Looks without moving on. Null means either the end of the recording or an operation that is
    // no line.
    const LinienOperation* naechsteLinie() const {
        return stelle < operationen.size() ? std::get_if<LinienOperation>(&operationen[stelle])
                                           : nullptr;
    }
    const LinienOperation& linie() {
        const LinienOperation* l = naechsteLinie();
        verlange(l != nullptr, "Grundriss: Linie fehlt");
        verlange(endlich(*l), "Grundriss: Koordinate nicht endlich");
        verlange(l->breite == 1 && l->farbe == Farbe{},
                 "Grundriss: Linie nicht schwarz und 1 breit");
        ++stelle;
        return *l;
    }
};

void pruefeKreis(Leser& leser, double radius) {
    for (int sehne = 0; sehne < 90; ++sehne) {
        verlange(aufKreis(leser.linie(), radius), "Grundriss: Kreissehne nicht auf dem Kreis");
    }
}

// The arc's chords follow each other end to start.
int zaehleBogensehnen(Leser& leser, double radius) {
    int sehnen = 0;
    const LinienOperation* vorige = nullptr;
    // Peeks before reading, so the first line off the arc stays unread for the caller's upper-edge
    // checks.
    while (const LinienOperation* l = leser.naechsteLinie()) {
        if (!aufKreis(*l, radius)) {
            break;
        }
        // Exact comparison without tolerance: neighbouring chords must share the very same
        // recorded point.
        verlange(vorige == nullptr || (vorige->x2 == l->x1 && vorige->y2 == l->y1),
                 "Grundriss: Bogensehnen nicht aneinander");
        vorige = &leser.linie();
        ++sehnen;
    }
    return sehnen;
}

void pruefeSegment(Leser& leser, const GrundrissWerte& werte, const GrundrissRing& ring) {
    leser.linie();
    leser.linie();
    if (ring.fall == Fall::D) {
        leser.linie();
        const int sehnen = zaehleBogensehnen(leser, werte.massstab * ring.radius);
        verlange(sehnen == 3 || sehnen == 0, "Grundriss: Bogen weder drei Sehnen noch keine");
    }
    leser.linie();
    leser.linie();
}

void pruefeEmpfehlung(Leser& leser) {
    for (const std::string_view zeile : empfehlung) {
        // Must come before the access below, which indexes and moves on in one step.
        verlange(leser.stelle < leser.operationen.size(), "Grundriss: Empfehlung fehlt");
        const auto* text = std::get_if<TextOperation>(&leser.operationen[leser.stelle++]);
        verlange(text != nullptr && text->text == zeile && text->fett && text->x == 20,
                 "Grundriss: Empfehlung falsch");
    }
    verlange(leser.stelle == leser.operationen.size(), "Grundriss: Operationen zu viel");
}

} // namespace

void pruefeGrundriss(const Aufzeichnung& aufzeichnung, const GrundrissWerte& werte) {
    verlange(werte.ringe == ringeBis(werte.anzahlRinge), "Grundriss: falsche Zahl der Ringe");
    // Tested before any radius is formed, so a bad scale is reported as such and not as a chord
    // off its circle.
    verlange(std::isfinite(werte.massstab) && werte.massstab > 0, "Grundriss: Massstab");
    Leser leser{aufzeichnung.operationen()};
    // Rings count from 1, matching their index in the table. Ring 3 must have 18 segments; ring 1
    // without case D takes 90 + 6 · 4 = 114 lines.
    for (int i = 1; i <= werte.ringe; ++i) {
        const GrundrissRing& ring = werte.ring[static_cast<std::size_t>(i)];
        verlange(ring.segmente == 6 * i, "Grundriss: falsche Zahl der Segmente");
        pruefeKreis(leser, werte.massstab * ring.planradius);
        for (int j = 1; j <= ring.segmente; ++j) {
            pruefeSegment(leser, werte, ring);
        }
    }
    pruefeEmpfehlung(leser);
}

} // namespace rosette::fuzz

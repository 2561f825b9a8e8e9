/*
 * Turns drawing commands into a list of operations, and that list into a drawing. Position, line
 * width and boldness are state the commands set; linie and druckeZeile copy what they need into
 * each operation, so a later change leaves earlier ones alone.
 */
#include "aufzeichnung.h"

namespace rosette {

Aufzeichnung::Aufzeichnung(float zeilenhoehe) : zeilenhoehe_(zeilenhoehe) {}

// Only the operations go; position, line width and boldness carry over to what is drawn next.
void Aufzeichnung::loeschen() {
    operationen_.clear();
}

void Aufzeichnung::linie(float x1, float y1, float x2, float y2, Farbe farbe) {
    operationen_.push_back(LinienOperation{x1, y1, x2, y2, breite_, farbe});
}

void Aufzeichnung::linieZu(float x, float y, Farbe farbe) {
    linie(x_, y_, x, y, farbe);
    x_ = x;
    y_ = y;
}

void Aufzeichnung::setzePosition(std::optional<float> x, std::optional<float> y) {
    if (x) {
        x_ = *x;
    }
    if (y) {
        y_ = *y;
    }
}

void Aufzeichnung::druckeZeile(std::string_view text) {
    operationen_.push_back(TextOperation{x_, y_, std::string(text), fett_});
    // x stays, so texts stack: from y = 10 with a line height of 16 the next one starts at 26.
    y_ += zeilenhoehe_;
}

void Aufzeichnung::setzeFett(bool fett) {
    fett_ = fett;
}

void Aufzeichnung::setzeLinienbreite(float breite) {
    breite_ = breite;
}

namespace {

Element alsElement(const LinienOperation& l) {
    const Strich strich{l.breite, Linienart::durchgezogen, l.farbe, Linienende::ueberstehend};
    return Linienzug{{{l.x1, l.y1}, {l.x2, l.y2}}, false, strich, std::nullopt};
}

Element alsElement(const TextOperation& t) {
    const Schriftrolle rolle = t.fett ? Schriftrolle::fensterFett : Schriftrolle::fenster;
    return Text{{t.x, t.y}, t.text, rolle, 0, Anker::obenLinks, 0, Farbe{}};
}

} // namespace

Zeichnung alsZeichnung(const Aufzeichnung& aufzeichnung) {
    Zeichnung zeichnung{Einheit::pixel, {}};
    zeichnung.inhalt.elemente.reserve(aufzeichnung.operationen().size());
    for (const Zeichenoperation& op : aufzeichnung.operationen()) {
        // The operation's type picks the overload of alsElement, and the order of recording is
        // kept.
        zeichnung.inhalt.elemente.push_back(
            std::visit([](const auto& o) { return alsElement(o); }, op));
    }
    return zeichnung;
}

} // namespace rosette

/*
 * Turns a measured test square into correction factors across and down, shrinks the page by them
 * before layout, and converts them to and from text. The range is checked for measured factors but
 * not for ones read from text or applied to a page, so callers of those run pruefeMassstab
 * themselves.
 */
#include "druckmassstab.h"

#include <charconv>
#include <cmath>

namespace rosette {

namespace {

// Both limits count as inside; NaN fails the comparisons and so is refused.
bool imBereich(double faktor) {
    return faktor >= massstabMinimum && faktor <= massstabMaximum;
}

// The shortest digits that read back as the same double, with a point in every locale; 32
// characters hold any of them.
std::string zahl(double wert) {
    char puffer[32];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, ende.ptr);
}

std::optional<double> leseFaktor(std::string_view text) {
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The whole text must be the number, so "1.02x" is refused; from_chars also accepts "inf" and
    // "nan", which isfinite rejects.
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return wert;
}

} // namespace

std::optional<Bogenfehler> pruefeMassstab(const Druckmassstab& m) {
    if (imBereich(m.waagerecht) && imBereich(m.senkrecht)) {
        return std::nullopt;
    }
    return Bogenfehler{"Der Ma\xC3\x9F"
                       "stab " +
                       massstabText(m) + " liegt nicht zwischen 0,8 und 1,2"};
}

Massstabergebnis massstabAusMessung(double waagerecht, double senkrecht, Masseinheit einheit) {
    const double soll = inEinheit(pruefquadratSeite(einheit), einheit);
    // Negated so that NaN is refused too, before the division.
    if (!(waagerecht > 0) || !(senkrecht > 0) || !std::isfinite(waagerecht) ||
        !std::isfinite(senkrecht)) {
        // The literal is split because a following "f" or "e" would be read as part of the hex
        // escape.
        return Bogenfehler{"Das gemessene Pr\xC3\xBC"
                           "fquadrat braucht zwei L\xC3\xA4ngen "
                           "gr\xC3\xB6\xC3\x9F"
                           "er als 0"};
    }
    const Druckmassstab m{soll / waagerecht, soll / senkrecht};
    if (auto fehler = pruefeMassstab(m)) {
        return Bogenfehler{"Das gemessene Pr\xC3\xBC"
                           "fquadrat ergibt den Ma\xC3\x9F"
                           "stab " +
                           massstabText(m) + ", nicht zwischen 0,8 und 1,2"};
    }
    return m;
}

Seite seiteVorMassstab(const Seite& p, const Druckmassstab& m) {
    if (m.neutral()) {
        return p;
    }
    const Rechteck& d = p.druckbereich;
    // At 1.05 across, a 21 cm wide page is laid out 20 cm wide.
    return {p.breite / m.waagerecht,
            p.hoehe / m.senkrecht,
            {d.links / m.waagerecht, d.oben / m.senkrecht, d.breite / m.waagerecht,
             d.hoehe / m.senkrecht}};
}

std::string massstabText(const Druckmassstab& m) {
    return zahl(m.waagerecht) + "," + zahl(m.senkrecht);
}

std::optional<Druckmassstab> leseMassstab(std::string_view text) {
    // The first comma always separates the factors: "1,02" reads as 1 and 2.
    const auto komma = text.find(',');
    if (komma == std::string_view::npos) {
        const auto f = leseFaktor(text);
        return f ? std::optional(Druckmassstab{*f, *f}) : std::nullopt;
    }
    const auto x = leseFaktor(text.substr(0, komma));
    const auto y = leseFaktor(text.substr(komma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return Druckmassstab{*x, *y};
}

} // namespace rosette

#include "papierwahl.h"

#include "schablonen/zahltext.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace rosette {

namespace {

std::string klein(std::string_view text) {
    std::string k(text);
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

std::optional<double> zahl(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return wert;
}

// A roll named by a width: the centimetres to a tenth or a whole one, or whole inches.
std::optional<Papierformat> rolleMitBreite(std::string_view breite) {
    const bool inZoll = breite.ends_with("in");
    const auto wert = zahl(std::string(inZoll ? breite.substr(0, breite.size() - 2) : breite));
    if (!wert) {
        return std::nullopt;
    }
    const double cm = inZoll ? *wert * zentimeterProZoll : *wert;
    for (const Papierformat f : papierformate) {
        const double b = seite(f).breite;
        if (istRolle(f) && (std::abs(b - cm) < 0.05 || std::round(b) == cm)) {
            return f;
        }
    }
    return std::nullopt;
}

std::string einstellig(double wert) {
    return mitKomma(wert, "0.#");
}

std::string zahlText(double wert) {
    char puffer[32];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, ende.ptr);
}

} // namespace

std::optional<Papierangabe> lesePapier(std::string_view text) {
    const std::string k = klein(text);
    for (const Papierformat f : papierformate) {
        if (f != Papierformat::eigenes && k == klein(papiername(f))) {
            return Papierangabe{f, {}};
        }
    }
    if (k.starts_with("rolle:")) {
        if (const auto f = rolleMitBreite(std::string_view(k).substr(6))) {
            return Papierangabe{*f, {}};
        }
        return std::nullopt;
    }
    const auto x = k.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto breite = zahl(k.substr(0, x));
    const auto hoehe = zahl(k.substr(x + 1));
    if (!breite || !hoehe) {
        return std::nullopt;
    }
    return Papierangabe{Papierformat::eigenes, {*breite, *hoehe}};
}

std::string papierText(const Papierangabe& a) {
    if (a.format != Papierformat::eigenes) {
        return papiername(a.format);
    }
    return zahlText(a.mass.breite) + "x" + zahlText(a.mass.hoehe);
}

std::optional<Bogenfehler> pruefePapiermass(const Papiermass& m) {
    const auto imBereich = [](double cm) {
        return cm >= eigenesPapierMinimum && cm <= eigenesPapierMaximum;
    };
    if (imBereich(m.breite) && imBereich(m.hoehe)) {
        return std::nullopt;
    }
    const auto komma = [](double cm) {
        std::string t = zahlText(cm);
        std::replace(t.begin(), t.end(), '.', ',');
        return t;
    };
    return Bogenfehler{"Das Papier " + komma(m.breite) + " \xC3\x97 " + komma(m.hoehe) +
                       " cm ist zu " +
                       (m.breite < eigenesPapierMinimum || m.hoehe < eigenesPapierMinimum
                            ? "klein (mindestens 10 \xC3\x97 10 cm)"
                            : "gro\xC3\x9F (h\xC3\xB6"
                              "chstens 500 cm je Seite)")};
}

Seite seiteDerWahl(const Bogenwahl& wahl, double rand) {
    if (wahl.papier != Papierformat::eigenes) {
        return seite(wahl.papier, wahl.ausrichtung, rand);
    }
    double breite = wahl.eigenesPapier.breite;
    double hoehe = wahl.eigenesPapier.hoehe;
    if (wahl.ausrichtung == Ausrichtung::querformat) {
        std::swap(breite, hoehe);
    }
    return {breite, hoehe, {rand, rand, breite - 2 * rand, hoehe - 2 * rand}};
}

std::string papierbeschreibung(Papierformat format) {
    const Seite s = seite(format);
    if (format == Papierformat::eigenes) {
        return "Eigenes Format";
    }
    if (istRolle(format)) {
        return "Rolle " + einstellig(s.breite) + " cm (" +
               std::to_string(std::lround(s.breite / zentimeterProZoll)) + " in)";
    }
    const std::string name = format == Papierformat::usLetter ? "US Letter" : papiername(format);
    return name + " (" + einstellig(s.breite) + " \xC3\x97 " + einstellig(s.hoehe) + " cm)";
}

} // namespace rosette

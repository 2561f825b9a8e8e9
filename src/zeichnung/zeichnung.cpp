/*
 * Walks, changes, merges and measures drawings, which are trees of groups holding lines and texts.
 * Two recursive helpers carry most of it: one visits every element, its own group's first and then
 * the subgroups', and one built on it replaces each point by its image, which is how shifting,
 * turning and free mapping work. Reshaping instead builds a new tree and leaves the source
 * untouched. Measuring combines the points of finite lines with text boxes, whose size comes from
 * a function the caller supplies.
 */
#include "zeichnung.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// The sheets' patterns, in centimetres.
std::vector<double> musterInZentimetern(Linienart art) {
    switch (art) {
    case Linienart::gestrichelt:
        return {0.4, 0.2};
    case Linienart::strichpunktiert:
        return {0.6, 0.15, 0.05, 0.15};
    case Linienart::gepunktet:
        return {0.05, 0.15};
    case Linienart::durchgezogen:
        break;
    }
    // Solid lines leave the switch by `break` and get the empty pattern.
    return {};
}

// About 37.8 pixels to the centimetre, so the 0.4 cm dash becomes about 15.1 pixels.
constexpr double pixelProZentimeter = 96 / 2.54;

// `G` is deduced as Gruppe or const Gruppe, so the same walk serves changing and reading. Elements
// before subgroups is the painting order, on which the callers rely.
template <typename G, typename F> void fuerJedesElement(G& gruppe, const F& f) {
    for (auto& element : gruppe.elemente) {
        f(element);
    }
    for (auto& untergruppe : gruppe.gruppen) {
        fuerJedesElement(untergruppe, f);
    }
}

template <typename F> void fuerJedenPunkt(Zeichnung& z, const F& f) {
    fuerJedesElement(z.inhalt, [&](Element& element) {
        if (auto* linie = std::get_if<Linienzug>(&element)) {
            for (Zeichenpunkt& p : linie->punkte) {
                p = f(p);
            }
            // The photo's map has to move with the outline, or the picture would slide across its
            // face. It is rebuilt from `f` as an affine map, so `f` should be one where photos are
            // present.
            if (linie->bild) {
                linie->bild->lage = abgebildet(linie->bild->lage, f);
            }
        } else {
            Text& text = std::get<Text>(element);
            text.ort = f(text.ort);
        }
    });
}

// Elements of `teil` come after those already there and are thus painted later; subgroups of equal
// name are merged at every depth. `teil` must be a different group from `ziel`, whose vectors grow
// while `teil` is read.
void vereinige(Gruppe& ziel, const Gruppe& teil) {
    ziel.elemente.insert(ziel.elemente.end(), teil.elemente.begin(), teil.elemente.end());
    for (const Gruppe& g : teil.gruppen) {
        auto gleich = std::find_if(ziel.gruppen.begin(), ziel.gruppen.end(),
                                   [&](const Gruppe& z) { return z.name == g.name; });
        if (gleich == ziel.gruppen.end()) {
            ziel.gruppen.push_back(g);
        } else {
            vereinige(*gleich, g);
        }
    }
}

// Holds references to the caller's functions, so it may live no longer than the call that made it.
struct Formung {
    const std::function<std::vector<Linienzug>(const Linienzug&)>& linien;
    const std::function<bool(const Text&, std::size_t)>& behalte;
    // Runs on across all groups and counts dropped texts too, so a number names a text's place in
    // the source: if text 0 is dropped, the next is still number 1.
    std::size_t textnummer = 0;

    Gruppe forme(const Gruppe& gruppe) {
        Gruppe neu{gruppe.name, {}, {}};
        for (const Element& element : gruppe.elemente) {
            if (const auto* linie = std::get_if<Linienzug>(&element)) {
                for (Linienzug& stueck : linien(*linie)) {
                    neu.elemente.emplace_back(std::move(stueck));
                }
            } else if (behalte(std::get<Text>(element), textnummer++)) {
                neu.elemente.push_back(element);
            }
        }
        // A group is copied even if nothing in it was kept, so the structure of the drawing stays.
        for (const Gruppe& untergruppe : gruppe.gruppen) {
            neu.gruppen.push_back(forme(untergruppe));
        }
        return neu;
    }
};

// Starts inside out, so the first point taken in sets all four sides.
struct Ausdehnung {
    double links = INFINITY, oben = INFINITY, rechts = -INFINITY, unten = -INFINITY;

    void umfasse(Zeichenpunkt p) {
        links = std::min(links, p.x);
        oben = std::min(oben, p.y);
        rechts = std::max(rechts, p.x);
        unten = std::max(unten, p.y);
    }
};

} // namespace

// A line without points counts as finite.
bool endlich(const Linienzug& linie) {
    return std::all_of(linie.punkte.begin(), linie.punkte.end(), [](const Zeichenpunkt& p) {
        return std::isfinite(p.x) && std::isfinite(p.y);
    });
}

std::vector<double> strichmuster(Linienart art, Einheit einheit) {
    std::vector<double> muster = musterInZentimetern(art);
    if (einheit == Einheit::pixel) {
        for (double& laenge : muster) {
            laenge *= pixelProZentimeter;
        }
    }
    return muster;
}

bool istFett(Schriftrolle rolle) {
    return rolle == Schriftrolle::fensterFett || rolle == Schriftrolle::ueberschrift;
}

// The reference points into a vector: adding another top-level group may move the groups, so fetch
// it again after that.
Gruppe& ebene(Zeichnung& zeichnung, std::string_view name) {
    std::vector<Gruppe>& gruppen = zeichnung.inhalt.gruppen;
    auto gefunden = std::find_if(gruppen.begin(), gruppen.end(),
                                 [&](const Gruppe& g) { return g.name == name; });
    if (gefunden != gruppen.end()) {
        return *gefunden;
    }
    return gruppen.emplace_back(Gruppe{std::string(name), {}, {}});
}

void fuegeHinzu(Zeichnung& ziel, const Zeichnung& teil) {
    vereinige(ziel.inhalt, teil.inhalt);
}

void verschiebe(Zeichnung& zeichnung, double dx, double dy) {
    fuerJedenPunkt(zeichnung, [&](Zeichenpunkt p) { return Zeichenpunkt{p.x + dx, p.y + dy}; });
}

void drehe(Zeichnung& zeichnung, double grad) {
    fuerJedenPunkt(zeichnung, [&](Zeichenpunkt p) { return gedreht(p, grad); });
}

void bildeAb(Zeichnung& zeichnung, const std::function<Zeichenpunkt(Zeichenpunkt)>& wohin) {
    fuerJedenPunkt(zeichnung, wohin);
}

void fuerJedenLinienzug(const Zeichnung& zeichnung,
                        const std::function<void(const Linienzug&)>& f) {
    fuerJedesElement(zeichnung.inhalt, [&](const Element& element) {
        if (const auto* linie = std::get_if<Linienzug>(&element)) {
            f(*linie);
        }
    });
}

void fuerJedenText(const Zeichnung& zeichnung, const std::function<void(const Text&)>& f) {
    fuerJedesElement(zeichnung.inhalt, [&](const Element& element) {
        if (const auto* text = std::get_if<Text>(&element)) {
            f(*text);
        }
    });
}

Zeichnung umgeformt(const Zeichnung& zeichnung,
                    const std::function<std::vector<Linienzug>(const Linienzug&)>& linien,
                    const std::function<bool(const Text&, std::size_t nummer)>& behalte) {
    Formung formung{linien, behalte};
    return {zeichnung.einheit, formung.forme(zeichnung.inhalt)};
}

Zeichenpunkt grundlinienanfang(const Text& text, const Textmass& mass) {
    // The line offset is applied before the anchor, so it shifts the text equally under each
    // anchor.
    const Zeichenpunkt ort{text.ort.x, text.ort.y + text.zeilenversatz};
    switch (text.anker) {
    case Anker::obenLinks:
        return {ort.x, ort.y + mass.oberlaenge};
    case Anker::grundlinie:
        return ort;
    case Anker::mitte:
        // The baseline lies below the centre by half the difference: with ascent 9 and descent 3
        // it is 3 lower, and the text reaches 6 above and 6 below the centre.
        return {ort.x - mass.breite / 2, ort.y + (mass.oberlaenge - mass.unterlaenge) / 2};
    }
    return ort;
}

std::optional<Rechteck> umfang(const Zeichnung& zeichnung, const Textmesser& messer) {
    Ausdehnung a;
    fuerJedenLinienzug(zeichnung, [&](const Linienzug& linie) {
        if (!endlich(linie)) {
            return; // drawn nowhere
        }
        for (const Zeichenpunkt& p : linie.punkte) {
            a.umfasse(p);
        }
    });
    fuerJedenText(zeichnung, [&](const Text& text) {
        const Textmass mass = messer(text);
        const Zeichenpunkt anfang = grundlinienanfang(text, mass);
        a.umfasse({anfang.x, anfang.y - mass.oberlaenge});
        a.umfasse({anfang.x + mass.breite, anfang.y + mass.unterlaenge});
    });
    // Still inside out if nothing was taken in. A single point passes and gives a rectangle of
    // width and height 0.
    if (!(a.links <= a.rechts)) {
        return std::nullopt;
    }
    return Rechteck{a.links, a.oben, a.rechts - a.links, a.unten - a.oben};
}

} // namespace rosette

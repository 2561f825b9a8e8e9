/*
 * Reads and changes the colourways of a design while keeping the current colouring in
 * entwurf.faerbung and an empty one in its list entry. The changing functions first spell the list
 * out with ausgeschrieben, work on at least one entry, and pass the result through verdichtet,
 * which folds a lone colourway of the first name back into an empty list. gewechselt is the step
 * that moves colourings between the list and the design.
 */
#include "farbvarianten.h"

#include <algorithm>

namespace rosette {

namespace {

// The list spelt out, so that every change works on a list of at least one.
Entwurf ausgeschrieben(Entwurf entwurf) {
    if (entwurf.varianten.empty()) {
        // The entry stays without a colouring, because the design's own is the current one and
        // remains in faerbung.
        entwurf.varianten.push_back({ersteVariante, {}});
        entwurf.variante = 0;
    }
    return entwurf;
}

// A single colourway under the first name is the design as files before colourways held it.
Entwurf verdichtet(Entwurf entwurf) {
    if (entwurf.varianten.size() == 1 && entwurf.varianten[0].name == ersteVariante) {
        entwurf.varianten.clear();
        entwurf.variante = 0;
    }
    return entwurf;
}

// The old colouring is parked in its entry before the new one is taken out, or it would be
// overwritten. An unknown index or the current one changes nothing; for the current one the
// exchange would lose its colouring.
Entwurf gewechselt(Entwurf entwurf, std::size_t index) {
    if (index >= entwurf.varianten.size() || index == entwurf.variante) {
        return entwurf;
    }
    entwurf.varianten[entwurf.variante].faerbung = std::move(entwurf.faerbung);
    entwurf.faerbung = std::move(entwurf.varianten[index].faerbung);
    entwurf.varianten[index].faerbung = {};
    entwurf.variante = index;
    return entwurf;
}

} // namespace

std::vector<Farbvariante> farbvarianten(const Entwurf& entwurf) {
    std::vector<Farbvariante> alle = ausgeschrieben(entwurf).varianten;
    // The list holds nothing for the current colourway, so its colouring is filled in on this
    // copy.
    alle.at(std::min(entwurf.variante, alle.size() - 1)).faerbung = entwurf.faerbung;
    return alle;
}

Entwurf mitVariante(Entwurf entwurf, std::size_t index) {
    return verdichtet(gewechselt(ausgeschrieben(std::move(entwurf)), index));
}

Entwurf mitNeuerVariante(Entwurf entwurf, const std::string& name, const Faerbung& faerbung) {
    entwurf = ausgeschrieben(std::move(entwurf));
    entwurf.varianten.push_back({name, faerbung});
    const std::size_t neu = entwurf.varianten.size() - 1;
    // The new entry was stored with its colouring, and the switch takes it out and parks the
    // former one.
    return verdichtet(gewechselt(std::move(entwurf), neu));
}

Entwurf ohneVariante(Entwurf entwurf, std::size_t index) {
    entwurf = ausgeschrieben(std::move(entwurf));
    // The last remaining colourway cannot be removed.
    if (entwurf.varianten.size() < 2 || index >= entwurf.varianten.size()) {
        return verdichtet(std::move(entwurf));
    }
    if (index == entwurf.variante) {
        // The current colourway must be left before it is erased, so the one before it takes over,
        // or the second when it is the first.
        entwurf = gewechselt(std::move(entwurf), index == 0 ? 1 : index - 1);
    }
    entwurf.varianten.erase(entwurf.varianten.begin() + static_cast<long>(index));
    // Later entries have moved down by one. Removing the current entry 0 switches to 1, and this
    // turns it back into 0, the same colourway.
    if (entwurf.variante > index) {
        --entwurf.variante;
    }
    return verdichtet(std::move(entwurf));
}

Entwurf mitVariantenname(Entwurf entwurf, std::size_t index, const std::string& name) {
    entwurf = ausgeschrieben(std::move(entwurf));
    if (index < entwurf.varianten.size()) {
        entwurf.varianten[index].name = name;
    }
    return verdichtet(std::move(entwurf));
}

std::string neuerVariantenname(const Entwurf& entwurf) {
    const std::vector<Farbvariante> alle = farbvarianten(entwurf);
    // The list is finite, so a free number is found; a gap left by a removed or renamed colourway
    // is filled first.
    for (int n = 1;; ++n) {
        const std::string name = "Farbvariante " + std::to_string(n);
        if (std::none_of(alle.begin(), alle.end(),
                         [&](const Farbvariante& v) { return v.name == name; })) {
            return name;
        }
    }
}

Entwurf alsVariante(const Entwurf& entwurf, std::size_t index) {
    Entwurf einzeln = entwurf;
    const std::vector<Farbvariante> alle = farbvarianten(entwurf);
    // An index beyond the end gives the last colourway.
    einzeln.faerbung = alle.at(std::min(index, alle.size() - 1)).faerbung;
    einzeln.varianten.clear();
    einzeln.variante = 0;
    return einzeln;
}

} // namespace rosette

/*
 * Checks a design against its own inputs and returns the first objection as a German sentence, or
 * nothing. The field texts come first, because the number of rings, against which the colourings
 * are checked, follows from them. The current colouring, the named colourways, the seam allowance
 * and the palette then follow in that order, and a failure ends the examination.
 */
#include "entwurf.h"

#include "eingabe/eingabepruefung.h"
#include "eingabe/ringteilung.h"

#include <variant>

namespace rosette {

namespace {

// A text of blanks alone becomes empty, since find_first_not_of then gives npos and erase removes
// everything.
std::string ohneFuehrendeLeerzeichen(std::string text) {
    return text.erase(0, text.find_first_not_of(' '));
}

std::string ortstext(int ring, Flaechenart art) {
    return "Ring " + std::to_string(ring) + ", " + flaechenartname(art);
}

// The ring must already be known to exist: a negative one would turn into a huge segment count in
// the cast. A list shorter than the ring is accepted, because it repeats.
std::optional<std::string> pruefeListe(int ring, Flaechenart art, const Stoffliste& liste,
                                       std::size_t stoffe) {
    const auto segmente = static_cast<std::size_t>(segmenteImRing(ring));
    if (liste.size() > segmente) {
        return "die Liste für " + ortstext(ring, art) + " hat " + std::to_string(liste.size()) +
               " Einträge, der Ring aber nur " + std::to_string(segmente) + " Segmente";
    }
    for (const Stoffwahl& s : liste) {
        // An entry without a fabric is allowed. The test for negative numbers has to precede the
        // cast to an unsigned type. An empty palette has its own wording, as stoffe - 1 would wrap
        // round at 0.
        if (s && (*s < 0 || static_cast<std::size_t>(*s) >= stoffe)) {
            return "die Liste für " + ortstext(ring, art) + " nennt Stoff " + std::to_string(*s) +
                   ", die Palette hat aber " +
                   (stoffe == 0 ? std::string("keine Stoffe")
                                : "nur die Stoffe 0 bis " + std::to_string(stoffe - 1));
        }
    }
    return std::nullopt;
}

std::optional<std::string> pruefeFaerbung(const Faerbung& faerbung, int ringe, std::size_t stoffe) {
    for (const auto& [ring, flaechen] : faerbung) {
        if (ring < 1 || ring > ringe) {
            return "die Färbung nennt Ring " + std::to_string(ring) + ", die Eingaben ergeben " +
                   "aber die Ringe 1 bis " + std::to_string(ringe);
        }
        for (const auto& [art, liste] : flaechen) {
            if (auto fehler = pruefeListe(ring, art, liste, stoffe)) {
                return fehler;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> pruefeBreiten(const std::vector<Stoff>& stoffe) {
    // Names are examined in a pass of their own before the widths, because the message about a
    // width quotes the fabric's name.
    for (std::size_t i = 0; i < stoffe.size(); ++i) {
        if (auto grund = pruefeStoffname(stoffe[i].name)) {
            return "\xE2\x80\x9Estoffe[" + std::to_string(i) + "].name\xE2\x80\x9C " + *grund;
        }
    }
    for (const Stoff& s : stoffe) {
        if (s.breite && !istStoffbreite(*s.breite)) {
            return "die Breite von „" + s.name + "“ liegt nicht " + stoffbreitenbereich;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> pruefeEntwurf(const Entwurf& entwurf) {
    const Pruefergebnis pruefung = eingabepruefung(entwurf.eingaben);
    if (const auto* fehler = std::get_if<Eingabefehler>(&pruefung)) {
        // One of the field messages begins with a blank, which is dropped here.
        return ohneFuehrendeLeerzeichen(fehler->meldung);
    }
    const int ringe = ringteilung(std::get<Eingabedaten>(pruefung)).ringe;
    if (auto fehler = pruefeFaerbung(entwurf.faerbung, ringe, entwurf.stoffe.size())) {
        return fehler;
    }
    // The current colourway keeps its colouring in entwurf.faerbung and has an empty one in this
    // list, so it passes here and was examined above.
    for (const Farbvariante& v : entwurf.varianten) {
        if (auto fehler = pruefeFaerbung(v.faerbung, ringe, entwurf.stoffe.size())) {
            return "Farbvariante „" + v.name + "“: " + *fehler;
        }
    }
    if (auto fehler = pruefeNahtzugabe(entwurf.bogen.nahtzugabe)) {
        return fehler->meldung;
    }
    return pruefeBreiten(entwurf.stoffe);
}

} // namespace rosette

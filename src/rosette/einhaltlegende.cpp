#include "einhaltlegende.h"

#include "schablonen/einhalten.h"
#include "zeichnung/textschaetzung.h"
#include "zeichnung/zeichenflaeche.h"

#include <string>
#include <vector>

namespace rosette {

namespace {

constexpr const char* ueberschrift = "Einhalten:";
constexpr double abstandQuadrat = 6; // pixels between the plan's square and the rows
constexpr double abstandEintraege = 12;
constexpr double zeilenabstand = 2;
constexpr double schritt = 2; // of the rows' block while it looks for room

std::string eintrag(const Ringeinhaltung& e) {
    return "Ring " + std::to_string(e.ring) + " an " + std::to_string(e.ring - 1) + ": " +
           einhaltprozent(e.anteil);
}

std::vector<Text> eintraege(const Rosette& r, const Text& vorlage) {
    std::vector<Text> texte;
    const auto liste =
        einzuhaltendeRinge(einhaltungen(r.schablonen, r.nahtzeilen), r.teilung.ringe);
    if (liste.empty()) {
        return texte;
    }
    Text kopf = vorlage;
    kopf.text = ueberschrift;
    kopf.rolle = Schriftrolle::fensterFett;
    kopf.anker = Anker::obenLinks;
    texte.push_back(kopf);
    for (const Ringeinhaltung& e : liste) {
        Text t = kopf;
        t.text = eintrag(e);
        t.rolle = Schriftrolle::fenster;
        texte.push_back(t);
    }
    return texte;
}

// The entries laid out in rows from the top-left corner (0, 0), each row as wide as it may be;
// returns the block's height.
double inZeilen(std::vector<Text>& texte, double breite) {
    double x = 0;
    double y = 0;
    double hoehe = 0;
    for (Text& t : texte) {
        t.ort = {0, 0};
        const Rechteck k = geschaetzterTextkasten(t);
        if (x > 0 && x + k.breite > breite) {
            x = 0;
            y += hoehe + zeilenabstand;
        }
        t.ort = {x, y};
        x += k.breite + abstandEintraege;
        hoehe = std::max(hoehe, k.hoehe);
    }
    return y + hoehe;
}

bool frei(const Textplaetze& plaetze, const std::vector<Text>& texte, double dx, double dy) {
    for (Text t : texte) {
        t.ort = {t.ort.x + dx, t.ort.y + dy};
        if (!plaetze.frei(geschaetzterTextkasten(t))) {
            return false;
        }
    }
    return true;
}

// Where the block's top-left corner finds room: above the square, moved up as far as it
// must; else below it, moved down; else where it would stand above the square.
double blockOben(const Textplaetze& plaetze, const std::vector<Text>& texte, double hoehe,
                 const Rechteck& q) {
    const double ueber = q.oben - abstandQuadrat - hoehe;
    for (double y = ueber; y >= 0; y -= schritt) {
        if (frei(plaetze, texte, q.links, y)) {
            return y;
        }
    }
    for (double y = q.unten() + abstandQuadrat; y + hoehe <= flaecheHoehe; y += schritt) {
        if (frei(plaetze, texte, q.links, y)) {
            return y;
        }
    }
    return ueber;
}

} // namespace

Gruppe einhaltlegende(const Rosette& r, Textplaetze& plaetze, const Text& vorlage,
                      const Rechteck& quadrat) {
    Gruppe legende{einhaltebene, {}, {}};
    std::vector<Text> texte = eintraege(r, vorlage);
    if (texte.empty()) {
        return legende;
    }
    const double hoehe = inZeilen(texte, quadrat.breite);
    const double oben = blockOben(plaetze, texte, hoehe, quadrat);
    for (Text& t : texte) {
        t.ort = {t.ort.x + quadrat.links, t.ort.y + oben};
        plaetze.belege(geschaetzterTextkasten(t));
        legende.elemente.emplace_back(t);
    }
    return legende;
}

} // namespace rosette

/*
 * Writes the finished size as one line by putting two formatted lengths into a translated
 * template.
 */
#include "fertigmass.h"

#include "schablonen/zahltext.h"
#include "sprache/katalog.h"

namespace rosette {

namespace {

constexpr const char* zeile =
    ROSETTE_TEXT("kern/rosette", "fertig: Durchmesser {durchmesser}, H\xC3\xB6he {hoehe}");

} // namespace

std::string fertigmasszeile(const Fertigmass& mass, const Massschrift& schrift, Sprache sprache) {
    // An empty schrift gives way to the centimetre writer, so laenge can be called below without a
    // check.
    const Massschrift laenge = schrift ? schrift : [sprache](double cm) {
        return zahlText(sprache, cm, fertigmassMaske) + " cm";
    };
    return eingesetzt(uebersetzt(sprache, zeile),
                      {{"durchmesser", laenge(mass.durchmesser)}, {"hoehe", laenge(mass.hoehe)}});
}

} // namespace rosette

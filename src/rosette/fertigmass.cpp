#include "fertigmass.h"

#include "schablonen/zahltext.h"

namespace rosette {

namespace {

constexpr const char* vorne = "fertig: Durchmesser ";
constexpr const char* mitte = ", H\xC3\xB6he ";

} // namespace

std::string fertigmasszeile(const Fertigmass& mass, const Massschrift& schrift) {
    const Massschrift laenge =
        schrift ? schrift : [](double cm) { return mitKomma(cm, fertigmassMaske) + " cm"; };
    return vorne + laenge(mass.durchmesser) + mitte + laenge(mass.hoehe);
}

} // namespace rosette

/*
 * Renders a number by its mask, then turns every point of the result into a comma.
 */
#include "zahltext.h"

#include "formatiere_zahl.h"

#include <algorithm>

namespace rosette {

std::string mitKomma(double wert, std::string_view maske) {
    std::string text = formatiereZahl(wert, maske);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace rosette

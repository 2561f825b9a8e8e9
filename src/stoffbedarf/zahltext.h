#pragma once

#include <string>
#include <string_view>

namespace rosette {

// The number by the mask as formatiereZahl renders it, with a decimal comma, as German texts
// write it.
std::string mitKomma(double wert, std::string_view maske);

} // namespace rosette

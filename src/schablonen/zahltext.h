#pragma once

#include <string>
#include <string_view>

namespace rosette {

// The number by the mask as formatiereZahl renders it, with a decimal comma, as German texts
// write it: every text the program shows or prints but the report and the window's two
// drawings, whose points are their own. Nothing here reads the machine's locale, so the same
// number reads the same under every LANG.
std::string mitKomma(double wert, std::string_view maske);

} // namespace rosette

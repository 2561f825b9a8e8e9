#pragma once

#include <string>
#include <string_view>

namespace rosette {

// `text` between German quotation marks („…“) for a one-line message. What a message line cannot
// show plainly is written as an escape: a control character as "\n", "\t", "\r" or "\xHH" (a
// line separator as "\u2028"), a byte that is no UTF-8 as "\xHH", and the backslash itself as
// "\\", so that the quoted text still tells which name was meant.
std::string inAnfuehrungszeichen(std::string_view text);

} // namespace rosette

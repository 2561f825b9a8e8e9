#pragma once

#include "eingabe/eingabedaten.h"

#include <cstddef>
#include <cstdint>

namespace rosette::fuzz {

// Turns a fuzzer's bytes into the six field texts. The first byte chooses how the rest is read:
//
// - even: raw texts. The rest is split at '\n' into the first five fields; the sixth takes
//   whatever remains, so every byte value can reach some field. Missing fields stay empty.
// - odd: numbers. Per field one control byte and eight value bytes (missing bytes are zero).
//   Bits 0-1 of the control byte: 0 a value inside the field's range, 1 its lower bound,
//   2 its upper bound, 3 a value in a band three times the range's width around it (so just
//   outside as often as inside). Bit 2 rounds the value to a whole number, bit 3 writes ","
//   instead of ".", bits 4-7 the decimals: 0 to 14, or 15 for the shortest text that reads
//   back as exactly the same double (up to 17 digits).
//
// Random bytes mostly give texts that are refused at the first field; the number mode reaches
// the valid space, its bounds and its fractional ring counts on almost every input.
Feldtexte feldtexteAusBytes(const std::uint8_t* daten, std::size_t groesse);

} // namespace rosette::fuzz

#pragma once

#include "ebene.h"

namespace rosette {

// Whether the area the closed outline encloses and the inside of the box share a point; an
// outline that only touches the box's edge does not. Found directly from the edges, with the
// boxes compared first, as it is asked for every page of every layout tried.
bool ueberdeckt(const Umriss& umriss, const Kasten& umrissKasten, const Kasten& feld);

} // namespace rosette

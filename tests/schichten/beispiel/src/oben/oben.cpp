/*
 * Adds one to the lower layer's unten(), which gives 2.
 */
#include "oben.h"

#include "unten/unten.h"

int oben() {
    return unten() + 1;
}

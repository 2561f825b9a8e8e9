#include "unten.h"

// The floor below reaches up: the one include the check must refuse.
#include "oben/oben.h"

int unten() {
    return 1;
}

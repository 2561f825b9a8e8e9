#include "schriften.h"

namespace rosette {

namespace {
QFont liberationSans(int pixel) {
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    return schrift;
}
} // namespace

QFont fensterschrift() {
    QFont schrift = liberationSans(fensterschriftPixel);
    schrift.setStretch(fensterschriftBreite);
    return schrift;
}

QFont schrift(Schriftart art) {
    if (art == Schriftart::Standard) {
        return fensterschrift();
    }
    QFont fett = liberationSans(fettschriftPixel);
    fett.setBold(true);
    return fett;
}

} // namespace rosette

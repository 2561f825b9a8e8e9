#pragma once

#include "seitenraster.h"

#include "bogen/bogen.h"

#include <QString>

#include <optional>

namespace rosette::test {

// The pages of a canvas measured as a maker lays them together: a straight stroke of the
// canvas is found on the printed page that shows the longest stretch of it clear of the
// overlap strips (where the pages' own marks stand), and told back in canvas coordinates. A
// template that runs over two pages is so measured on both, which holds only if every page
// shows its part of the canvas exactly where its Kachel says.
class Leinwandmessung {
public:
    Leinwandmessung(QString pdf, const Bogen& bogen, int dpi);

    // The line fitted through the stroke from a to b (canvas coordinates); none if no page
    // shows enough of it or the stroke is not found there.
    std::optional<Gerade> gerade(Blattpunkt a, Blattpunkt b, double suchweite) const;

private:
    Rechteck freiesFeld(const Kachel& kachel, double suchweite) const;

    QString pdf_;
    const Bogen& bogen_;
    int dpi_;
};

} // namespace rosette::test

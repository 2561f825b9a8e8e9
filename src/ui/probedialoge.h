#pragma once

#include "entwurf/stoff.h"
#include "entwurf/zufallsfaerbung.h"

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace rosette {

// What trying fabrics out asks the user. The window talks to this rather than to a modal
// dialog, so that tests can answer without a modal loop.
class Probedialoge {
public:
    virtual ~Probedialoge() = default;
    // The two fabrics to trade, as places in `stoffe`; none if the user cancels.
    virtual std::optional<std::pair<int, int>> frageTausch(QWidget& fenster,
                                                           const std::vector<Stoff>& stoffe) = 0;
    // The fabrics, the ring (of 1 … `ringe`, 0 for all) and the repeat of a random colouring;
    // none if the user cancels.
    virtual std::optional<Zufallswahl> frageZufall(QWidget& fenster,
                                                   const std::vector<Stoff>& stoffe, int ringe) = 0;
};

// Modal dialogs in German: two lists of the fabrics to trade; the fabrics to draw from as boxes
// to tick, the ring and the repeat.
class Probedialogfenster final : public Probedialoge {
public:
    std::optional<std::pair<int, int>> frageTausch(QWidget& fenster,
                                                   const std::vector<Stoff>& stoffe) override;
    std::optional<Zufallswahl> frageZufall(QWidget& fenster, const std::vector<Stoff>& stoffe,
                                           int ringe) override;
};

} // namespace rosette

#pragma once

#include "modell3d/ansichtsbild.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace rosette {

// Assembles the 3D model and its scene on a worker thread, so that the view follows the fields
// without stutter: while one run goes on, the view keeps the last scene; a request made
// meanwhile waits and only the latest of them runs next. The model of the last inputs is kept,
// so that a change of the colouring or of "Dehnung zeigen" needs no new assembly.
// (No signals of its own: it answers through `empfang`.)
class Modellrechnung final : public QObject {
public:
    struct Auftrag {
        Rosette rosette;
        Flaechenstoffe stoffe;
        bool mitDehnung = false;
        Masseinheit einheit = Masseinheit::zentimeter; // of the finished size
    };
    using Empfang = std::function<void(Ansichtsszene)>;

    Modellrechnung(QObject* eltern, Empfang empfang);
    // Waits for a run still going.
    ~Modellrechnung() override;

    void rechne(Auftrag auftrag);
    // Nothing asked for so far is to be shown: the fields no longer make a rosette.
    void verwirf();
    // A run going or waiting.
    bool rechnet() const;

private:
    struct Ergebnis {
        Eingabedaten daten;
        std::shared_ptr<const Modell3d> modell;
        Ansichtsszene szene;
    };
    void starte(Auftrag auftrag);
    void fertig();

    Empfang empfang_;
    QFutureWatcher<Ergebnis>* beobachter_;
    std::optional<Auftrag> wartend_;
    bool verworfen_ = false;
    // Until its result is taken: the future stops running before the watcher says finished.
    bool laeuft_ = false;
    std::optional<Eingabedaten> letzteDaten_;
    std::shared_ptr<const Modell3d> letztesModell_;
};

} // namespace rosette

#pragma once

#include "stoffbedarf/stofflage.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QDialog;
class QProgressBar;
class QTimer;
class QWidget;

namespace rosette {

// Lays fabrics out on a worker thread, so that the window goes on painting and answering while
// a large design is nested. A run that takes longer than half a second shows a progress bar
// with "Abbrechen" over `eltern`. A cancelled run delivers Abgebrochen and nothing it found, so
// that the caller can leave everything as it was; a run replaced by the next delivers nothing.
class Anordnungslauf final : public QObject {
    Q_OBJECT

public:
    // What the worker computes: a function of its own copies of the inputs, which must not touch
    // anything the window holds.
    using Auftrag = std::function<Stofflagenergebnis(const Steuerung&)>;
    using Empfang = std::function<void(const Stofflagenergebnis&)>;

    // How long a run goes on before it shows its progress.
    static constexpr int anzeigeNachMs = 500;

    explicit Anordnungslauf(QWidget& eltern);
    // Stops a run still going and waits for its thread.
    ~Anordnungslauf() override;

    // Starts the run; `empfang` gets its result on the window's thread. A run still going is
    // cancelled first and delivers nothing.
    void starte(Auftrag auftrag, Empfang empfang);
    // From the start until its result is delivered (or its cancelling told) on the window's
    // thread, which is after the worker has finished.
    bool laeuft() const { return laeuft_; }
    void brichAb();

    // The progress dialog, made the first time a run takes long enough; none before.
    QDialog* fortschrittsanzeige() const { return anzeige_; }

signals:
    // A run has ended: with its result delivered, or cancelled.
    void beendet(bool abgebrochen);

private:
    struct Zustand {
        std::atomic<bool> abbrechen{false};
        std::atomic<double> anteil{0};
    };

    void zeigeFortschritt();
    void erzeugeAnzeige();
    void aktualisiere();
    void endet();

    QWidget& eltern_;
    QFutureWatcher<Stofflagenergebnis>* beobachter_ = nullptr;
    std::shared_ptr<Zustand> zustand_;
    Empfang empfang_;
    QTimer* verzoegerung_ = nullptr;
    QTimer* takt_ = nullptr;
    QDialog* anzeige_ = nullptr;
    QProgressBar* balken_ = nullptr;
    bool laeuft_ = false;
};

} // namespace rosette

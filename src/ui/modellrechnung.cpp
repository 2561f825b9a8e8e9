/*
 * Computes the 3D scene on a worker thread and hands it to a receiver. One job runs at a time and
 * at most one request waits behind it; finishing a job starts the waiting one.
 */
#include "modellrechnung.h"

#include <QtConcurrent/QtConcurrentRun>

namespace rosette {

Modellrechnung::Modellrechnung(QObject* eltern, Empfang empfang)
    : QObject(eltern), empfang_(std::move(empfang)),
      beobachter_(new QFutureWatcher<Ergebnis>(this)) {
    connect(beobachter_, &QFutureWatcher<Ergebnis>::finished, this, [this] { fertig(); });
}

Modellrechnung::~Modellrechnung() {
    beobachter_->waitForFinished();
}

bool Modellrechnung::rechnet() const {
    return laeuft_ || wartend_.has_value();
}

void Modellrechnung::rechne(Auftrag auftrag) {
    if (laeuft_) {
        // Replaces an older waiting request: if B and then C arrive while A runs, B is never
        // computed.
        wartend_ = std::move(auftrag);
        return;
    }
    starte(std::move(auftrag));
}

void Modellrechnung::starte(Auftrag auftrag) {
    std::shared_ptr<const Modell3d> modell;
    // With the same input data only the scene is rebuilt, for instance after a change of fabric,
    // and the finished model is shared.
    if (letzteDaten_ && *letzteDaten_ == auftrag.rosette.daten) {
        modell = letztesModell_;
    }
    laeuft_ = true;
    beobachter_->setFuture(QtConcurrent::run([auftrag = std::move(auftrag), modell]() mutable {
        if (!modell) {
            modell = std::make_shared<const Modell3d>(baueModell(auftrag.rosette));
        }
        Ansichtsszene szene = ansichtsszene(auftrag.rosette, *modell, auftrag.stoffe,
                                            auftrag.mitDehnung, auftrag.einheit);
        return Ergebnis{auftrag.rosette.daten, modell, std::move(szene)};
    }));
}

void Modellrechnung::verwirf() {
    wartend_.reset();
    // Set only while a job runs; otherwise the next wanted result would be dropped.
    verworfen_ = laeuft_;
}

// A result is newer than what the view shows, so it is shown even while the next request
// waits: typing along the fields, the view follows step by step.
void Modellrechnung::fertig() {
    laeuft_ = false;
    Ergebnis ergebnis = beobachter_->result();
    letzteDaten_ = ergebnis.daten;
    letztesModell_ = ergebnis.modell;
    const bool zeigen = !verworfen_;
    verworfen_ = false;
    if (wartend_) {
        Auftrag naechster = std::move(*wartend_);
        wartend_.reset();
        starte(std::move(naechster));
    }
    // Comes last, so that a receiver calling rechne finds the state already settled.
    if (zeigen) {
        empfang_(std::move(ergebnis.szene));
    }
}

} // namespace rosette

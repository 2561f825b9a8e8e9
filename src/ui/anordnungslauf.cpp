/*
 * Runs a layout job on a worker thread and hands its result back on the window's thread through a
 * future watcher. Window and worker share just the two atomics of a Zustand, one carrying the wish
 * to cancel, the other the share done. A single-shot timer delays the progress dialog, a second
 * one refreshes its bar, and endet stops both before it delivers.
 */
#include "anordnungslauf.h"
#include "kurzhilfe.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace rosette {

namespace {

// The bar moves in thousandths; the worker tells its share done far more often than the eye
// needs, so the window looks at it at this pace.
constexpr int balkenschritte = 1000;
constexpr int taktMs = 50;

} // namespace

Anordnungslauf::Anordnungslauf(QWidget& eltern)
    : QObject(&eltern), eltern_(eltern), beobachter_(new QFutureWatcher<Stofflagenergebnis>(this)),
      verzoegerung_(new QTimer(this)), takt_(new QTimer(this)) {
    verzoegerung_->setSingleShot(true);
    verzoegerung_->setInterval(anzeigeNachMs);
    takt_->setInterval(taktMs);
    connect(verzoegerung_, &QTimer::timeout, this, &Anordnungslauf::zeigeFortschritt);
    connect(takt_, &QTimer::timeout, this, &Anordnungslauf::aktualisiere);
    connect(beobachter_, &QFutureWatcher<Stofflagenergebnis>::finished, this,
            &Anordnungslauf::endet);
}

Anordnungslauf::~Anordnungslauf() {
    // The wish to cancel comes first, or the wait would last as long as the whole job. How soon it
    // ends depends on how often the job asks.
    brichAb();
    beobachter_->waitForFinished();
}

void Anordnungslauf::starte(Auftrag auftrag, Empfang empfang) {
    brichAb();
    beobachter_->waitForFinished();
    // A fresh state for each run: cancel flag and share start at zero, and the worker's lambdas
    // keep it alive through their own pointers.
    auto zustand = std::make_shared<Zustand>();
    zustand_ = zustand;
    empfang_ = std::move(empfang);
    beobachter_->setFuture(QtConcurrent::run([auftrag = std::move(auftrag), zustand] {
        Steuerung s;
        s.abbrechen = [zustand] { return zustand->abbrechen.load(); };
        s.fortschritt = [zustand](double x) { zustand->anteil.store(x); };
        return auftrag(s);
    }));
    laeuft_ = true;
    verzoegerung_->start();
}

void Anordnungslauf::brichAb() {
    if (zustand_) {
        // Only a wish: laeuft_ stays true until endet has run.
        zustand_->abbrechen = true;
    }
}

void Anordnungslauf::erzeugeAnzeige() {
    anzeige_ = new QDialog(&eltern_);
    anzeige_->setObjectName(QStringLiteral("dlgFortschritt"));
    anzeige_->setWindowTitle(tr("Zuschnittplan"));
    anzeige_->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(anzeige_);
    layout->addWidget(new QLabel(tr("Die Teile werden auf die Stoffe gelegt …")));
    balken_ = new QProgressBar(anzeige_);
    balken_->setObjectName(QStringLiteral("barFortschritt"));
    balken_->setRange(0, balkenschritte);
    layout->addWidget(balken_);
    auto* abbrechen = new QPushButton(tr("Abbrechen"), anzeige_);
    abbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    layout->addWidget(abbrechen, 0, Qt::AlignRight);
    connect(abbrechen, &QPushButton::clicked, this, &Anordnungslauf::brichAb);
    connect(anzeige_, &QDialog::rejected, this, &Anordnungslauf::brichAb); // Esc, or closed
    setzeKurzhilfen(*anzeige_);
}

void Anordnungslauf::zeigeFortschritt() {
    if (!laeuft_) {
        return;
    }
    if (anzeige_ == nullptr) {
        erzeugeAnzeige();
    }
    aktualisiere();
    anzeige_->show();
    takt_->start();
}

void Anordnungslauf::aktualisiere() {
    if (balken_ != nullptr && zustand_) {
        // A share of 0.25 sets the bar to 250 of 1000.
        balken_->setValue(static_cast<int>(zustand_->anteil.load() * balkenschritte));
    }
}

// Only the run this object last started counts; cancelled, whatever it found is dropped.
void Anordnungslauf::endet() {
    verzoegerung_->stop();
    takt_->stop();
    if (anzeige_ != nullptr) {
        anzeige_->hide();
    }
    // Read at delivery, so a cancel that comes after the worker has finished still drops the
    // result.
    const bool abgebrochen = zustand_->abbrechen.load();
    const Stofflagenergebnis ergebnis = beobachter_->result();
    // Receiver and laeuft_ are cleared before the call, so that the receiver can start the next
    // run without its new state being overwritten here.
    const Empfang empfang = std::move(empfang_);
    empfang_ = nullptr;
    laeuft_ = false;
    if (empfang) {
        empfang(abgebrochen ? Stofflagenergebnis{Abgebrochen{}} : ergebnis);
    }
    emit beendet(abgebrochen || std::holds_alternative<Abgebrochen>(ergebnis));
}

} // namespace rosette

/*
 * Shows every colourway as a small plan and turns clicks on the list and the four buttons into
 * undoable steps. An action never edits the list itself: it derives a new design from the
 * document's, takes palette and colouring out of it with standVon and passes them to gestalte. The
 * document then emits geaendert, and zeigeVarianten rebuilds the list from what the document
 * holds. Undo and redo therefore update the bar by the same path.
 */
#include "farbvariantenleiste.h"

#include "entwurf/farbvarianten.h"
#include "entwurf/grundrissbild.h"
#include "entwurfsdokument.h"
#include "form1.h"
#include "grundriss/grundriss_masse.h"
#include "replay/bild.h"
#include "rosette/wie_genaeht.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace rosette {

namespace {

constexpr int bildgroesse = 96; // pixels: the plan small enough for four side by side

// The coloured plan of one colourway, cut to the plan's circle and scaled down.
QIcon planbild(const Rosette& rosette, const Entwurf& entwurf, std::size_t index,
               const QFont& schrift) {
    const GrundrissWerte werte = inAnsicht(rosette, entwurf.ansicht).grundriss;
    const std::vector<Flaeche> flaechen = grundrissFlaechen(werte);
    const Entwurf einzeln = alsVariante(entwurf, index);
    const Zeichnung bild = gefaerbterGrundriss({werte, flaechen, einzeln.stoffe, einzeln.faerbung});
    // The cut below uses plan coordinates as pixel positions, so this picture has to be painted at
    // one pixel per drawing unit and scaled only afterwards.
    const QImage ganz = malBild(bild, {QSize(900, 600), schrift, QColor(Qt::white)});
    // Half the plan's size, rounded down, plus a margin of 4 pixels. A size of 501 would give 250
    // + 4 = 254 and so a square of 508 pixels around the centre, which scales to the icon size
    // without distortion.
    const int rand = static_cast<int>(grundrissGroesse / 2) + 4;
    const QRect ausschnitt(static_cast<int>(grundrissMitte.x) - rand,
                           static_cast<int>(grundrissMitte.y) - rand, 2 * rand, 2 * rand);
    return QIcon(QPixmap::fromImage(
        ganz.copy(ausschnitt)
            .scaled(bildgroesse, bildgroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

Farbvariantenleiste::Farbvariantenleiste(Form1& fenster, QWidget* eltern)
    : QDockWidget(QStringLiteral("Farbvarianten"), eltern), fenster_(fenster),
      dokument_(fenster.dokument()) {
    setObjectName(QStringLiteral("dockFarbvarianten"));
    // Returns none only when the user cancels. An empty name confirmed with OK comes back as an
    // empty string, which benenneUm turns away.
    frageName = [this](const QString& bisher) -> std::optional<QString> {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, QStringLiteral("Farbvariante umbenennen"),
                                  QStringLiteral("Name:"), QLineEdit::Normal, bisher, &ok);
        return ok ? std::optional(name) : std::nullopt;
    };
    auto* innen = new QWidget(this);
    auto* spalte = new QVBoxLayout(innen);
    liste_ = new QListWidget(innen);
    liste_->setObjectName(QStringLiteral("lstFarbvarianten"));
    liste_->setToolTip(
        QStringLiteral("Jede Farbvariante als kleiner Grundriss; ein Klick wählt sie"));
    liste_->setViewMode(QListView::IconMode);
    liste_->setFlow(QListView::LeftToRight);
    liste_->setWrapping(false);
    liste_->setIconSize(QSize(bildgroesse, bildgroesse));
    // 96 + 48 = 144 pixels: one row of icons with room for the names below them. Without wrapping,
    // further colourways extend the row sideways.
    liste_->setFixedHeight(bildgroesse + 48);
    // Entries cannot be dragged, which keeps a row's number equal to its colourway's index;
    // wechsle relies on that.
    liste_->setMovement(QListView::Static);
    spalte->addWidget(liste_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(knopf(QStringLiteral("Neu"), "cmdVarianteNeu"));
    knoepfe->addWidget(knopf(QStringLiteral("Kopieren"), "cmdVarianteKopieren"));
    knoepfe->addWidget(knopf(QStringLiteral("Umbenennen"), "cmdVarianteUmbenennen"));
    knoepfe->addWidget(knopf(QStringLiteral("Entfernen"), "cmdVarianteEntfernen"));
    spalte->addLayout(knoepfe);
    setWidget(innen);
    // The buttons are found by object name, so the names here must match those given to knopf
    // exactly; otherwise findChild returns null and the button does nothing.
    connect(findChild<QPushButton*>(QStringLiteral("cmdVarianteNeu")), &QPushButton::clicked, this,
            [this] { fuegeHinzu(false); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdVarianteKopieren")), &QPushButton::clicked,
            this, [this] { fuegeHinzu(true); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdVarianteUmbenennen")), &QPushButton::clicked,
            this, &Farbvariantenleiste::benenneUm);
    connect(findChild<QPushButton*>(QStringLiteral("cmdVarianteEntfernen")), &QPushButton::clicked,
            this, &Farbvariantenleiste::entferne);
    connect(liste_, &QListWidget::currentRowChanged, this, &Farbvariantenleiste::wechsle);
    connect(&dokument_, &Entwurfsdokument::geaendert, this, [this](Entwurfsteile teile) {
        // Sheet choices and the grey view are left out because the small plans show neither: they
        // are painted from the design's own palette. Painting one plan per colourway is skipped
        // while the bar is hidden.
        if (teile & (Entwurfsteil::eingaben | Entwurfsteil::faerbung | Entwurfsteil::stoffe |
                     Entwurfsteil::ansicht) &&
            isVisible()) {
            zeigeVarianten();
        }
    });
    zeigeVarianten();
}

void Farbvariantenleiste::showEvent(QShowEvent* ereignis) {
    QDockWidget::showEvent(ereignis);
    // Catches up on the changes that were ignored while the bar was hidden.
    zeigeVarianten();
}

QPushButton* Farbvariantenleiste::knopf(const QString& text, const char* name) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(text + QStringLiteral(": Farbvariante"));
    return k;
}

void Farbvariantenleiste::zeigeVarianten() {
    // Clearing the list and setting the row emit currentRowChanged. The flag makes wechsle ignore
    // that, as otherwise redrawing could itself push a step.
    zeigt_ = true;
    liste_->clear();
    const Entwurf& e = dokument_.entwurf();
    const std::vector<Farbvariante> alle = farbvarianten(e);
    const Rosette* rosette = dokument_.gueltigeRosette();
    for (std::size_t i = 0; i < alle.size(); ++i) {
        auto* eintrag = new QListWidgetItem(QString::fromStdString(alle[i].name), liste_);
        // While the texts are refused there is no plan to paint, so the entries carry names only
        // and can still be chosen.
        if (rosette != nullptr) {
            eintrag->setIcon(planbild(*rosette, e, i, fenster_.font()));
        }
    }
    // Needs at least one colourway, as size() - 1 would wrap around on an empty list. With three
    // of them a stored index of 5 selects row 2.
    liste_->setCurrentRow(static_cast<int>(std::min(e.variante, alle.size() - 1)));
    // The last colourway cannot be removed; entferne does not check this itself.
    findChild<QPushButton*>(QStringLiteral("cmdVarianteEntfernen"))->setEnabled(alle.size() > 1);
    zeigt_ = false;
}

namespace {

// The order must follow the members of Gestaltungsstand. It does for a design not yet in the
// document what gestaltung does for the current one.
Gestaltungsstand standVon(const Entwurf& e) {
    return {e.stoffe, e.faerbung, e.varianten, e.variante};
}

} // namespace

void Farbvariantenleiste::wechsle(int index) {
    // Qt reports row -1 when no entry is current, which must not be cast to an index.
    if (zeigt_ || index < 0) {
        return;
    }
    dokument_.gestalte(QStringLiteral("Farbvariante wechseln"),
                       standVon(mitVariante(dokument_.entwurf(), static_cast<std::size_t>(index))));
}

void Farbvariantenleiste::fuegeHinzu(bool kopie) {
    const Entwurf& e = dokument_.entwurf();
    // A copy starts with the current colours, a new colourway with none.
    const Faerbung faerbung = kopie ? e.faerbung : Faerbung{};
    dokument_.gestalte(kopie ? QStringLiteral("Farbvariante kopieren")
                             : QStringLiteral("Neue Farbvariante"),
                       standVon(mitNeuerVariante(e, neuerVariantenname(e), faerbung)));
}

void Farbvariantenleiste::benenneUm() {
    const Entwurf& e = dokument_.entwurf();
    const std::vector<Farbvariante> alle = farbvarianten(e);
    const std::size_t index = std::min(e.variante, alle.size() - 1);
    const auto name = frageName(QString::fromStdString(alle[index].name));
    // A name of blanks alone keeps the old one, and " Rosé " is stored as "Rosé". Confirming the
    // unchanged name adds no step, because gestalte sees an equal state.
    if (!name || name->trimmed().isEmpty()) {
        return;
    }
    dokument_.gestalte(QStringLiteral("Farbvariante umbenennen"),
                       standVon(mitVariantenname(e, index, name->trimmed().toStdString())));
}

void Farbvariantenleiste::entferne() {
    // The reference points into the document, so the new state is built completely before gestalte
    // replaces the design behind it.
    const Entwurf& e = dokument_.entwurf();
    dokument_.gestalte(QStringLiteral("Farbvariante entfernen"),
                       standVon(ohneVariante(e, e.variante)));
}

} // namespace rosette

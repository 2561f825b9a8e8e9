/*
 * Adds a submenu with one checkable entry for each row of a language table. Choosing an entry
 * stores the language's short form in the settings and puts a line in the status bar; the running
 * window keeps its texts.
 */
#include "sprachmenue.h"

#include "programmsprache.h"
#include "statusleiste.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

namespace rosette {

namespace {

struct Sprachwahl {
    Sprache sprache;
    const char* name; // each language by its own name, so a user finds their own
    const char* objektname;
};

constexpr Sprachwahl sprachen[] = {
    {Sprache::deutsch, "Deutsch", "aktSpracheDeutsch"},
    {Sprache::englisch, "English", "aktSpracheEnglisch"},
};

} // namespace

void erzeugeSprachmenue(QMenu& ansicht, QSettings* einstellungen, Statusleiste& leiste) {
    QMenu* menue = ansicht.addMenu(QCoreApplication::translate("rosette::Sprachmenue", "Sprache"));
    menue->setObjectName(QStringLiteral("mnuSprache"));
    // An action group is exclusive by default, so ticking one language unticks the other.
    auto* gruppe = new QActionGroup(menue);
    for (const Sprachwahl& wahl : sprachen) {
        QAction* aktion = menue->addAction(QString::fromUtf8(wahl.name));
        aktion->setObjectName(QString::fromLatin1(wahl.objektname));
        aktion->setCheckable(true);
        aktion->setChecked(wahl.sprache == programmsprache());
        gruppe->addAction(aktion);
        // The menu is the connection's context, so the connection ends with it. Settings and
        // status bar are held by pointer and reference and must live as long as the menu.
        QObject::connect(aktion, &QAction::triggered, menue, [einstellungen, &leiste, wahl] {
            if (einstellungen != nullptr) {
                einstellungen->setValue(QLatin1String(spracheinstellung),
                                        QLatin1String(kuerzel(wahl.sprache)));
            }
            // The line is in the language just chosen, not in the one the window is running in.
            leiste.zeige(wahl.sprache == Sprache::englisch
                             ? QStringLiteral("English from the next start.")
                             : QStringLiteral("Deutsch ab dem nächsten Start."));
        });
    }
}

} // namespace rosette

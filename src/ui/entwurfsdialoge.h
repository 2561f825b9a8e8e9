#pragma once

#include "zeichnung/farbe.h"

#include <QString>

#include <optional>

class QWidget;

namespace rosette {

// What to do with unsaved changes before they would be lost.
enum class Sicherungsfrage { speichern, verwerfen, abbrechen };

// What working with design files asks the user. The window talks to this rather than to Qt's
// dialogs, so that tests can answer without a modal loop.
class Entwurfsdialoge {
public:
    virtual ~Entwurfsdialoge() = default;
    // The design file to open; none if the user cancels.
    virtual std::optional<QString> frageOeffnen(QWidget& fenster) = 0;
    // Where to save the design, starting from `vorschlag`; none if the user cancels.
    virtual std::optional<QString> frageSpeichern(QWidget& fenster, const QString& vorschlag) = 0;
    // A new colour for the fabric `name`; none if the user cancels.
    virtual std::optional<Farbe> frageFarbe(QWidget& fenster, const QString& name,
                                            const Farbe& bisher) = 0;
    // Whether the changes to the design `name` are to be saved first.
    virtual Sicherungsfrage frageSichern(QWidget& fenster, const QString& name) = 0;
    // Whether the fabric `name`, which colours `flaechen` faces, is to be removed all the same.
    virtual bool frageStoffEntfernen(QWidget& fenster, const QString& name, int flaechen) = 0;
};

// The question about unsaved changes as a modal box with the program's title and the buttons
// "Speichern", "Verwerfen" and "Abbrechen"; closing it cancels.
Sicherungsfrage frageSichernImFenster(QWidget& fenster, const QString& name);

// "Stoff 'Rosé' färbt 12 Flächen – trotzdem entfernen?" ("1 Fläche" for one).
QString stoffEntfernenFrage(const QString& name, int flaechen);

// That question as a modal box with the program's title and the buttons "Entfernen" and
// "Abbrechen", which is the default; closing it cancels.
bool frageStoffEntfernenImFenster(QWidget& fenster, const QString& name, int flaechen);

// Qt's modal dialogs, in German.
class Entwurfsdialogfenster final : public Entwurfsdialoge {
public:
    std::optional<QString> frageOeffnen(QWidget& fenster) override;
    std::optional<QString> frageSpeichern(QWidget& fenster, const QString& vorschlag) override;
    std::optional<Farbe> frageFarbe(QWidget& fenster, const QString& name,
                                    const Farbe& bisher) override;
    Sicherungsfrage frageSichern(QWidget& fenster, const QString& name) override;
    bool frageStoffEntfernen(QWidget& fenster, const QString& name, int flaechen) override;
};

} // namespace rosette

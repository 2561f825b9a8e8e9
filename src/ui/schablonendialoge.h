#pragma once

#include "bogen/bogenwahl.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace rosette {

// Where the templates at true size go.
enum class Schablonenziel { drucker, pdf, svg };

// What the maker chooses before the templates are printed or saved; a design keeps it.
using Schablonenoptionen = Bogenwahl;

// What the options dialog tells about the options as they stand, anew at every change (a
// warning, or what they will print); empty when there is nothing to tell.
using Optionenhinweis = std::function<QString(const Schablonenoptionen&)>;

// What printing or saving the templates asks the user. The commands talk to this rather than
// to Qt's dialogs, so that tests can answer without a modal loop.
class Schablonendialoge {
public:
    virtual ~Schablonendialoge() = default;
    // The options, starting from `vorschlag`, with `hinweis` shown below them; none if the
    // user cancels.
    virtual std::optional<Schablonenoptionen> frageOptionen(QWidget& fenster, Schablonenziel ziel,
                                                            const Schablonenoptionen& vorschlag,
                                                            const Optionenhinweis& hinweis) = 0;
    // The PDF or SVG file to write; none if the user cancels.
    virtual std::optional<QString> frageDatei(QWidget& fenster, Schablonenziel ziel) = 0;
    // Qt's print dialog on `drucker`; false if the user cancels.
    virtual bool frageDrucker(QWidget& fenster, QPrinter& drucker) = 0;
};

// Qt's modal dialogs, in German.
class Schablonendialogfenster final : public Schablonendialoge {
public:
    std::optional<Schablonenoptionen> frageOptionen(QWidget& fenster, Schablonenziel ziel,
                                                    const Schablonenoptionen& vorschlag,
                                                    const Optionenhinweis& hinweis) override;
    std::optional<QString> frageDatei(QWidget& fenster, Schablonenziel ziel) override;
    bool frageDrucker(QWidget& fenster, QPrinter& drucker) override;
};

} // namespace rosette

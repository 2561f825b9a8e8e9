#pragma once

#include "bogenwahl/bogenwahl.h"

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class QPrinter;
class QWidget;

namespace rosette {

// Where the templates at true size go.
enum class Schablonenziel { drucker, pdf, svg };

// What the maker chooses before the templates are printed or saved; a design keeps it.
using Schablonenoptionen = Bogenwahl;

// Stops the work it is handed to when it says so.
using Abbruchfrage = std::function<bool()>;

// What the options dialog tells about the options as they stand, anew at every change: a
// warning (empty when there is nothing to tell), why they cannot be taken (the dialog then
// does not close with OK; empty when they can), and how many pages they print ("12 Blätter
// A4"), which takes long and is worked out away from the window's thread, stopped when the
// options change again. Made from a function it is the warning alone.
struct Optionenhinweis {
    std::function<QString(const Schablonenoptionen&)> warnung;
    std::function<QString(const Schablonenoptionen&)> ablehnung;
    std::function<QString(const Schablonenoptionen&, const Abbruchfrage&)> blattzahl;

    Optionenhinweis() = default;
    template <typename F>
    requires std::is_invocable_r_v<QString, F, const Schablonenoptionen&> Optionenhinweis(F f)
        : warnung(std::move(f)) {} // NOLINT: a warning is a hint

    QString operator()(const Schablonenoptionen& o) const {
        return warnung ? warnung(o) : QString();
    }
    explicit operator bool() const { return static_cast<bool>(warnung); }
};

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
    // The PDF or SVG file to write, starting from the name `vorschlag`; none if the user
    // cancels.
    virtual std::optional<QString> frageDatei(QWidget& fenster, Schablonenziel ziel,
                                              const QString& vorschlag) = 0;
    // Qt's print dialog on `drucker`; false if the user cancels.
    virtual bool frageDrucker(QWidget& fenster, QPrinter& drucker) = 0;
};

// Qt's modal dialogs, in German.
class Schablonendialogfenster final : public Schablonendialoge {
public:
    std::optional<Schablonenoptionen> frageOptionen(QWidget& fenster, Schablonenziel ziel,
                                                    const Schablonenoptionen& vorschlag,
                                                    const Optionenhinweis& hinweis) override;
    std::optional<QString> frageDatei(QWidget& fenster, Schablonenziel ziel,
                                      const QString& vorschlag) override;
    bool frageDrucker(QWidget& fenster, QPrinter& drucker) override;
};

} // namespace rosette

#pragma once

#include "stuetze/fenstertest.h"

#include "ui/bilddialoge.h"
#include "ui/hauptfenster.h"
#include "ui/schablonendialoge.h"

#include <memory>
#include <optional>

namespace rosette::test {

// Answers every dialog of the main window as a test tells it: the file to save to (none
// cancels), the size of a PNG and the templates' options. No printer is chosen.
class Dialogfang final : public Schablonendialoge, public Bilddialoge {
public:
    std::optional<Schablonenoptionen> frageOptionen(QWidget& /*fenster*/, Schablonenziel /*ziel*/,
                                                    const Schablonenoptionen& vorschlag,
                                                    const Optionenhinweis& /*hinweis*/) override {
        return vorschlag;
    }
    std::optional<QString> frageDatei(QWidget& /*fenster*/, Schablonenziel /*ziel*/,
                                      const QString& vorschlag) override {
        vorschlaege.push_back(vorschlag);
        return datei;
    }
    bool frageDrucker(QWidget& /*fenster*/, QPrinter& /*drucker*/) override { return false; }
    std::optional<Bildgroesse> frageGroesse(QWidget& /*fenster*/) override {
        return Bildgroesse::einfach;
    }
    std::optional<QString> frageDatei(QWidget& /*fenster*/, Bildformat /*format*/) override {
        return datei;
    }

    std::optional<QString> datei;
    QStringList vorschlaege; // the names the file dialogs started from
};

// The main window with its menu bar and status bar, shown off screen and working in the
// test's folder, as Fenstertest's window is.
class Hauptfenstertest : public Fenstertest {
protected:
    void TearDown() override;

    Hauptfenster& haupt();
    Form1& form() { return haupt().form1(); }
    // The main window's action of that object name, wherever its menus hold it.
    QAction& aktion(const char* name);
    void klickeImHauptfenster(const char* knopf);
    void tippeImHauptfenster(const char* feld, const QString& text);
    QString pfad(const QString& name) const { return ordner.filePath(name); }

    Dialogfang dialoge;

private:
    std::unique_ptr<Hauptfenster> haupt_;
};

} // namespace rosette::test

#pragma once

#include "stuetze/fenstertest.h"

#include "grundriss/grundriss_flaechen.h"
#include "replay/bild.h"
#include "ui/entwurfsaktionen.h"
#include "ui/entwurfsdialoge.h"
#include "ui/entwurfsdokument.h"
#include "ui/gestaltung.h"
#include "ui/hauptfenster.h"
#include "ui/schablonendialoge.h"
#include "ui/stoffpalette.h"

#include <QSettings>

#include <memory>

namespace rosette::test {

// Answers the design's file and colour dialogs as a test tells it. The question about unsaved
// changes is Qt's own box, answered from a timer as a user would.
class Entwurfsantworten final : public Entwurfsdialoge {
public:
    std::optional<QString> frageOeffnen(QWidget& /*fenster*/) override { return oeffnen; }
    std::optional<QString> frageSpeichern(QWidget& /*fenster*/, const QString& vorschlag) override {
        vorschlaege.push_back(vorschlag);
        return speichern;
    }
    std::optional<Farbe> frageFarbe(QWidget& /*fenster*/, const QString& /*name*/,
                                    const Farbe& /*bisher*/) override {
        return farbe;
    }
    Sicherungsfrage frageSichern(QWidget& fenster, const QString& name) override {
        return frageSichernImFenster(fenster, name);
    }
    bool frageStoffEntfernen(QWidget& fenster, const QString& name, int flaechen) override {
        return frageStoffEntfernenImFenster(fenster, name, flaechen);
    }

    std::optional<QString> oeffnen;
    std::optional<QString> speichern;
    std::optional<Farbe> farbe;
    QStringList vorschlaege;
};

// The templates' and the pictures' dialogs: they take the default options and the file a test
// names, or cancel.
class Ausgabeantworten final : public Schablonendialoge, public Bilddialoge {
public:
    std::optional<Schablonenoptionen> frageOptionen(QWidget&, Schablonenziel,
                                                    const Schablonenoptionen& vorschlag,
                                                    const Optionenhinweis&) override {
        return datei ? std::optional(vorschlag) : std::nullopt;
    }
    std::optional<QString> frageDatei(QWidget&, Schablonenziel, const QString& vorschlag) override {
        vorschlaege.push_back(vorschlag);
        return datei;
    }
    bool frageDrucker(QWidget&, QPrinter&) override { return false; }
    std::optional<Bildgroesse> frageGroesse(QWidget&) override { return Bildgroesse::einfach; }
    std::optional<QString> frageDatei(QWidget&, Bildformat) override { return datei; }

    std::optional<QString> datei;
    QStringList vorschlaege;
};

// The main window with its palette, shown off screen, working in the test's folder, with
// settings of its own there.
class Entwurfsfenster : public Fenstertest {
protected:
    void TearDown() override;

    Hauptfenster& haupt();
    Form1& form() { return haupt().form1(); }
    Gestaltung& gestaltung() { return haupt().gestaltung(); }
    Entwurfsaktionen& entwurf() { return haupt().entwurfsaktionen(); }
    Stoffpalette& palette() { return haupt().stoffpalette(); }
    Entwurfsdokument& dokument() { return haupt().dokument(); }
    const Faerbung& faerbung() { return dokument().entwurf().faerbung; }

    // "Grundriss" clicked, and the faces of the plan it draws.
    const std::vector<Flaeche>& zeigeGrundriss();
    // A click on the face, at a point well inside it.
    void klickeAuf(const Flaeche& flaeche);
    const Flaeche& flaeche(int ring, int segment, Flaechenart art) const;
    void waehleBereich(const char* knopf);
    // Types into a field of the main window's client area.
    void tippe(const char* feld, const QString& text);
    // What the 3D view shows once its worker has assembled the latest model.
    Zeichnung modellbild();
    // The window's drawing as a PNG, as "Bild als PNG speichern" writes it.
    QByteArray bildAlsPng();
    // The title as the window system shows it, the unsaved mark spelt out.
    QString sichtbarerTitel();
    QString pfad(const char* name) const { return ordner.filePath(QString::fromLatin1(name)); }

    Entwurfsantworten antworten;
    Ausgabeantworten ausgaben;
    std::unique_ptr<QSettings> einstellungen;

private:
    std::unique_ptr<Hauptfenster> haupt_;
    std::vector<Flaeche> flaechen_;
};

// What the next modal box showed, and the button a test pressed in it.
struct Frage {
    bool gestellt = false;
    QString text;
};

// Answers the next modal question by the button with the given object name.
void beantworteFrage(Frage& frage, const char* knopf);

} // namespace rosette::test

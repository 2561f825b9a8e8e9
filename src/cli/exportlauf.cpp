#include "exportlauf.h"

#include "export/bilddatei.h"
#include "model/eingabepruefung.h"
#include "planview/grundriss_befehl.h"
#include "templates/bericht.h"
#include "templates/schablonen_befehl.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QGuiApplication>
#include <QPalette>

#include <map>
#include <ostream>

namespace rosette {

namespace {

// The window the commands draw into here: it keeps their drawing and their messages.
class Exportfenster final : public Befehlsfenster {
public:
    Exportfenster() : aufzeichnung(leereAufzeichnung(fensterschrift())) {}
    Zeichenflaeche& zeichenflaeche() override { return aufzeichnung; }
    void setzeStatus(std::string_view /*text*/) override {}
    void zeigeMeldung(std::string_view text) override { meldungen.emplace_back(text); }

    Aufzeichnung aufzeichnung;
    std::vector<std::string> meldungen;
};

// Keeps what the templates command writes, so the report is the command's own bytes.
class Dateifang final : public Dateischreiber {
public:
    std::optional<Schreibfehler> schreibe(const std::string& pfad,
                                          std::string_view inhalt) override {
        dateien[pfad] = std::string(inhalt);
        return std::nullopt;
    }
    std::map<std::string, std::string> dateien;
};

// The outputs of one call, computed before the first file is written.
struct Ergebnisse {
    std::string bericht;
    Aufzeichnung schablonen = leereAufzeichnung(fensterschrift());
    Aufzeichnung grundriss = leereAufzeichnung(fensterschrift());
};

Ergebnisse berechne(const Exportauftrag& auftrag) {
    Ergebnisse ergebnisse;
    if (auftrag.bericht || auftrag.schablonenbild) {
        Exportfenster fenster;
        Dateifang fang;
        schablonenBefehl(auftrag.felder, fenster, fang);
        ergebnisse.bericht = fang.dateien[berichtsdatei];
        ergebnisse.schablonen = fenster.aufzeichnung;
    }
    if (auftrag.grundriss) {
        Exportfenster fenster;
        grundrissBefehl(auftrag.felder, fenster);
        ergebnisse.grundriss = fenster.aufzeichnung;
    }
    return ergebnisse;
}

// Collects the faults of the files written one after the other.
class Schreiblauf {
public:
    Schreiblauf(Dateischreiber& schreiber, std::ostream& fehler)
        : schreiber_(schreiber), fehler_(fehler) {}

    void text(const std::optional<std::string>& pfad, const std::string& inhalt) {
        if (pfad) {
            melde(schreiber_.schreibe(*pfad, inhalt));
        }
    }

    void bild(const std::optional<std::string>& pfad, const Aufzeichnung& aufzeichnung,
              Bildgroesse groesse) {
        if (pfad) {
            melde(speichereBild(schreiber_, *pfad, *bildformatNachEndung(*pfad), aufzeichnung,
                                fensterbild(), groesse));
        }
    }

    Ausgang ausgang() const { return fehlgeschlagen_ ? Ausgang::schreibfehler : Ausgang::erfolg; }

private:
    void melde(const std::optional<Schreibfehler>& fehler) {
        if (fehler) {
            fehler_ << fehler->meldung << '\n';
            fehlgeschlagen_ = true;
        }
    }

    Dateischreiber& schreiber_;
    std::ostream& fehler_;
    bool fehlgeschlagen_ = false;
};

} // namespace

Bildvorlage fensterbild() {
    return {QSize(flaecheBreite, flaecheHoehe), fensterschrift(),
            QGuiApplication::palette().color(QPalette::Window)};
}

Ausgang fuehreAus(const Exportauftrag& auftrag, Dateischreiber& schreiber, std::ostream& fehler) {
    const Pruefergebnis pruefung = eingabepruefung(auftrag.felder);
    if (const auto* abgelehnt = std::get_if<Eingabefehler>(&pruefung)) {
        fehler << abgelehnt->meldung << '\n';
        return Ausgang::abgelehnt;
    }
    const Ergebnisse ergebnisse = berechne(auftrag);
    const Bildgroesse groesse = auftrag.doppelt ? Bildgroesse::doppelt : Bildgroesse::einfach;
    Schreiblauf lauf(schreiber, fehler);
    lauf.text(auftrag.bericht, ergebnisse.bericht);
    lauf.bild(auftrag.schablonenbild, ergebnisse.schablonen, groesse);
    lauf.bild(auftrag.grundriss, ergebnisse.grundriss, groesse);
    return lauf.ausgang();
}

Ausgang rosetteExport(const std::vector<std::string>& argumente, Dateischreiber& schreiber,
                      std::ostream& aus, std::ostream& fehler) {
    const Befehlszeile zeile = leseBefehlszeile(argumente);
    if (std::holds_alternative<Hilfewunsch>(zeile)) {
        aus << hilfetext();
        return Ausgang::erfolg;
    }
    if (const auto* falsch = std::get_if<Aufruffehler>(&zeile)) {
        fehler << aufrufhinweis(*falsch);
        return Ausgang::abgelehnt;
    }
    return fuehreAus(std::get<Exportauftrag>(zeile), schreiber, fehler);
}

} // namespace rosette

#include "exportlauf.h"

#include "bogen/bogen.h"
#include "export/bilddatei.h"
#include "export/bogen_pdf.h"
#include "export/bogen_svg.h"
#include "model/eingabepruefung.h"
#include "planview/grundriss_befehl.h"
#include "schriftpruefung.h"
#include "templates/bericht.h"
#include "templates/schablonen_befehl.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QGuiApplication>
#include <QPalette>

#include <map>
#include <ostream>
#include <stdexcept>

namespace rosette {

namespace {

// The window the commands draw into here: it keeps their drawing. They have nothing to say to
// it: the inputs are checked before they run, and the report goes to a capture that never fails.
class Exportfenster final : public Befehlsfenster {
public:
    Exportfenster() : aufzeichnung(leereAufzeichnung(fensterschrift())) {}
    Zeichenflaeche& zeichenflaeche() override { return aufzeichnung; }
    void setzeStatus(std::string_view /*text*/) override {}
    void zeigeMeldung(std::string_view /*text*/) override {}

    Aufzeichnung aufzeichnung;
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
    std::vector<Blatt> bogen;
    std::optional<Blatt> leinwand;
};

double nahtzugabe(const Exportauftrag& auftrag) {
    return auftrag.nahtzugabe.value_or(nahtzugabeStandard);
}

// Throws std::invalid_argument with the German reason when the sheets cannot be laid out.
void legeBoegenAn(const Exportauftrag& auftrag, const Eingabedaten& daten, Ergebnisse& ergebnisse) {
    if (auftrag.pdf) {
        const Bogenoptionen optionen{seite(auftrag.papier, auftrag.ausrichtung),
                                     nahtzugabe(auftrag)};
        ergebnisse.bogen = erstelleBogen(daten, optionen);
    }
    if (auftrag.svg) {
        ergebnisse.leinwand = erstelleLeinwand(daten, nahtzugabe(auftrag));
    }
}

Ergebnisse berechne(const Exportauftrag& auftrag, const Eingabedaten& daten) {
    Ergebnisse ergebnisse;
    legeBoegenAn(auftrag, daten, ergebnisse);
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

    void pdf(const std::optional<std::string>& pfad, const std::vector<Blatt>& bogen) {
        if (pfad && !melde(pruefeSchrift(*pfad, bogen))) {
            melde(schreibeBogenPdf(schreiber_, *pfad, bogen));
        }
    }

    void svg(const std::optional<std::string>& pfad, const std::optional<Blatt>& leinwand) {
        if (pfad && leinwand && !melde(pruefeSchrift(*pfad, {&*leinwand, 1}))) {
            melde(schreibeBlattSvg(schreiber_, *pfad, *leinwand));
        }
    }

    void bild(const std::optional<std::string>& pfad, const Aufzeichnung& aufzeichnung,
              Bildgroesse groesse) {
        if (pfad && !melde(pruefeSchrift(*pfad, aufzeichnung, fensterbild().schrift))) {
            melde(speichereBild(schreiber_, *pfad, *bildformatNachEndung(*pfad), aufzeichnung,
                                fensterbild(), groesse));
        }
    }

    Ausgang ausgang() const { return fehlgeschlagen_ ? Ausgang::schreibfehler : Ausgang::erfolg; }

private:
    bool melde(const std::optional<Schreibfehler>& fehler) {
        if (fehler) {
            fehler_ << fehler->meldung << '\n';
            fehlgeschlagen_ = true;
        }
        return fehler.has_value();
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
    Ergebnisse ergebnisse;
    try {
        ergebnisse = berechne(auftrag, std::get<Eingabedaten>(pruefung));
    } catch (const std::invalid_argument& unmoeglich) {
        fehler << unmoeglich.what() << '\n';
        return Ausgang::abgelehnt;
    }
    const Bildgroesse groesse = auftrag.doppelt ? Bildgroesse::doppelt : Bildgroesse::einfach;
    Schreiblauf lauf(schreiber, fehler);
    lauf.text(auftrag.bericht, ergebnisse.bericht);
    lauf.pdf(auftrag.pdf, ergebnisse.bogen);
    lauf.svg(auftrag.svg, ergebnisse.leinwand);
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

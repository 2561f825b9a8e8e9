/*
 * Carries out one export call from the command-line arguments to the written files and gives the
 * outcome as an Ausgang. rosetteExport sorts the call into help, refusal or order; fuehreAus reads
 * the inputs, builds the rosette, checks the ring list and has everything composed in memory. Only
 * then does it hand the results to the writers, so a refused call leaves no file behind. The
 * merged sheet choices travel inside the Entwurf, and the later steps read them from there, not
 * from the order's options. Refusals end the run at once, while a failed write is reported and the
 * remaining files are still tried.
 */
#include "exportlauf.h"

#include "bogen/bogen.h"
#include "bogen/rolle.h"
#include "entwurf/grundrissbild.h"
#include "entwurfsdatei/entwurfsdatei.h"
#include "maschinenausgabe.h"
#include "modell3d/entwurfsstoffe.h"
#include "modell3d/modelldatei.h"
#include "replay/bilddatei.h"
#include "replay/bogen_pdf.h"
#include "replay/bogen_svg.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/rosette.h"
#include "rosette/wie_genaeht.h"
#include "schablonen/schablonen_zeichnung.h"
#include "schriftpruefung.h"
#include "stoffausgabe.h"
#include "stoffbedarf/bogenbeigaben.h"
#include "text/anfuehrung.h"
#include "ui/schriften.h"

#include <QGuiApplication>
#include <QPalette>

#include <ostream>

namespace rosette {

namespace {

// The outputs of one call, composed before the first file is written.
struct Ergebnisse {
    // The plain members stay empty when their output was not asked for; whether they are written
    // is decided by the path in the order, not by their content.
    std::string bericht;
    Zeichnung schablonen;
    Zeichnung grundriss;
    std::vector<Blatt> bogen;
    // Unlike the members above, these tell by themselves whether there is something to write.
    std::optional<Blatt> leinwand;
    std::optional<Modelldateien> modell;
    std::optional<Stoffausgaben> stoff;
    Maschinenausgaben maschinen;
};

// The call's choices over the design's. Without a design, a maker who counts in inches is
// given the allowance of 1/4 in rather than 0.75 cm.
Bogenwahl bogenwahl(const Exportauftrag& auftrag, const Bogenwahl& entwurf) {
    // The unit has to be settled first, because the default allowance depends on it.
    const Masseinheit einheit = auftrag.einheit.value_or(entwurf.einheit);
    // Inches without a design and without a given allowance lead to 0.25 × 2.54 = 0.635 cm. With a
    // design its stored allowance stays, even if the call switches the unit to inches: only the
    // unit changes then, not the measure.
    const double vorgabe = !auftrag.entwurf && einheit == Masseinheit::zoll
                               ? inZentimetern(nahtzugabeStandardZoll, Masseinheit::zoll)
                               : entwurf.nahtzugabe;
    // Positional initialisation: the order must match the members of Bogenwahl. The paper's format
    // and its own measure come from the same source, so a format given in the call is never paired
    // with the measure stored in the design.
    return {auftrag.papier ? auftrag.papier->format : entwurf.papier,
            auftrag.ausrichtung.value_or(entwurf.ausrichtung),
            auftrag.nahtzugabe.value_or(vorgabe),
            auftrag.fadenlauf.value_or(entwurf.fadenlauf),
            auftrag.ringe.value_or(entwurf.ringe),
            einheit,
            auftrag.papier ? auftrag.papier->mass : entwurf.eigenesPapier};
}

// What a call works from: the design file's, or the six numbers with nothing coloured, with
// the sheet choices the call gives over those of the design.
Entwurfsergebnis grundlage(const Exportauftrag& auftrag) {
    // Without a design file this step cannot fail, since the field texts are taken over
    // unexamined; rosetteAus judges them later.
    Entwurfsergebnis gelesen =
        auftrag.entwurf ? leseEntwurf(*auftrag.entwurf) : Entwurf{auftrag.felder, {}, {}, {}};
    // A read error passes through untouched for fuehreAus to report.
    if (auto* entwurf = std::get_if<Entwurf>(&gelesen)) {
        entwurf->bogen = bogenwahl(auftrag, entwurf->bogen);
    }
    return gelesen;
}

// The window's drawing after "Schablonen" and after "Grundriss": what the commands draw on the
// cleared surface, recorded with the window's line advance.
Zeichnung schablonenbild(const Rosette& r) {
    Aufzeichnung aufzeichnung = leereAufzeichnung(fensterschrift());
    zeichneSchablonen(aufzeichnung, r.schablonen);
    return alsZeichnung(aufzeichnung);
}

// The rings turned as the design shows them. The faces are cut out only when something is
// coloured: the plain picture needs none.
Zeichnung grundrissbild(const Rosette& rosette, const Entwurf& e) {
    // Lines and faces must both come from this turned copy; faces cut from the unturned rosette
    // would not lie under the lines.
    const Rosette r = inAnsicht(rosette, e.ansicht);
    Aufzeichnung aufzeichnung = leereAufzeichnung(fensterschrift());
    zeichneGrundrissbild(aufzeichnung, r.grundriss);
    const std::vector<Flaeche> flaechen =
        ungefaerbt(e.faerbung) ? std::vector<Flaeche>{} : grundrissFlaechen(r.grundriss);
    const Planfaerbung plan{r.grundriss, flaechen, e.stoffe, e.faerbung};
    return gefaerbtesBild(alsZeichnung(aufzeichnung), plan, aufzeichnung.zeilenhoehe());
}

// Fills the sheets and the canvas in ergebnisse as far as they are asked for, and returns the
// first fault; nothing in the result means success. On a fault ergebnisse may be partly filled,
// which is harmless because berechne then drops it.
std::optional<Bogenfehler> legeBoegenAn(const Exportauftrag& auftrag, const Rosette& r,
                                        const Entwurf& e,
                                        const std::optional<Stofflagenergebnis>& lagen,
                                        Ergebnisse& ergebnisse) {
    if (auftrag.pdf) {
        // The printer's correction already enters the page here, and the same value goes to the
        // PDF writer in Schreiblauf::pdf. Both must use the same one for the layout to fit what is
        // printed.
        const Bogenoptionen optionen =
            bogenoptionen(e.bogen, seiteVorMassstab(seiteDerWahl(e.bogen), auftrag.massstab));
        // Only a roll has its width checked, and before the sheets are built, against the
        // printable width of the page already adjusted for the correction.
        if (auto fehler = istRolle(e.bogen.papier)
                              ? pruefeRollenbreite(r, e.bogen, optionen.seite.druckbereich.breite)
                              : std::nullopt) {
            return *fehler;
        }
        Bogenergebnis bogen = erstelleBogen(
            r, optionen, entwurfsbeigaben(r, e, lagen, stoffbedarfswahl(auftrag).einlaufzugabe));
        if (auto* fehler = std::get_if<Bogenfehler>(&bogen)) {
            return *fehler;
        }
        ergebnisse.bogen = std::move(std::get<std::vector<Blatt>>(bogen));
        if (istRolle(e.bogen.papier)) {
            ergebnisse.bogen = aufDerRolle(std::move(ergebnisse.bogen), e.bogen.einheit);
        }
    }
    if (auftrag.svg) {
        // The canvas gets an empty page and not the printer's correction, so that correction
        // applies to the PDF sheets alone.
        Leinwandergebnis leinwand =
            erstelleLeinwand(r, zuschnittoptionen(bogenoptionen(e.bogen, {})), e.bogen.ringe,
                             schablonenstuecke(r, e.faerbung));
        if (auto* fehler = std::get_if<Bogenfehler>(&leinwand)) {
            return *fehler;
        }
        ergebnisse.leinwand = std::move(std::get<Blatt>(leinwand));
    }
    return std::nullopt;
}

// The sewn rosette in the design's fabrics, for --modell3d.
std::optional<Modelldateien> modell(const Exportauftrag& auftrag, const Rosette& r,
                                    const Entwurf& e) {
    if (!auftrag.modell3d) {
        return std::nullopt;
    }
    // The target path goes in here already, which is why Schreiblauf::modell needs no path of its
    // own.
    return modelldateien(*auftrag.modell3d, baueModell(r), flaechenstoffe(r, e.stoffe, e.faerbung));
}

// Whatever the call writes, a ring list that names a ring the rosette has not is a fault of the
// call, told with where the list stands.
std::optional<Bogenfehler> pruefeRinge(const Exportauftrag& auftrag, const Rosette& r,
                                       const Entwurf& e) {
    // The option wins over the design, as in bogenwahl, so the message names the list that was
    // really used; with neither, the origin stays empty. The escapes are the UTF-8 bytes of the
    // German quotation marks. The literal is split before "bogen" because a hex escape takes in
    // every hex digit that follows: the b would become part of \x9E.
    const std::string herkunft = auftrag.ringe     ? std::string("\xE2\x80\x9E--ringe\xE2\x80\x9C")
                                 : auftrag.entwurf ? "\xE2\x80\x9E"
                                                     "bogen.ringe\xE2\x80\x9C im Entwurf " +
                                                         inAnfuehrungszeichen(*auftrag.entwurf)
                                                   : std::string();
    return pruefeRingauswahl(e.bogen.ringe, r.teilung.ringe, herkunft);
}

// Composes each output asked for and stops at the first fault. It is given no file writer, which
// keeps composing and writing apart.
std::variant<Ergebnisse, Bogenfehler> berechne(const Exportauftrag& auftrag, const Rosette& r,
                                               const Entwurf& e) {
    Ergebnisse ergebnisse;
    // Laid once and shared, so the notes on the sheets and the separate fabric outputs rest on the
    // same layout.
    const std::optional<Stofflagenergebnis> lagen = legeStoffeFuer(auftrag, r, e, e.bogen);
    if (auto fehler = legeBoegenAn(auftrag, r, e, lagen, ergebnisse)) {
        return *fehler;
    }
    auto stoff = berechneStoffausgaben(auftrag, r, lagen, e.bogen);
    if (const auto* fehler = std::get_if<Stoffbedarfsfehler>(&stoff)) {
        // Rewrapped so that the caller has a single kind of fault to handle; only the message
        // matters there.
        return Bogenfehler{fehler->meldung};
    }
    ergebnisse.stoff = std::move(std::get<std::optional<Stoffausgaben>>(stoff));
    auto maschinen = berechneMaschinenausgaben(auftrag, r, e, e.bogen);
    if (const auto* fehler = std::get_if<Bogenfehler>(&maschinen)) {
        return *fehler;
    }
    ergebnisse.maschinen = std::move(std::get<Maschinenausgaben>(maschinen));
    if (auftrag.bericht) {
        ergebnisse.bericht = erstelleBericht(r);
    }
    if (auftrag.schablonenbild) {
        ergebnisse.schablonen = schablonenbild(r);
    }
    if (auftrag.grundriss) {
        ergebnisse.grundriss = grundrissbild(r, e);
    }
    ergebnisse.modell = modell(auftrag, r, e);
    return ergebnisse;
}

// Collects the faults of the files written one after the other.
class Schreiblauf {
public:
    // Writer and error stream are held by reference and must outlive this object.
    Schreiblauf(Dateischreiber& schreiber, std::ostream& fehler, const Druckmassstab& massstab)
        : schreiber_(schreiber), fehler_(fehler), massstab_(massstab) {}

    void text(const std::optional<std::string>& pfad, const std::string& inhalt) {
        if (pfad) {
            melde(schreiber_.schreibe(*pfad, inhalt));
        }
    }

    // Each takes its drawing as a copy: what no font can show is replaced in it.
    void pdf(const std::optional<std::string>& pfad, std::vector<Blatt> bogen) {
        // The check runs first because it may replace characters in the drawing that is then
        // written. If it reports a fault, melde returns true and the file is not written.
        if (pfad && !melde(pruefeSchrift(*pfad, bogen, fehler_))) {
            melde(schreibeBogenPdf(schreiber_, *pfad, bogen, massstab_));
        }
    }

    void svg(const std::optional<std::string>& pfad, std::optional<Blatt> leinwand) {
        // Pointer and count present the one canvas as a list of one, so replacements reach the
        // very object written below.
        if (pfad && leinwand && !melde(pruefeSchrift(*pfad, {&*leinwand, 1}, fehler_))) {
            melde(schreibeBlattSvg(schreiber_, *pfad, *leinwand));
        }
    }

    void bild(const std::optional<std::string>& pfad, Zeichnung zeichnung, Bildgroesse groesse) {
        if (pfad && !melde(pruefeSchrift(*pfad, zeichnung, fensterbild().schrift, fehler_))) {
            // The path must have an ending that yields a picture format, since the result is
            // dereferenced directly.
            melde(speichereBild(schreiber_, *pfad, *bildformatNachEndung(*pfad), zeichnung,
                                fensterbild(), groesse));
        }
    }

    void modell(const std::optional<Modelldateien>& dateien) {
        if (dateien) {
            melde(speichereModell(schreiber_, *dateien));
        }
    }

    // One failure among the files is enough, whatever succeeded before or after it.
    Ausgang ausgang() const { return fehlgeschlagen_ ? Ausgang::schreibfehler : Ausgang::erfolg; }

private:
    // Returns true when there was a fault, so callers negate it to go on.
    bool melde(const std::optional<Schreibfehler>& fehler) {
        if (fehler) {
            fehler_ << fehler->meldung << '\n';
            fehlgeschlagen_ = true;
        }
        return fehler.has_value();
    }

    Dateischreiber& schreiber_;
    std::ostream& fehler_;
    Druckmassstab massstab_;
    bool fehlgeschlagen_ = false;
};

} // namespace

// The palette is read at each call, so the colour follows the application's at that moment. The
// font is also the one Schreiblauf::bild checks against, which keeps check and picture in
// agreement.
Bildvorlage fensterbild() {
    return {QSize(flaecheBreite, flaecheHoehe), fensterschrift(),
            QGuiApplication::palette().color(QPalette::Window)};
}

Ausgang fuehreAus(const Exportauftrag& auftrag, Dateischreiber& schreiber, std::ostream& fehler) {
    const auto gelesen = grundlage(auftrag);
    if (const auto* unlesbar = std::get_if<Lesefehler>(&gelesen)) {
        fehler << unlesbar->meldung << '\n';
        return Ausgang::abgelehnt;
    }
    const Entwurf& entwurf = std::get<Entwurf>(gelesen);
    const Rosettenergebnis eingabe = rosetteAus(entwurf.eingaben);
    if (const auto* abgelehnt = std::get_if<Eingabefehler>(&eingabe)) {
        fehler << abgelehnt->meldung << '\n';
        return Ausgang::abgelehnt;
    }
    // Checked before composing, so a wrong ring is refused even when only the report is wanted.
    if (const auto falsch = pruefeRinge(auftrag, std::get<Rosette>(eingabe), entwurf)) {
        fehler << falsch->meldung << '\n';
        return Ausgang::abgelehnt;
    }
    auto berechnet = berechne(auftrag, std::get<Rosette>(eingabe), entwurf);
    if (const auto* unmoeglich = std::get_if<Bogenfehler>(&berechnet)) {
        fehler << unmoeglich->meldung << '\n';
        return Ausgang::abgelehnt;
    }
    const Ergebnisse& ergebnisse = std::get<Ergebnisse>(berechnet);
    const Bildgroesse groesse = auftrag.doppelt ? Bildgroesse::doppelt : Bildgroesse::einfach;
    Schreiblauf lauf(schreiber, fehler, auftrag.massstab);
    lauf.text(auftrag.bericht, ergebnisse.bericht);
    lauf.pdf(auftrag.pdf, ergebnisse.bogen);
    lauf.svg(auftrag.svg, ergebnisse.leinwand);
    lauf.bild(auftrag.schablonenbild, ergebnisse.schablonen, groesse);
    lauf.bild(auftrag.grundriss, ergebnisse.grundriss, groesse);
    lauf.modell(ergebnisse.modell);
    // The result is kept rather than returned at once, so that the fabric files are still written
    // when a machine file fails.
    const bool maschinen =
        schreibeMaschinenausgaben(auftrag, ergebnisse.maschinen, schreiber, fehler);
    if (ergebnisse.stoff && !schreibeStoffausgaben(auftrag, *ergebnisse.stoff, schreiber, fehler)) {
        return Ausgang::schreibfehler;
    }
    if (!maschinen) {
        return Ausgang::schreibfehler;
    }
    // Reached when machine and fabric files went well; a failure among the earlier files still
    // surfaces here.
    return lauf.ausgang();
}

Ausgang rosetteExport(const std::vector<std::string>& argumente, Dateischreiber& schreiber,
                      std::ostream& aus, std::ostream& fehler) {
    const Befehlszeile zeile = leseBefehlszeile(argumente);
    // The flush is part of the test: without it the text could still sit in the buffer and the
    // failure would come after success was returned.
    if (std::holds_alternative<Hilfewunsch>(zeile)) {
        // Standard output may be a full disk or a closed pipe: then the help was not given.
        if (!(aus << hilfetext() << std::flush)) {
            fehler << "rosette-export: Die Hilfe konnte nicht ausgegeben werden.\n";
            return Ausgang::schreibfehler;
        }
        return Ausgang::erfolg;
    }
    if (const auto* falsch = std::get_if<Aufruffehler>(&zeile)) {
        fehler << aufrufhinweis(*falsch);
        return Ausgang::abgelehnt;
    }
    return fuehreAus(std::get<Exportauftrag>(zeile), schreiber, fehler);
}

} // namespace rosette

#include "befehlszeile.h"

#include "eingabe/eingabepruefung.h"
#include "entwurf/stoff.h"
#include "files/bildformat.h"
#include "modell3d/modellname.h"
#include "schnittteil/zuschnitt.h"
#include "stoffbedarf/stofflage.h"
#include "text/anfuehrung.h"
#include "zieldateien.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <string_view>
#include <utility>

namespace rosette {

namespace {

using Dateiziel = std::optional<std::string> Exportauftrag::*;

// The design file is read, not written, but no output may overwrite it either.
constexpr std::array<std::pair<std::string_view, Dateiziel>, 13> dateioptionen{{
    {"--entwurf", &Exportauftrag::entwurf},
    {"--bericht", &Exportauftrag::bericht},
    {"--pdf", &Exportauftrag::pdf},
    {"--svg", &Exportauftrag::svg},
    {"--schablonenbild", &Exportauftrag::schablonenbild},
    {"--grundriss", &Exportauftrag::grundriss},
    {"--modell3d", &Exportauftrag::modell3d},
    {"--stoffbedarf", &Exportauftrag::stoffbedarf},
    {"--zuschnittplan", &Exportauftrag::zuschnittplan},
    {"--schneideplotter", &Exportauftrag::schneideplotter},
    {"--dxf", &Exportauftrag::dxf},
    {"--papiere", &Exportauftrag::papiere},
    {"--projektor", &Exportauftrag::projektor},
}};

std::string inZeichen(std::string_view text) {
    return inAnfuehrungszeichen(text);
}

// The ranges the refusal names; the sheets define them.
static_assert(nahtzugabeMinimum == 0 && nahtzugabeMaximum == 2 && nahtzugabeMaximumZoll == 0.75);
constexpr const char* nahtzugabeBereich = "zwischen 0 und 2 cm";
constexpr const char* nahtzugabeBereichZoll = "zwischen 0 und 0,75 in";
// The widths of 20 to 300 cm in whole inches within them.
constexpr double stoffbreiteMinimumZoll = 8;
constexpr double stoffbreiteMaximumZoll = 118;
constexpr const char* stoffbreitenbereichZoll = "zwischen 8 und 118 in";
static_assert(einlaufzugabeMaximum == 20);
constexpr const char* einlaufbereich = "zwischen 0 und 20 %";

// The lengths must match too, so "a4" equals "A4" but "a" does not. The casts are needed because
// std::tolower is undefined for negative char values, which bytes outside ASCII can have.
bool gleichOhneGross(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// One option as written: its name and, after "=", a value given with it.
struct Optionstext {
    std::string_view name;
    // Empty when there was no "=" at all; "--pdf=" gives a value that is present but has no
    // characters, and the two lead to different refusals.
    std::optional<std::string_view> wert;
};

// Only the first "=" splits, so "--pdf=a=b.pdf" names the option "--pdf" with the value "a=b.pdf".
// Both parts are views into the argument and stay valid only as long as it does.
Optionstext zerlege(std::string_view argument) {
    const auto gleich = argument.find('=');
    if (gleich == std::string_view::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, gleich), argument.substr(gleich + 1)};
}

// Reads the arguments one by one. The first fault is kept, but the reading goes on, so that
// "--help" anywhere before "--" is answered whatever else is wrong.
class Leser {
public:
    // The list is held by reference and must outlive the reader.
    explicit Leser(const std::vector<std::string>& argumente) : argumente_(argumente) {}

    Befehlszeile lies() {
        while (naechstes_ < argumente_.size()) {
            lies(argumente_[naechstes_++]);
        }
        if (hilfe_) {
            return Hilfewunsch{};
        }
        if (!fehler_) {
            pruefeNahtzugabe();
        }
        if (!fehler_) {
            pruefeStoffbreite();
        }
        if (!fehler_) {
            pruefeVollstaendig();
        }
        if (fehler_) {
            return *fehler_;
        }
        if (!auftrag_.entwurf) {
            std::copy(zahlen_.begin(), zahlen_.end(), auftrag_.felder.begin());
        }
        return auftrag_;
    }

private:
    void lies(const std::string& argument) {
        // An empty argument and a lone "-" count as numbers and are caught later by their count or
        // by whoever reads them. "-5" goes to the options until "--" has been seen; a second "--"
        // is then itself taken as a number.
        if (nurZahlen_ || argument.size() < 2 || argument[0] != '-') {
            zahlen_.push_back(argument);
        } else if (argument == "--") {
            nurZahlen_ = true;
        } else {
            option(zerlege(argument));
        }
    }

    void option(const Optionstext& o) {
        if (o.name == "--help" || o.name == "-h") {
            hilfe_ = true;
        } else if (o.name == "--quer") {
            schalter(o, auftrag_.ausrichtung, std::optional(Ausrichtung::querformat));
        } else if (o.name == "--doppelt") {
            schalter(o, auftrag_.doppelt, true);
        } else if (o.name == "--papier") {
            papier(o);
        } else if (o.name == "--nahtzugabe") {
            nahtzugabe(o);
        } else if (o.name == "--fadenlauf") {
            fadenlauf(o);
        } else if (o.name == "--einheit") {
            einheit(o);
        } else if (o.name == "--ringe") {
            ringe(o);
        } else if (o.name == "--matte") {
            matte(o);
        } else if (o.name == "--massstab") {
            massstab(o);
        } else if (!stoffoption(o) && !datei(o)) {
            unbekannt(o.name);
        }
    }

    template <typename T> void schalter(const Optionstext& o, T& ziel, T wert) {
        if (o.wert) {
            fehler("Die Option " + inZeichen(o.name) + " nimmt keinen Wert");
        }
        // Set even after a fault, which does no harm: with a fault recorded, lies() does not
        // return the job.
        ziel = wert;
    }

    bool datei(const Optionstext& o) {
        const auto* eintrag = std::find_if(dateioptionen.begin(), dateioptionen.end(),
                                           [&o](const auto& e) { return e.first == o.name; });
        if (eintrag == dateioptionen.end()) {
            return false;
        }
        // A missing value has already been reported by wert, so the option still counts as
        // recognised. An option given twice keeps the later path.
        if (const auto pfad = wert(o)) {
            if (pfad->empty()) {
                fehler("Die Option " + inZeichen(o.name) + " nennt keinen Dateinamen");
            }
            // The table holds pointers to members, so this one line fills whichever path of the
            // job belongs to the option.
            auftrag_.*(eintrag->second) = std::string(*pfad);
        }
        return true;
    }

    void papier(const Optionstext& o) {
        const auto name = wert(o);
        if (!name) {
            return;
        }
        const auto angabe = lesePapier(*name);
        if (!angabe) {
            fehler("Unbekanntes Papierformat " + inZeichen(*name) +
                   " (A4, A3, A2, A1, A0, Letter, Legal, Tabloid, ARCH-C, ARCH-D, ARCH-E, "
                   "rolle:61, rolle:91.4, rolle:111.8, rolle:152.4 oder BxH in cm wie 50x70)");
        } else if (auto falsch = pruefePapiermass(angabe->mass);
                   falsch && angabe->format == Papierformat::eigenes) {
            fehler(falsch->meldung);
        } else {
            auftrag_.papier = *angabe;
        }
    }

    void massstab(const Optionstext& o) {
        const auto text = wert(o);
        if (!text) {
            return;
        }
        const auto m = leseMassstab(*text);
        if (!m) {
            fehler("Der Ma\xC3\x9Fstab " + inZeichen(*text) +
                   " ist kein Faktor und kein Paar X,Y (z. B. 1.02,0.99)");
        } else if (auto falsch = pruefeMassstab(*m)) {
            fehler("Der Ma\xC3\x9Fstab " + inZeichen(*text) + " liegt nicht zwischen 0,8 und 1,2");
        } else {
            auftrag_.massstab = *m;
        }
    }

    void matte(const Optionstext& o) {
        const auto name = wert(o);
        if (!name) {
            return;
        }
        const auto* eintrag = std::find_if(std::begin(matten), std::end(matten), [&name](Matte m) {
            return gleichOhneGross(mattenname(m), *name);
        });
        if (eintrag == std::end(matten)) {
            fehler("Unbekannte Schneidematte " + inZeichen(*name) + " (12x12, 12x24 oder stoff)");
        } else {
            auftrag_.matte = *eintrag;
        }
    }

    void fadenlauf(const Optionstext& o) {
        // A missing value was reported inside wert; returning here leaves the job's grainline as
        // it was.
        const auto name = wert(o);
        if (!name) {
            return;
        }
        const auto* eintrag =
            std::find_if(std::begin(fadenlaeufe), std::end(fadenlaeufe),
                         [&name](Fadenlauf f) { return gleichOhneGross(fadenlaufname(f), *name); });
        if (eintrag == std::end(fadenlaeufe)) {
            fehler("Unbekannter Fadenlauf " + inZeichen(*name) + " (knickkante oder unterkante)");
        } else {
            auftrag_.fadenlauf = *eintrag;
        }
    }

    // The options of the fabric requirement and the cutting layout.
    bool stoffoption(const Optionstext& o) {
        if (o.name == "--stoffbreite") {
            stoffbreite(o);
        } else if (o.name == "--einlaufzugabe") {
            zahlIn(o, auftrag_.einlaufzugabe, "Die Einlaufzugabe", 0, einlaufzugabeMaximum,
                   einlaufbereich);
        } else if (o.name == "--ohne-fadenlauf") {
            schalter(o, auftrag_.ohneFadenlauf, true);
        } else {
            return false;
        }
        return true;
    }

    void zahlIn(const Optionstext& o, std::optional<double>& ziel, const std::string& was,
                double von, double bis, const char* bereich) {
        const auto text = wert(o);
        if (!text) {
            return;
        }
        // A text that is no number leaves the target empty, even if an earlier use of the option
        // had filled it.
        ziel = leseZahl(*text);
        if (!ziel) {
            // Written as a negated "inside" test so that a value that is not a number in the
            // floating-point sense is refused as well. The limits themselves are allowed: a
            // shrinkage of 20 passes, 20.5 does not.
            fehler(was + " " + inZeichen(*text) + " ist keine Zahl");
        } else if (!(*ziel >= von && *ziel <= bis)) {
            fehler(was + " " + inZeichen(*text) + " liegt nicht " + bereich);
        }
    }

    void einheit(const Optionstext& o) {
        const auto name = wert(o);
        if (!name) {
            return;
        }
        const auto* eintrag = std::find_if(
            std::begin(masseinheiten), std::end(masseinheiten),
            [&name](Masseinheit e) { return gleichOhneGross(einheitsname(e), *name); });
        if (eintrag == std::end(masseinheiten)) {
            fehler("Unbekannte Einheit " + inZeichen(*name) + " (cm oder zoll)");
        } else {
            auftrag_.einheit = *eintrag;
        }
    }

    void ringe(const Optionstext& o) {
        const auto text = wert(o);
        if (!text) {
            return;
        }
        if (const auto auswahl = leseRingauswahl(*text)) {
            // A second --ringe replaces the first selection; the two are not joined.
            auftrag_.ringe = *auswahl;
        } else {
            fehler(ringlistenfehler(*text));
        }
    }

    // Read now, checked once every option is read, as the unit it counts in may follow it.
    void stoffbreite(const Optionstext& o) {
        const auto text = wert(o);
        if (!text) {
            return;
        }
        auftrag_.stoffbreite = leseZahl(*text);
        stoffbreiteText_ = std::string(*text);
        if (!auftrag_.stoffbreite) {
            fehler("Die Stoffbreite " + inZeichen(*text) + " ist keine Zahl");
        }
    }

    void pruefeStoffbreite() {
        if (!auftrag_.stoffbreite) {
            return;
        }
        const Masseinheit einheit = auftrag_.einheit.value_or(Masseinheit::zentimeter);
        const bool zoll = einheit == Masseinheit::zoll;
        const double wert = *auftrag_.stoffbreite;
        if (!(wert >= (zoll ? stoffbreiteMinimumZoll : stoffbreiteMinimum) &&
              wert <= (zoll ? stoffbreiteMaximumZoll : stoffbreiteMaximum))) {
            fehler("Die Stoffbreite " + inZeichen(stoffbreiteText_) + " liegt nicht " +
                   (zoll ? stoffbreitenbereichZoll : stoffbreitenbereich));
        }
        auftrag_.stoffbreite = inZentimetern(wert, einheit);
    }

    // Read now, checked once every option is read, as the unit it counts in may follow it.
    void nahtzugabe(const Optionstext& o) {
        const auto text = wert(o);
        if (!text) {
            return;
        }
        auftrag_.nahtzugabe = leseZahl(*text);
        // The typed text is kept because the range is checked later, and the refusal should quote
        // what the user wrote.
        nahtzugabeText_ = std::string(*text);
        if (!auftrag_.nahtzugabe) {
            fehler("Die Nahtzugabe " + inZeichen(*text) + " ist keine Zahl");
        }
    }

    void pruefeNahtzugabe() {
        // An allowance that was not given stays empty, so the receiver of the job can tell it from
        // one that was.
        if (!auftrag_.nahtzugabe) {
            return;
        }
        const Masseinheit einheit = auftrag_.einheit.value_or(Masseinheit::zentimeter);
        const bool zoll = einheit == Masseinheit::zoll;
        // The limit is applied in the unit the user counts in: 1 passes as centimetres but is
        // refused as inches, where 0.75 is the most.
        const double hoechstens = zoll ? nahtzugabeMaximumZoll : nahtzugabeMaximum;
        const double wert = *auftrag_.nahtzugabe;
        if (!(wert >= nahtzugabeMinimum && wert <= hoechstens)) {
            fehler("Die Nahtzugabe " + inZeichen(nahtzugabeText_) + " liegt nicht " +
                   (zoll ? nahtzugabeBereichZoll : nahtzugabeBereich));
        }
        // From here on the job holds centimetres: 0.5 with inches becomes 1.27. This must run once
        // only, as a second pass would convert the result again.
        auftrag_.nahtzugabe = inZentimetern(wert, einheit);
    }

    // The value after "=", or else the next argument, whatever it begins with. An option given
    // twice would keep only its last value, which the caller may not have meant: refused.
    std::optional<std::string_view> wert(const Optionstext& o) {
        if (std::find(gegeben_.begin(), gegeben_.end(), o.name) != gegeben_.end()) {
            fehler("Die Option " + inZeichen(o.name) + " ist mehr als einmal gegeben");
        }
        gegeben_.push_back(o.name);
        if (o.wert) {
            return o.wert;
        }
        if (naechstes_ < argumente_.size()) {
            return argumente_[naechstes_++];
        }
        fehler("Der Option " + inZeichen(o.name) + " fehlt ihr Wert");
        return std::nullopt;
    }

    void unbekannt(std::string_view name) {
        // A negative input such as "-5" lands here when "--" was left out, so the message then
        // adds how to write it.
        const bool zahl = leseZahl(name).has_value();
        fehler(
            "Unbekannte Option " + inZeichen(name) +
            (zahl ? " (eine Zahl mit Minuszeichen steht hinter \xE2\x80\x9E--\xE2\x80\x9C)" : ""));
    }

    void pruefeVollstaendig() {
        if (auftrag_.entwurf && !zahlen_.empty()) {
            fehler("Mit --entwurf stehen die Eingaben im Entwurf, nicht im Aufruf (gegeben " +
                   std::to_string(zahlen_.size()) + (zahlen_.size() == 1 ? " Zahl)" : " Zahlen)"));
        } else if (!auftrag_.entwurf && zahlen_.size() != auftrag_.felder.size()) {
            fehler("Erwartet werden sechs Zahlen (D N hM hA \xCE\xB1t \xCE\xB1r), gegeben " +
                   std::to_string(zahlen_.size()));
        } else if (!auftrag_.bericht && !auftrag_.pdf && !auftrag_.svg &&
                   !auftrag_.schablonenbild && !auftrag_.grundriss && !auftrag_.modell3d &&
                   !auftrag_.stoffbedarf && !auftrag_.zuschnittplan && !auftrag_.schneideplotter &&
                   !auftrag_.dxf && !auftrag_.papiere && !auftrag_.projektor) {
            fehler("Keine Ausgabe gew\xC3\xA4hlt (--bericht, --pdf, --svg, --schablonenbild, "
                   "--grundriss, --modell3d, --stoffbedarf, --zuschnittplan, --schneideplotter, "
                   "--dxf, --papiere, --projektor)");
        } else {
            pruefeBildendung(auftrag_.schablonenbild);
            pruefeBildendung(auftrag_.grundriss);
            pruefeModellendung();
            pruefePlanendung();
            pruefeEndung(auftrag_.schneideplotter, ".svg", "Die Schneideplotter-Datei");
            pruefeEndung(auftrag_.dxf, ".dxf", "Die DXF-Datei");
            pruefeEndung(auftrag_.papiere, ".pdf", "Die Papiere f\xC3\xBCr Handn\xC3\xA4hen");
            pruefeEndung(auftrag_.projektor, ".pdf", "Das Projektor-PDF");
            pruefeVerschiedeneDateien();
        }
    }

    // Two outputs into one file would leave only the last of them.
    void pruefeVerschiedeneDateien() {
        if (fehler_) {
            return;
        }
        // The two lists run in parallel: the same index gives a path and the option that named it.
        std::vector<std::string_view> optionen;
        std::vector<std::string> pfade;
        for (const auto& [name, ziel] : dateioptionen) {
            if (const auto& pfad = auftrag_.*ziel) {
                optionen.push_back(name);
                pfade.push_back(*pfad);
            }
        }
        // The model brings a second file, entered under the same option. With "--bericht stern.mtl
        // --modell3d stern.obj" the paths are stern.mtl, stern.obj and stern.mtl, and the first
        // and third clash.
        if (auftrag_.modell3d) {
            optionen.push_back("--modell3d");
            pfade.push_back(materialdatei(*auftrag_.modell3d));
        }
        const auto paar = gleicheDatei(pfade);
        if (!paar) {
            return;
        }
        const auto [a, b] = *paar;
        // The paths may be spelled differently and still mean one file; the second spelling is
        // then added so that the user recognises both.
        fehler("Die Optionen " + inZeichen(optionen[a]) + " und " + inZeichen(optionen[b]) +
               " nennen dieselbe Datei " + inZeichen(pfade[a]) +
               (pfade[a] == pfade[b] ? "" : " (auch als " + inZeichen(pfade[b]) + ")"));
    }

    void pruefeBildendung(const std::optional<std::string>& pfad) {
        // An earlier fault skips the test, and so does an image that was not asked for.
        if (pfad && !fehler_ && !bildformatNachEndung(*pfad)) {
            fehler("Das Bild " + inZeichen(*pfad) + " braucht die Endung .png oder .svg");
        }
    }

    // The material file's name is made from the model file's; without ".obj" it could be
    // mistaken for a file of another kind.
    void pruefeModellendung() {
        if (auftrag_.modell3d && !fehler_ && !hatObjEndung(*auftrag_.modell3d) &&
            !hatGlbEndung(*auftrag_.modell3d)) {
            fehler("Das 3D-Modell " + inZeichen(*auftrag_.modell3d) +
                   " braucht die Endung .obj oder .glb");
        }
    }

    void pruefePlanendung() {
        if (auftrag_.zuschnittplan && !fehler_ && !planformatNachEndung(*auftrag_.zuschnittplan)) {
            fehler("Der Zuschnittplan " + inZeichen(*auftrag_.zuschnittplan) +
                   " braucht die Endung .pdf oder .svg");
        }
    }

    void pruefeEndung(const std::optional<std::string>& pfad, std::string_view endung,
                      const std::string& was) {
        const bool passt =
            pfad && pfad->size() > endung.size() &&
            gleichOhneGross(std::string_view(*pfad).substr(pfad->size() - endung.size()), endung);
        if (pfad && !fehler_ && !passt) {
            fehler(was + " " + inZeichen(*pfad) + " braucht die Endung " + std::string(endung));
        }
    }

    // Only the first message is kept, so callers may report and carry on without checking what was
    // reported before.
    void fehler(std::string meldung) {
        if (!fehler_) {
            fehler_ = Aufruffehler{std::move(meldung)};
        }
    }

    const std::vector<std::string>& argumente_;
    std::size_t naechstes_ = 0;
    Exportauftrag auftrag_;
    std::vector<std::string> zahlen_;
    std::optional<Aufruffehler> fehler_;
    std::string nahtzugabeText_;
    std::string stoffbreiteText_;
    std::vector<std::string_view> gegeben_; // the options with a value read so far
    bool nurZahlen_ = false;
    bool hilfe_ = false;
};

} // namespace

Befehlszeile leseBefehlszeile(const std::vector<std::string>& argumente) {
    // The reader is a temporary that lives until the result has been returned by value, so its
    // reference to the arguments cannot dangle.
    return Leser(argumente).lies();
}

std::string hilfetext() {
    // A raw string: line breaks and the backslashes in the examples are printed as they stand.
    // Ranges and defaults are written out here, so a changed limit or a new option has to be
    // entered by hand.
    return R"(Aufruf: rosette-export [Optionen] D N hM hA αt αr
       rosette-export --entwurf DATEI.rosette [Optionen]

Schreibt die Ausgaben einer Rosette ohne Fenster. Die sechs Zahlen sind die
Eingaben des Fensters, in seiner Reihenfolge und mit seinen Grenzen:
  D    Durchmesser in cm (15 bis 500)
  N    Anzahl der Ringe (3 bis 10)
  hM   Höhe im Mittelpunkt in cm (1 bis 20)
  hA   Höhe am Aussenrand in cm (3 bis 75)
  αt   Winkel der tangentialen Flächen in Grad (15 bis 45)
  αr   Winkel der radialen Flächen in Grad (15 bis 45)
Als Dezimalzeichen gelten Komma und Punkt.

Optionen:
  --entwurf DATEI         ein Entwurf des Fensters (.rosette): seine Eingaben
                          statt der sechs Zahlen, seine Farben im Grundriss und
                          auf dem ersten Blatt, seine Wahl für die Blätter;
                          Nahtzugabe, Papier und Querformat hier gehen vor
  --bericht DATEI         der Bericht, Byte für Byte wie „Schablonen“ ihn als
                          rotor.txt schreibt
  --pdf DATEI             die Schablonen in wahrer Größe als PDF zum Drucken
  --svg DATEI             die Schablonen in wahrer Größe als SVG
  --nahtzugabe WERT       Nahtzugabe um jede Schablone, in cm 0 bis 2 (Vorgabe
                          0,75), mit --einheit zoll in Zoll 0 bis 0,75
  --fadenlauf knickkante|unterkante
                          Fadenlaufpfeil parallel zur Knickkante 1–4 (Vorgabe)
                          oder zur Unterkante 1–2
  --papier FORMAT         Papier der PDF-Seiten (Vorgabe A4): A4, A3, A2, A1,
                          A0, Letter, Legal, Tabloid, ARCH-C, ARCH-D, ARCH-E,
                          eine Rolle rolle:61, rolle:91.4, rolle:111.8 oder
                          rolle:152.4 (so lang wie nötig), oder ein eigenes
                          Maß BxH in cm wie 50x70 (10 bis 500 cm)
  --quer                  PDF-Seiten im Querformat
  --massstab X,Y          Korrektur für einen Drucker, der nicht maßhaltig
                          druckt: Faktoren waagerecht und senkrecht, 0.8 bis
                          1.2 (Sollmaß des Prüfquadrats durch gemessenes), für
                          --pdf und --papiere
  --ringe LISTE           nur die Schablonen dieser Ringe, z. B. 1,3-5
                          (Vorgabe alle)
  --einheit cm|zoll       alle Maße in cm (Vorgabe) oder Zoll: Blätter, Lineal,
                          Prüfquadrat, Nahttabelle, Stoffbedarf (zu kaufen in
                          Yard) und Zuschnittplan; Nahtzugabe und Stoffbreite
                          werden dann in Zoll angegeben
  --schablonenbild DATEI  das Bild der Schablonen, wie das Fenster es zeigt
  --grundriss DATEI       das Bild des Grundrisses, wie das Fenster es zeigt
                          Bilder: PNG oder SVG nach der Endung .png oder .svg
  --doppelt               PNG-Bilder in doppelter Größe (1584 × 1146 Pixel)
  --modell3d DATEI.obj    die genähte Rosette als 3D-Modell (Wavefront OBJ, in
                          cm, ein Objekt je Ring) und daneben DATEI.mtl mit
                          einem Material je Stoff, die Farben aus --entwurf;
                          Leerzeichen im Namen der .mtl werden zu „_“;
                          mit der Endung .glb als glTF binär, eine Datei
  --stoffbedarf DATEI     wie viel von jedem Stoff zu kaufen ist: Teile, Länge
                          des Zuschnittplans, zu kaufende Länge, Verschnitt;
                          als Text, als CSV bei der Endung .csv
  --zuschnittplan DATEI   die Zuschnittpläne jedes Stoffs, PDF (Maßstab 1:10
                          auf A4) oder SVG (1:1) nach der Endung .pdf oder .svg
  --stoffbreite BREITE    eine Breite für jeden Stoff, 20 bis 300 cm, mit
                          --einheit zoll 8 bis 118 in (Vorgabe: die Breite des
                          Stoffs im Entwurf, sonst 110 cm oder 44 in)
  --einlaufzugabe PROZENT zur Länge für das Einlaufen, 0 bis 20 (Vorgabe 0)
  --ohne-fadenlauf        die Teile frei drehen statt im Fadenlauf legen
  --schneideplotter DATEI.svg
                          die Teile für einen Schneideplotter auf Matten, je
                          Stoff (mit gefärbtem Entwurf) oder je Ring: Schnitt-
                          linie rot („schneiden“), Nahtlinie, Marken und
                          Schrift blau („zeichnen“), Schrift als Umriss
  --matte 12x12|12x24|stoff
                          Matten von 12 × 12 in (Vorgabe) oder 12 × 24 in,
                          oder die Stoffbreite
  --dxf DATEI.dxf         die Teile mit Nahtzugabe als DXF (AAMA) in mm:
                          Schnittlinie, Kerben, Fadenlauf, Nahtlinie und Namen
                          auf den Ebenen des Formats
  --papiere DATEI.pdf     Papiere für Handnähen: jedes Segment der Ringe ohne
                          Nahtzugabe, nummeriert (Ring·Segment) mit seinen
                          Marken, dicht gelegt auf die Blätter von --papier
  --projektor DATEI.pdf   die Schablonen für einen Projektor: eine Seite in
                          wahrer Größe, schwarzer Grund, Linien 1,5 pt hell
  --help                  zeigt diese Hilfe
  --                      beendet die Optionen: danach darf eine Zahl mit
                          einem Minuszeichen beginnen

Rückgabewert: 0, wenn alles geschrieben ist; 1, wenn eine Datei nicht
geschrieben werden konnte; 2 bei unzulässigen Eingaben oder falschem Aufruf.

Beispiel:
  rosette-export --bericht rotor.txt --pdf schablonen.pdf \
      --grundriss grundriss.png 60 3 5 15 35 35
  rosette-export --entwurf stern.rosette --grundriss stern.png --pdf stern.pdf
  rosette-export --entwurf stern.rosette --stoffbedarf stoffe.txt \
      --zuschnittplan zuschnitt.pdf --stoffbreite 140
)";
}

std::string aufrufhinweis(const Aufruffehler& fehler) {
    // The full stop is added here, which is why the messages passed to fehler end without one.
    return "rosette-export: " + fehler.meldung +
           ".\n\xE2\x80\x9Erosette-export --help\xE2\x80\x9C zeigt den Aufruf.\n";
}

} // namespace rosette

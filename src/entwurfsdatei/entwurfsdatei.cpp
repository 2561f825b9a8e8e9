/*
 * Turns a design into JSON text and back, and fetches that text from disk. Reading goes from the
 * raw bytes through a strict JSON check and Qt's parser to liesEntwurf, whose helpers each fill
 * one part and return either nothing or a German reason; the first reason ends the reading and
 * becomes a Lesefehler with the path. Only a design that passed is converted from version 1, then
 * normalised, then given its current colourway. Writing builds the same keys from the design and
 * hands the finished text to the caller's Dateischreiber.
 */
#include "entwurfsdatei.h"

#include "bogenwahl/papierwahl.h"
#include "entwurf/farbvarianten.h"
#include "text/anfuehrung.h"
#include "json/jsonpruefung.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rosette {

namespace {

// Written into each file and demanded on reading; the message in liesKopf spells it out by hand
// and has to follow a change here.
constexpr const char* formatname = "rosette-entwurf";
// Version 2 holds the colouring in the seam table's numbering; version 1 held it as the plan
// drew it and is converted on reading. Version 3 adds colourways; a design of one colourway
// is written as version 2, which older programs read.
constexpr int formatversion = 3;
constexpr int versionOhneVarianten = 2;

// What is wrong with a file, as the end of its message; none while all is well.
using Grund = std::optional<std::string>;

// Quotes the text at full length. Places built by unterort come through here too, with the file's
// own keys already shortened there.
std::string q(std::string_view text) {
    return inAnfuehrungszeichen(text);
}

// A text from the file, cut short: a name of a megabyte would fill the message box.
std::string q(const QString& text) {
    return inAnfuehrungszeichen(gekuerzt(text.toStdString()));
}

Lesefehler lesefehler(const std::string& pfad, const std::string& grund) {
    // A reason that brings its own full stop keeps just that one.
    const bool punkt = !grund.empty() && grund.back() == '.';
    return {"Der Entwurf " + q(pfad) + " lässt sich nicht öffnen: " + grund + (punkt ? "" : ".")};
}

// Builds the place a message names, such as bogen.quer. At the top level ort is empty and the key
// stands without a leading dot. The key comes from the file and may be of any length, hence the
// shortening.
std::string unterort(const std::string& ort, const QString& schluessel) {
    const std::string name = gekuerzt(schluessel.toStdString());
    return ort.empty() ? name : ort + "." + name;
}

// Counts from 0, so the third fabric is named stoffe[2].
std::string unterort(const std::string& ort, qsizetype stelle) {
    return ort + "[" + std::to_string(stelle) + "]";
}

// Returns a complaint about a key outside erlaubt. Passing over such a key would lose it at the
// next save, because writing produces only what Entwurf holds. A new key therefore has to be added
// to the list at the call as well as to the reader.
Grund unbekannteEintraege(const QJsonObject& objekt, const std::string& ort,
                          std::initializer_list<const char*> erlaubt) {
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        if (std::none_of(erlaubt.begin(), erlaubt.end(),
                         [&](const char* name) { return it.key() == QLatin1String(name); })) {
            return q(unterort(ort, it.key())) + " gehört nicht zu einem Entwurf";
        }
    }
    return std::nullopt;
}

// A JSON text may spell half a UTF-16 pair ("\ud800"), which no UTF-8 text can hold; such
// a text would not come back as it was written, so it counts as no text.
bool istText(const QJsonValue& wert) {
    return wert.isString() && wert.toString().isValidUtf16();
}

// JSON has one kind of number, so 3 and 3.0 both count as whole, while 3.5 gives none. A missing
// value and one of another type give none as well; callers that want to tell these apart ask the
// value itself.
std::optional<int> ganzzahl(const QJsonValue& wert) {
    if (!wert.isDouble()) {
        return std::nullopt;
    }
    const double zahl = wert.toDouble();
    // Negated as a whole so that NaN, which fails every comparison, is refused too. The range has
    // to be settled before the cast below, as converting a double that int cannot hold is
    // undefined.
    if (!(zahl >= INT_MIN && zahl <= INT_MAX) || zahl != std::floor(zahl)) {
        return std::nullopt;
    }
    return static_cast<int>(zahl);
}

// The parser's complaint in German.
const char* jsonfehler(QJsonParseError::ParseError fehler) {
    switch (fehler) {
    case QJsonParseError::UnterminatedObject:
        return "ein Objekt ist nicht geschlossen";
    case QJsonParseError::MissingNameSeparator:
        return "nach einem Namen fehlt der Doppelpunkt";
    case QJsonParseError::UnterminatedArray:
        return "eine Liste ist nicht geschlossen";
    case QJsonParseError::MissingValueSeparator:
        return "zwischen zwei Werten fehlt das Komma";
    case QJsonParseError::IllegalNumber:
        return "eine Zahl ist falsch geschrieben";
    case QJsonParseError::IllegalEscapeSequence:
        return "ein Text enthält ein falsches Escape-Zeichen";
    case QJsonParseError::IllegalUTF8String:
        return "ein Text ist kein gültiges UTF-8";
    case QJsonParseError::UnterminatedString:
        return "ein Text ist nicht geschlossen";
    case QJsonParseError::MissingObject:
        return "es beginnt nicht mit einem Objekt";
    case QJsonParseError::DeepNesting:
        return "die Werte sind zu tief verschachtelt";
    case QJsonParseError::DocumentTooLarge:
        return "die Datei ist zu groß";
    case QJsonParseError::GarbageAtEnd:
        return "nach dem Ende stehen noch Zeichen";
    case QJsonParseError::IllegalValue:
    case QJsonParseError::TerminationByNumber:
    case QJsonParseError::NoError:
        break;
    }
    // Serves the three kinds grouped above and any error value that has no case here.
    return "ein Wert ist falsch geschrieben";
}

// True as well when ab is at or past the end, so an empty text counts as blank. The cast is needed
// because std::isspace is undefined for negative values, which bytes above 0x7F are where char is
// signed.
bool nurLeerraum(const QByteArray& inhalt, qsizetype ab) {
    for (qsizetype i = ab; i < inhalt.size(); ++i) {
        if (!std::isspace(static_cast<unsigned char>(inhalt[i]))) {
            return false;
        }
    }
    return true;
}

// The strict check comes first: Qt's reader takes some texts that are no JSON ("\q", ".5", a
// name twice, of which the last would win) and names some faults by what it expected next.
// A fault at the very end of the text is a file cut off, not one written wrong.
std::optional<std::string> keinStrengesJson(const QByteArray& inhalt) {
    if (nurLeerraum(inhalt, 0)) {
        return "die Datei ist leer";
    }
    // A byte order mark, which some editors put before UTF-8, is no part of the JSON text
    // (RFC 8259 lets a reader pass over it); Qt's reader passes over it too.
    std::string_view text(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const auto fehler = pruefeJson(text);
    if (!fehler) {
        return std::nullopt;
    }
    // The count is that of the whole file, a byte order mark included; line and column below refer
    // to the text without the mark.
    if (fehler->abgebrochen) {
        return "die Datei bricht nach " + std::to_string(inhalt.size()) +
               " Bytes ab, mitten im JSON";
    }
    return "die Datei ist kein JSON: " + fehler->grund + " (Zeile " +
           std::to_string(fehler->zeile) + ", Spalte " + std::to_string(fehler->spalte) + ")";
}

// Words a fault reported by Qt's parser in a text that the strict check let pass.
std::string keinJson(const QByteArray& inhalt, const QJsonParseError& fehler) {
    if (nurLeerraum(inhalt, 0)) {
        return "die Datei ist leer";
    }
    // Nothing but blanks from the fault onwards means that the text stopped too soon. Garbage at
    // the end is excepted, since there the value before it was complete.
    if (fehler.error != QJsonParseError::GarbageAtEnd && nurLeerraum(inhalt, fehler.offset)) {
        return "die Datei bricht nach " + std::to_string(inhalt.size()) +
               " Bytes ab, mitten im JSON";
    }
    return "die Datei ist kein JSON (bei Byte " + std::to_string(fehler.offset) + ": " +
           jsonfehler(fehler.error) + ")";
}

// Settles first whether this is a design at all and then whether its version can be read. The
// other readers rely on it: once it returns nothing, version is a whole number from 1 to
// formatversion.
Grund liesKopf(const QJsonObject& wurzel) {
    const QJsonValue format = wurzel.value(QLatin1String("format"));
    // value() gives Undefined for a key that is not there, which is how a missing entry is told
    // from one of the wrong type. The readers below use the same test to let optional parts be
    // absent.
    if (!format.isString()) {
        return format.isUndefined() ? "„format“ fehlt, es ist kein Entwurf"
                                    : "„format“ ist kein Text";
    }
    if (format.toString() != QLatin1String(formatname)) {
        return "„format“ ist " + q(format.toString()) + " statt „rosette-entwurf“";
    }
    const QJsonValue version = wurzel.value(QLatin1String("version"));
    const std::optional<int> nummer = ganzzahl(version);
    if (!nummer) {
        return version.isUndefined() ? "„version“ fehlt" : "„version“ ist keine ganze Zahl";
    }
    // With formatversion 3, a file of version 4 is refused as a whole instead of being read in
    // part.
    if (*nummer > formatversion) {
        return "der Entwurf hat Version " + std::to_string(*nummer) +
               ", dieses Programm liest nur die Versionen 1 bis " + std::to_string(formatversion);
    }
    if (*nummer < 1) {
        return "eine Version " + std::to_string(*nummer) + " gibt es nicht";
    }
    return std::nullopt;
}

// Unlike palette, colouring, sheet and view, the inputs may not be missing. They are taken over as
// text; whether they make sense as numbers is not asked here.
Grund liesEingaben(const QJsonValue& wert, Feldtexte& eingaben) {
    if (wert.isUndefined()) {
        return "„eingaben“ fehlt";
    }
    if (!wert.isArray()) {
        return "„eingaben“ ist keine Liste von sechs Texten";
    }
    const QJsonArray liste = wert.toArray();
    // The array's size is fixed, so the count must match before the loop writes into it by index.
    if (liste.size() != static_cast<qsizetype>(eingaben.size())) {
        return "„eingaben“ nennt " + std::to_string(liste.size()) + " statt sechs Texte";
    }
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (!istText(liste[i])) {
            return q(unterort("eingaben", i)) + " ist kein Text";
        }
        eingaben[static_cast<std::size_t>(i)] = liste[i].toString().toStdString();
    }
    return std::nullopt;
}

// A missing width leaves breite as the caller set it. An explicit null is not the same as missing:
// it is no number and is refused.
Grund liesStoffbreite(const QJsonValue& wert, const std::string& ort,
                      std::optional<double>& breite) {
    if (wert.isUndefined()) {
        return std::nullopt;
    }
    if (!wert.isDouble()) {
        return q(ort + ".breite") + " ist keine Zahl";
    }
    if (!istStoffbreite(wert.toDouble())) {
        return q(ort + ".breite") + " liegt nicht " + stoffbreitenbereich;
    }
    breite = wert.toDouble();
    return std::nullopt;
}

Grund liesStoff(const QJsonValue& wert, const std::string& ort, Stoff& stoff) {
    if (!wert.isObject()) {
        return q(ort) + " ist kein Objekt mit Name und Farbe";
    }
    const QJsonObject objekt = wert.toObject();
    if (auto g = unbekannteEintraege(objekt, ort, {"name", "farbe", "breite"})) {
        return g;
    }
    const QJsonValue name = objekt.value(QLatin1String("name"));
    const QJsonValue farbe = objekt.value(QLatin1String("farbe"));
    if (!istText(name)) {
        return q(ort + ".name") + (name.isUndefined() ? " fehlt" : " ist kein Text");
    }
    // isString is enough here, where the name needs istText: the colour is turned into a Farbe and
    // its text is not kept.
    if (!farbe.isString()) {
        return q(ort + ".farbe") + (farbe.isUndefined() ? " fehlt" : " ist kein Text");
    }
    const std::optional<Farbe> rgb = farbeAusHex(farbe.toString().toStdString());
    if (!rgb) {
        return q(ort + ".farbe") + " ist " + q(farbe.toString()) + ", keine Farbe der Form #rrggbb";
    }
    // Resets the width to none, so the width has to be read after this line.
    stoff = {name.toString().toStdString(), *rgb, std::nullopt};
    return liesStoffbreite(objekt.value(QLatin1String("breite")), ort, stoff.breite);
}

// A file without the list gives an empty palette, not the standard fabrics. On a fault stoffe is
// left with the entries read so far, which does no harm as long as the caller drops the design
// then.
Grund liesStoffe(const QJsonValue& wert, std::vector<Stoff>& stoffe) {
    stoffe.clear();
    if (wert.isUndefined()) {
        return std::nullopt;
    }
    if (!wert.isArray()) {
        return "„stoffe“ ist keine Liste";
    }
    const QJsonArray liste = wert.toArray();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        Stoff stoff;
        if (auto g = liesStoff(liste[i], unterort("stoffe", i), stoff)) {
            return g;
        }
        stoffe.push_back(std::move(stoff));
    }
    return std::nullopt;
}

// Appends without clearing, so the caller has to pass an empty list. Only the kind of each entry
// is checked: a negative number or one beyond the palette gets through at this point.
Grund liesStoffliste(const QJsonValue& wert, const std::string& ort, Stoffliste& stoffliste) {
    if (!wert.isArray()) {
        return q(ort) + " ist keine Liste von Stoffnummern";
    }
    const QJsonArray liste = wert.toArray();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const std::optional<int> stoff = ganzzahl(liste[i]);
        // ganzzahl gives none both for null, which means an uncoloured face, and for a wrong
        // value, so null has to be asked for separately. [0, null, 2] becomes three entries with
        // the middle one empty, and 1.5 is refused.
        if (!stoff && !liste[i].isNull()) {
            return q(unterort(ort, i)) + " ist weder eine Stoffnummer noch null";
        }
        stoffliste.push_back(stoff);
    }
    return std::nullopt;
}

// Finds the kind by comparing with flaechenartname, the function that writing uses, so both
// directions share one set of names. A kind added to the enumeration has to join this list to be
// readable.
std::optional<Flaechenart> flaechenart(const QString& name) {
    for (const Flaechenart art :
         {Flaechenart::tangential, Flaechenart::radial, Flaechenart::grund}) {
        if (name == QLatin1String(flaechenartname(art))) {
            return art;
        }
    }
    return std::nullopt;
}

// A ring number as decimal digits without a leading zero.
std::optional<int> ringnummer(const QString& text) {
    bool zahl = false;
    const int nummer = text.toInt(&zahl);
    // Writing the number back and comparing catches what toInt lets pass: "07" and "+7" both read
    // as 7 but differ from "7". Two different keys can therefore not mean the same ring. 0 gets
    // through here.
    if (!zahl || text != QString::number(nummer) || nummer < 0) {
        return std::nullopt;
    }
    return nummer;
}

Grund liesRing(const QJsonValue& wert, const std::string& ort, Ringfaerbung& ring) {
    if (!wert.isObject()) {
        return q(ort) + " ist kein Objekt mit den Flächen des Rings";
    }
    const QJsonObject flaechen = wert.toObject();
    for (auto it = flaechen.begin(); it != flaechen.end(); ++it) {
        const std::optional<Flaechenart> art = flaechenart(it.key());
        if (!art) {
            return q(unterort(ort, it.key())) + " ist keine Fläche (tangential, radial oder grund)";
        }
        // A key occurs once in the object, so each list is filled by a single call, as
        // liesStoffliste requires.
        if (auto g = liesStoffliste(it.value(), unterort(ort, it.key()), ring[*art])) {
            return g;
        }
    }
    return std::nullopt;
}

// Reads the file's own colouring and that of each colourway; wo is the place that messages name,
// for instance farbvarianten[1].faerbung. A missing entry leaves faerbung untouched. Whether the
// rosette has a ring of that number is not asked here.
Grund liesFaerbung(const QJsonValue& wert, Faerbung& faerbung, const std::string& wo = "faerbung") {
    if (wert.isUndefined()) {
        return std::nullopt;
    }
    if (!wert.isObject()) {
        return q(wo) + " ist kein Objekt mit Ringnummern";
    }
    const QJsonObject ringe = wert.toObject();
    for (auto it = ringe.begin(); it != ringe.end(); ++it) {
        const std::string ort = unterort(wo, it.key());
        const std::optional<int> ring = ringnummer(it.key());
        if (!ring) {
            return q(ort) + ": " + q(it.key()) + " ist keine Ringnummer";
        }
        if (auto g = liesRing(it.value(), ort, faerbung[*ring])) {
            return g;
        }
    }
    return std::nullopt;
}

// A paper by its name as written ("A0", "rolle:91.4") or a size of one's own ("50x70").
Grund liesPapier(const QJsonValue& wert, Papierformat& papier, Papiermass& mass) {
    const std::string text = wert.toString().toStdString();
    const auto angabe = wert.isString() ? lesePapier(text) : std::nullopt;
    const bool eigenes = angabe && angabe->format == Papierformat::eigenes;
    // A size of one's own passes if pruefePapiermass has no objection. A named paper must match
    // papiername to the letter, so another spelling is refused even where lesePapier understands
    // it.
    if (angabe &&
        (eigenes ? !pruefePapiermass(angabe->mass) : text == papiername(angabe->format))) {
        papier = angabe->format;
        // A named paper clears the measure, so that none from elsewhere stays beside it.
        mass = angabe->format == Papierformat::eigenes ? angabe->mass : Papiermass{};
        return std::nullopt;
    }
    return "„bogen.papier“ ist " + (wert.isString() ? q(wert.toString()) : "kein Text") +
           " statt eines Papiers wie „A4“, „A0“, „rolle:91.4“ oder „50x70“ (10 bis 500 cm)";
}

Grund liesFadenlauf(const QJsonValue& wert, Fadenlauf& fadenlauf) {
    for (const Fadenlauf f : fadenlaeufe) {
        if (wert.toString() == QLatin1String(fadenlaufname(f))) {
            fadenlauf = f;
            return std::nullopt;
        }
    }
    // Reached by unknown names and also by values that are no text, since toString gives an empty
    // string for those. fadenlauf then keeps its former value.
    return "„bogen.fadenlauf“ ist " + (wert.isString() ? q(wert.toString()) : "kein Text") +
           " statt „knickkante“ oder „unterkante“";
}

Grund liesEinheit(const QJsonValue& wert, Masseinheit& einheit) {
    // As with the grainline, the names come from the function alsJson writes with, so a unit added
    // to masseinheiten is readable without a change here; only the message lists the names by
    // hand.
    for (const Masseinheit e : masseinheiten) {
        if (wert.toString() == QLatin1String(einheitsname(e))) {
            einheit = e;
            return std::nullopt;
        }
    }
    return "„bogen.einheit“ ist " + (wert.isString() ? q(wert.toString()) : "kein Text") +
           " statt „cm“ oder „zoll“";
}

// Ring numbers from 1, ascending, each once; whether the rosette has them is for the sheets to
// say, as the inputs may change.
Grund liesRinge(const QJsonValue& wert, Ringauswahl& auswahl) {
    const std::string fehler = "„bogen.ringe“ ist keine aufsteigende Liste von Ringnummern ab 1";
    // An empty list is a fault: a design for all rings leaves the key out, as alsJson does.
    if (!wert.isArray() || wert.toArray().isEmpty()) {
        return fehler;
    }
    auswahl = {};
    for (const QJsonValue& v : wert.toArray()) {
        const std::optional<int> ring = ganzzahl(v);
        // Comparing with the last number taken covers order and repeats at once: [1, 3, 3] fails
        // at the second 3, and [3, 1] fails at the 1. The test for an empty list comes first
        // because back() needs an element.
        if (!ring || *ring < 1 || (!auswahl.ringe.empty() && *ring <= auswahl.ringe.back())) {
            return fehler;
        }
        auswahl.ringe.push_back(*ring);
    }
    return std::nullopt;
}

// Sets the defaults first and then overwrites what the file names, so each key may be missing by
// itself, as ring list and unit are in designs that do not use them.
Grund liesBogen(const QJsonValue& wert, Bogenwahl& bogen) {
    bogen = {};
    if (wert.isUndefined()) {
        return std::nullopt;
    }
    if (!wert.isObject()) {
        return "„bogen“ ist kein Objekt";
    }
    const QJsonObject objekt = wert.toObject();
    if (auto g = unbekannteEintraege(
            objekt, "bogen", {"nahtzugabe", "papier", "quer", "fadenlauf", "ringe", "einheit"})) {
        return g;
    }
    if (const QJsonValue zugabe = objekt.value(QLatin1String("nahtzugabe"));
        !zugabe.isUndefined()) {
        if (!zugabe.isDouble()) {
            return "„bogen.nahtzugabe“ ist keine Zahl";
        }
        // Only the kind of value has been checked; this function sets no bounds for the allowance.
        bogen.nahtzugabe = zugabe.toDouble();
    }
    if (const QJsonValue papier = objekt.value(QLatin1String("papier")); !papier.isUndefined()) {
        if (auto g = liesPapier(papier, bogen.papier, bogen.eigenesPapier)) {
            return g;
        }
    }
    if (const QJsonValue quer = objekt.value(QLatin1String("quer")); !quer.isUndefined()) {
        if (!quer.isBool()) {
            return "„bogen.quer“ ist weder true noch false";
        }
        // The file holds a plain yes or no where the program has an Ausrichtung; alsJson
        // translates the other way.
        bogen.ausrichtung = quer.toBool() ? Ausrichtung::querformat : Ausrichtung::hochformat;
    }
    if (const QJsonValue lauf = objekt.value(QLatin1String("fadenlauf")); !lauf.isUndefined()) {
        if (auto g = liesFadenlauf(lauf, bogen.fadenlauf)) {
            return g;
        }
    }
    if (const QJsonValue ringe = objekt.value(QLatin1String("ringe")); !ringe.isUndefined()) {
        if (auto g = liesRinge(ringe, bogen.ringe)) {
            return g;
        }
    }
    if (const QJsonValue einheit = objekt.value(QLatin1String("einheit")); !einheit.isUndefined()) {
        return liesEinheit(einheit, bogen.einheit);
    }
    return std::nullopt;
}

// Works like liesBogen: defaults first, then what the file names. The key is all lower case,
// unlike the field wieGenaeht.
Grund liesAnsicht(const QJsonValue& wert, Grundrissansicht& ansicht) {
    ansicht = {};
    if (wert.isUndefined()) {
        return std::nullopt;
    }
    if (!wert.isObject()) {
        return "„grundriss“ ist kein Objekt";
    }
    const QJsonObject objekt = wert.toObject();
    if (auto g = unbekannteEintraege(objekt, "grundriss", {"wiegenaeht"})) {
        return g;
    }
    if (const QJsonValue genaeht = objekt.value(QLatin1String("wiegenaeht"));
        !genaeht.isUndefined()) {
        if (!genaeht.isBool()) {
            return "„grundriss.wiegenaeht“ ist weder true noch false";
        }
        ansicht.wieGenaeht = genaeht.toBool();
    }
    return std::nullopt;
}

// aktuell says whether this is the colourway the file marks as current, which changes what its
// entry may hold.
Grund liesVariante(const QJsonValue& wert, const std::string& ort, bool aktuell,
                   Farbvariante& variante) {
    if (!wert.isObject()) {
        return q(ort) + " ist kein Objekt mit Name und Färbung";
    }
    const QJsonObject objekt = wert.toObject();
    if (auto g = unbekannteEintraege(objekt, ort, {"name", "faerbung"})) {
        return g;
    }
    const QJsonValue name = objekt.value(QLatin1String("name"));
    if (!istText(name)) {
        return q(ort + ".name") + (name.isUndefined() ? " fehlt" : " ist kein Text");
    }
    variante.name = name.toString().toStdString();
    const QJsonValue faerbung = objekt.value(QLatin1String("faerbung"));
    // Two colourings for the current colourway could contradict each other, so a second one is
    // refused instead of one winning silently. Its own field stays as it was until mitVariante
    // supplies it in entwurfAus.
    if (aktuell && !faerbung.isUndefined()) {
        return q(ort + ".faerbung") +
               " steht schon in „faerbung“: es ist die gewählte Farbvariante";
    }
    return liesFaerbung(faerbung, variante.faerbung, ort + ".faerbung");
}

// Both or neither, from version 3 on: the list of colourways and the place of the current
// one, whose colouring is the file's "faerbung".
Grund liesVarianten(const QJsonObject& wurzel, Entwurf& entwurf) {
    const QJsonValue liste = wurzel.value(QLatin1String("farbvarianten"));
    const QJsonValue gewaehlt = wurzel.value(QLatin1String("farbvariante"));
    // Also the way out for a version 3 file that has neither key; the design's list of colourways
    // then stays as it was.
    if (liste.isUndefined() && gewaehlt.isUndefined()) {
        return std::nullopt;
    }
    // liesKopf has already made sure of a whole number, so the 0 only unwraps the optional.
    if (ganzzahl(wurzel.value(QLatin1String("version"))).value_or(0) < 3) {
        return std::string("Farbvarianten gibt es erst ab Version 3");
    }
    // If just one of the two keys is there, a missing list ends here and a missing place at the
    // index test below.
    if (!liste.isArray() || liste.toArray().isEmpty()) {
        return std::string("„farbvarianten“ ist keine Liste von Farbvarianten");
    }
    const QJsonArray varianten = liste.toArray();
    const std::optional<int> index = ganzzahl(gewaehlt);
    // The sign is tested before the cast further down, where -1 would become a huge place. With
    // three colourways, 0, 1 and 2 are accepted.
    if (!index || *index < 0 || *index >= varianten.size()) {
        return "„farbvariante“ ist keine Stelle der " + std::to_string(varianten.size()) +
               " Farbvarianten (0 bis " + std::to_string(varianten.size() - 1) + ")";
    }
    // The list gets its full length first, so each colourway can be read straight into its place.
    entwurf.varianten.assign(static_cast<std::size_t>(varianten.size()), {});
    entwurf.variante = static_cast<std::size_t>(*index);
    for (qsizetype i = 0; i < varianten.size(); ++i) {
        if (auto g = liesVariante(varianten[i], unterort("farbvarianten", i), i == *index,
                                  entwurf.varianten[static_cast<std::size_t>(i)])) {
            return g;
        }
    }
    return std::nullopt;
}

// The header first: a file of another kind or a later version is named as such, whatever
// else it holds.
Grund liesEntwurf(const QJsonObject& wurzel, Entwurf& entwurf) {
    if (auto g = liesKopf(wurzel)) {
        return g;
    }
    // From here on the order of the steps decides which fault is named when a file has several. An
    // empty place makes the messages name the key alone.
    if (auto g = unbekannteEintraege(wurzel, "",
                                     {"format", "version", "eingaben", "stoffe", "faerbung",
                                      "bogen", "grundriss", "farbvarianten", "farbvariante"})) {
        return g;
    }
    if (auto g = liesEingaben(wurzel.value(QLatin1String("eingaben")), entwurf.eingaben)) {
        return g;
    }
    if (auto g = liesStoffe(wurzel.value(QLatin1String("stoffe")), entwurf.stoffe)) {
        return g;
    }
    if (auto g = liesFaerbung(wurzel.value(QLatin1String("faerbung")), entwurf.faerbung)) {
        return g;
    }
    if (auto g = liesVarianten(wurzel, entwurf)) {
        return g;
    }
    if (auto g = liesBogen(wurzel.value(QLatin1String("bogen")), entwurf.bogen)) {
        return g;
    }
    if (auto g = liesAnsicht(wurzel.value(QLatin1String("grundriss")), entwurf.ansicht)) {
        return g;
    }
    // Runs once all parts are in place, so it can judge them against each other. It sees the
    // colouring as the file has it, before entwurfAus converts version 1 or normalises.
    return pruefeEntwurf(entwurf);
}

QJsonArray alsJson(const Stoffliste& liste) {
    QJsonArray json;
    for (const Stoffwahl& s : liste) {
        // An uncoloured face is written as null and not left out, because an entry's position is
        // its segment: without it, those after it would move up.
        json.append(s ? QJsonValue(*s) : QJsonValue(QJsonValue::Null));
    }
    return json;
}

QJsonObject alsJson(const Faerbung& faerbung) {
    QJsonObject json;
    // Normalised here as well, so that the text does not depend on the caller having done it.
    for (const auto& [ring, flaechen] : normalisiert(faerbung)) {
        QJsonObject ringJson;
        for (const auto& [art, liste] : flaechen) {
            ringJson.insert(QLatin1String(flaechenartname(art)), alsJson(liste));
        }
        // JSON names are texts, so the ring becomes decimal digits without a leading zero, the
        // form ringnummer accepts.
        json.insert(QString::number(ring), ringJson);
    }
    return json;
}

QJsonArray alsJson(const std::vector<Stoff>& stoffe) {
    QJsonArray json;
    for (const Stoff& s : stoffe) {
        QJsonObject stoff{{"name", QString::fromStdString(s.name)},
                          {"farbe", QString::fromStdString(alsHex(s.farbe))}};
        // Written only where given: with the standard width in its place, a fabric without a width
        // would come back with one.
        if (s.breite) {
            stoff.insert(QStringLiteral("breite"), *s.breite);
        }
        json.append(stoff);
    }
    return json;
}

// The ring list and the unit only where chosen, so that a design printed whole in
// centimetres is written as it always was.
QJsonObject alsJson(const Bogenwahl& bogen) {
    QJsonObject json{
        {"nahtzugabe", bogen.nahtzugabe},
        {"papier", QString::fromStdString(papierText({bogen.papier, bogen.eigenesPapier}))},
        {"quer", bogen.ausrichtung == Ausrichtung::querformat},
        {"fadenlauf", QLatin1String(fadenlaufname(bogen.fadenlauf))}};
    // Leaving the list out is what liesRinge's caller reads as no choice of rings; an empty list
    // would be refused on reading.
    if (!bogen.ringe.alle()) {
        QJsonArray ringe;
        for (const int ring : bogen.ringe.ringe) {
            ringe.append(ring);
        }
        json.insert(QStringLiteral("ringe"), ringe);
    }
    if (bogen.einheit != Masseinheit::zentimeter) {
        json.insert(QStringLiteral("einheit"), QLatin1String(einheitsname(bogen.einheit)));
    }
    return json;
}

// Owns one file descriptor and closes it on every way out of liesDatei. A negative number, which
// open returns on failure, may be held too and is not closed. Copying is ruled out because two
// holders would close the same number, which might by then belong to another file.
class Dateihalter {
public:
    explicit Dateihalter(int nummer) : nummer_(nummer) {}
    ~Dateihalter() {
        if (nummer_ >= 0) {
            ::close(nummer_);
        }
    }
    Dateihalter(const Dateihalter&) = delete;
    Dateihalter& operator=(const Dateihalter&) = delete;
    int nummer() const { return nummer_; }

private:
    int nummer_;
};

// "1.048.576", as a German reader groups the digits.
std::string mitTausenderpunkten(std::int64_t zahl) {
    std::string ziffern = std::to_string(zahl);
    // Goes from right to left so that a dot put in does not shift the places still to come.
    // 1048576 has seven digits: dots go in at 4 and at 1, then stelle is -2 and the loop ends.
    // Stopping at 0 keeps 123456 from becoming ".123.456".
    for (auto stelle = static_cast<std::ptrdiff_t>(ziffern.size()) - 3; stelle > 0; stelle -= 3) {
        ziffern.insert(static_cast<std::size_t>(stelle), ".");
    }
    return ziffern;
}

// In the unit the size was measured in: bytes, and "more than" where the reading stopped.
std::string zuGross(std::int64_t bytes, bool mindestens) {
    // With mindestens the value of bytes is not used: reading stopped one byte past the limit, so
    // the true size is unknown and the limit itself is named.
    return "die Datei ist mit " + std::string(mindestens ? "mehr als " : "") +
           mitTausenderpunkten(mindestens ? entwurfHoechstgroesse : bytes) +
           " Bytes zu groß für einen Entwurf (höchstens " +
           mitTausenderpunkten(entwurfHoechstgroesse) + " Bytes)";
}

// Takes the error number by value, so errno has to be handed over before another call can change
// it.
std::string lesegrund(int fehlernummer) {
    return fehlernummer == ENOENT ? std::string("die Datei gibt es nicht")
                                  : fehlergrund(fehlernummer);
}

// At most one byte more than a design may have, so that a file that grew after its size was
// asked is still refused without reading it whole.
std::variant<QByteArray, std::string> liesHoechstens(int datei) {
    // The spare byte tells a file of exactly the permitted size, which is accepted, from a longer
    // one. The buffer starts without defined contents, so the bytes not read have to be cut off
    // before it is returned.
    QByteArray inhalt(entwurfHoechstgroesse + 1, Qt::Uninitialized);
    qsizetype gelesen = 0;
    // read may deliver fewer bytes than asked for, so it is repeated until the end of the file or
    // a full buffer.
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(datei, inhalt.data() + gelesen,
                                 static_cast<std::size_t>(inhalt.size() - gelesen));
        // A signal interrupted the call before it read anything; this is no fault of the file, so
        // the same stretch is asked for again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return lesegrund(errno);
        }
        if (n == 0) {
            break;
        }
        gelesen += n;
    }
    if (gelesen > entwurfHoechstgroesse) {
        return zuGross(gelesen, true);
    }
    inhalt.truncate(gelesen);
    return inhalt;
}

// Opened without waiting, so that a named pipe without a writer cannot hold the program.
std::variant<QByteArray, std::string> liesDatei(const std::string& pfad) {
    const Dateihalter datei(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (datei.nummer() < 0) {
        return lesegrund(errno);
    }
    struct stat angaben {};
    // Asked of the open descriptor and not of the path, so type and size belong to the very file
    // read below, even if the name has passed to another one meanwhile.
    if (::fstat(datei.nummer(), &angaben) != 0) {
        // The reason is built before datei closes the file on leaving, so closing cannot change
        // the errno used here.
        return lesegrund(errno);
    }
    // Opening a folder for reading succeeds on Linux, so it has to be recognised here; otherwise
    // the fault would only show when reading.
    if (S_ISDIR(angaben.st_mode)) {
        return std::string("unter diesem Namen steht ein Ordner");
    }
    if (!S_ISREG(angaben.st_mode)) {
        return std::string("das ist keine gewöhnliche Datei");
    }
    // The size is known here, so the message can give the exact number, and no buffer is set up
    // for a file that is refused anyway.
    if (angaben.st_size > entwurfHoechstgroesse) {
        return zuGross(angaben.st_size, false);
    }
    return liesHoechstens(datei.nummer());
}

} // namespace

// Reads a design from bytes already in memory; pfad only goes into the messages and nothing is
// opened.
Entwurfsergebnis entwurfAus(const QByteArray& inhalt, const std::string& pfad) {
    if (const auto grund = keinStrengesJson(inhalt)) {
        return lesefehler(pfad, *grund);
    }
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &fehler);
    if (fehler.error != QJsonParseError::NoError) {
        return lesefehler(pfad, keinJson(inhalt, fehler));
    }
    if (!dokument.isObject()) {
        return lesefehler(pfad, "die Datei hält eine Liste statt eines Entwurfs");
    }
    Entwurf entwurf;
    if (auto grund = liesEntwurf(dokument.object(), entwurf)) {
        return lesefehler(pfad, *grund);
    }
    // Comes before normalising, while the lists are still as the file has them. Only this one
    // colouring needs converting, because liesVarianten refuses colourways below version 3.
    if (ganzzahl(dokument.object().value(QLatin1String("version"))) == 1) {
        entwurf.faerbung = ausVersion1(entwurf.faerbung);
    }
    entwurf.faerbung = normalisiert(entwurf.faerbung);
    for (Farbvariante& v : entwurf.varianten) {
        v.faerbung = normalisiert(v.faerbung);
    }
    // Taken out beforehand, since the order in which arguments are evaluated is not fixed and the
    // place would otherwise be read beside the move. mitVariante then brings the current
    // colourway's entry and entwurf.faerbung together, which the file keeps apart.
    const std::size_t gewaehlt = entwurf.variante;
    return mitVariante(std::move(entwurf), gewaehlt);
}

Entwurfsergebnis leseEntwurf(const std::string& pfad) {
    auto inhalt = liesDatei(pfad);
    // The text alternative of liesDatei's result is a reason and not the file's content, which
    // comes as a QByteArray.
    if (const auto* grund = std::get_if<std::string>(&inhalt)) {
        return lesefehler(pfad, *grund);
    }
    return entwurfAus(std::get<QByteArray>(inhalt), pfad);
}

namespace {

// The current one by its name only: its colouring is the file's "faerbung".
QJsonArray alsJson(const std::vector<Farbvariante>& varianten, std::size_t aktuell) {
    QJsonArray json;
    for (std::size_t i = 0; i < varianten.size(); ++i) {
        QJsonObject v{{"name", QString::fromStdString(varianten[i].name)}};
        // Needed for reading back: liesVariante refuses a current colourway that has a colouring
        // of its own.
        if (i != aktuell) {
            v.insert(QStringLiteral("faerbung"), alsJson(varianten[i].faerbung));
        }
        json.append(v);
    }
    return json;
}

} // namespace

std::string entwurfstext(const Entwurf& entwurf) {
    QJsonArray eingaben;
    for (const std::string& text : entwurf.eingaben) {
        eingaben.append(QString::fromStdString(text));
    }
    // Goes by whether the list is empty, not by its length: a list with a single named colourway
    // already makes the file version 3.
    const bool mitVarianten = !entwurf.varianten.empty();
    QJsonObject wurzel{{"format", QLatin1String(formatname)},
                       {"version", mitVarianten ? formatversion : versionOhneVarianten},
                       {"eingaben", eingaben},
                       {"stoffe", alsJson(entwurf.stoffe)},
                       {"faerbung", alsJson(entwurf.faerbung)},
                       {"bogen", alsJson(entwurf.bogen)}};
    if (mitVarianten) {
        wurzel.insert(QStringLiteral("farbvarianten"),
                      alsJson(entwurf.varianten, entwurf.variante));
        // Cast because QJsonValue has no constructor for std::size_t and the choice among its
        // number types would be ambiguous.
        wurzel.insert(QStringLiteral("farbvariante"), static_cast<qint64>(entwurf.variante));
    }
    // Only where chosen, so that a design with the plan as specified is written as it always was.
    if (entwurf.ansicht.wieGenaeht) {
        wurzel.insert(QStringLiteral("grundriss"), QJsonObject{{"wiegenaeht", true}});
    }
    return QJsonDocument(wurzel).toJson(QJsonDocument::Indented).toStdString();
}

// The text is complete before the writer is called; how it reaches the disk is up to the writer,
// whose fault, if there is one, is passed on unchanged.
std::optional<Schreibfehler> speichereEntwurf(Dateischreiber& schreiber, const std::string& pfad,
                                              const Entwurf& entwurf) {
    return schreiber.schreibe(pfad, entwurfstext(entwurf));
}

} // namespace rosette

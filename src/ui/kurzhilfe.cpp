/*
 * Gives widgets their tooltips by object name. A single table pairs names, or beginnings of names,
 * with German texts; a walk over a root widget and its descendants looks up each name and sets the
 * translated text. A widget that no entry matches is left as it is. The walk sees only what exists
 * and is named at that moment, so it belongs at the end of a window's construction.
 */
#include "kurzhilfe.h"

#include <QCoreApplication>
#include <QWidget>

namespace rosette {

namespace {

// An object name, or the start of one where it ends in '*' (a control per table row).
struct Kurzhilfe {
    // Compared with the object name including case. A '*' has its special meaning only as the last
    // character. The lookup reads this as Latin-1, so keep it to plain characters.
    const char* name;
    // The German source text, untranslated here: QT_TRANSLATE_NOOP only marks it for collection.
    // It is also the key under which the translation is found, so a new wording needs its
    // translations updated too.
    const char* text;
};

// clang-format off
constexpr Kurzhilfe kurzhilfen[] = {
    {"txtEingabe01", QT_TRANSLATE_NOOP("Kurzhilfe", "D: der Durchmesser der ganzen Rosette in cm, 15 bis 500 (Hilfe → Die sechs Zahlen, F1)")},
    {"txtEingabe02", QT_TRANSLATE_NOOP("Kurzhilfe", "N: wie viele Ringe von der Mitte bis zum Rand, 3 bis 10; jeder Ring hat 6 Segmente mehr als der innere")},
    {"txtEingabe03", QT_TRANSLATE_NOOP("Kurzhilfe", "hM: wie hoch die Flächen in der Mitte stehen, in cm, 1 bis 20")},
    {"txtEingabe04", QT_TRANSLATE_NOOP("Kurzhilfe", "hA: wie hoch die Flächen am äußeren Rand stehen, in cm, 3 bis 75")},
    {"txtEingabe05", QT_TRANSLATE_NOOP("Kurzhilfe", "αt: um wie viel Grad sich die Flächen rund um den Ring nach außen neigen, 15 bis 45")},
    {"txtEingabe06", QT_TRANSLATE_NOOP("Kurzhilfe", "αr: um wie viel Grad sich die Flächen von der Mitte nach außen zur Seite neigen, 15 bis 45")},
    {"cmdRechnen", QT_TRANSLATE_NOOP("Kurzhilfe", "Berechnet die Schablonen jedes Rings, schreibt sie mit der Nahttabelle in rotor.txt und zeichnet sie")},
    {"cmdgrundr", QT_TRANSLATE_NOOP("Kurzhilfe", "Zeichnet die Rosette von oben; danach färbt ein Klick eine Fläche mit dem gewählten Stoff")},
    {"cmdEnde", QT_TRANSLATE_NOOP("Kurzhilfe", "Beendet das Programm; ungesicherte Farben werden vorher erfragt")},
    {"lstStoffe", QT_TRANSLATE_NOOP("Kurzhilfe", "Die Stoffe des Entwurfs: einen wählen, dann Flächen im Grundriss anklicken; Doppelklick benennt um")},
    {"optFlaeche", QT_TRANSLATE_NOOP("Kurzhilfe", "Ein Klick färbt nur die angeklickte Fläche")},
    {"optRingsum", QT_TRANSLATE_NOOP("Kurzhilfe", "Ein Klick färbt diese Fläche in jedem Segment des Rings")},
    {"optJedeZweite", QT_TRANSLATE_NOOP("Kurzhilfe", "Ein Klick färbt diese Fläche in jedem zweiten Segment ab dem angeklickten")},
    {"optJedeDritte", QT_TRANSLATE_NOOP("Kurzhilfe", "Ein Klick färbt diese Fläche in jedem dritten Segment ab dem angeklickten")},
    {"optGanzerRing", QT_TRANSLATE_NOOP("Kurzhilfe", "Ein Klick färbt beide Flächen aller Segmente des Rings")},
    {"cmdStoffFarbe", QT_TRANSLATE_NOOP("Kurzhilfe", "Wählt die Farbe des gewählten Stoffs")},
    {"cmdStoffUmbenennen", QT_TRANSLATE_NOOP("Kurzhilfe", "Gibt dem gewählten Stoff einen anderen Namen")},
    {"cmdStoffNeu", QT_TRANSLATE_NOOP("Kurzhilfe", "Fügt der Palette einen Stoff hinzu")},
    {"cmdStoffEntfernen", QT_TRANSLATE_NOOP("Kurzhilfe", "Nimmt den gewählten Stoff aus der Palette und seine Farbe von den Flächen")},
    {"cmdRadierer", QT_TRANSLATE_NOOP("Kurzhilfe", "Ein Klick nimmt die Farbe wieder von den Flächen, so weit wie „Ein Klick färbt“ sagt")},
    {"cmdAnsicht3d", QT_TRANSLATE_NOOP("Kurzhilfe", "Zeigt die genähte Rosette in 3D in einem eigenen Fenster")},
    {"cmdGrundrissGross", QT_TRANSLATE_NOOP("Kurzhilfe", "Zeigt den Grundriss in einem eigenen, großen Fenster: zoomen, verschieben und färben")},
    {"cboEinheit", QT_TRANSLATE_NOOP("Kurzhilfe", "Ob Blätter, Stoffbedarf und Zuschnittplan in cm oder in Zoll messen; der Entwurf behält die Wahl")},
    {"spnNahtzugabe", QT_TRANSLATE_NOOP("Kurzhilfe", "Die Nahtzugabe um jede Schablone: in cm in Schritten von 0,25, in Zoll von 1/8 (Vorgabe 0,75 cm oder 1/4 in)")},
    {"cboFadenlauf", QT_TRANSLATE_NOOP("Kurzhilfe", "Wohin der Fadenlaufpfeil jeder Schablone zeigt: entlang der Knickkante 1–4 oder der Unterkante 1–2")},
    {"txtRinge", QT_TRANSLATE_NOOP("Kurzhilfe", "Welche Ringe gedruckt werden: leer oder „alle“, sonst z. B. 1,3-5")},
    {"cboPapier", QT_TRANSLATE_NOOP("Kurzhilfe", "Das Papierformat der PDF-Seiten")},
    {"cboAusrichtung", QT_TRANSLATE_NOOP("Kurzhilfe", "Hoch- oder Querformat der PDF-Seiten")},
    {"spnEinlaufzugabe", QT_TRANSLATE_NOOP("Kurzhilfe", "So viel Prozent kommt zur Länge dazu, damit der Stoff nach dem Waschen reicht")},
    {"chkFadenlauf", QT_TRANSLATE_NOOP("Kurzhilfe", "An: die Teile liegen mit dem Fadenlauf entlang der Webkante; aus: frei gedreht, in Schritten von 30°")},
    {"btnZuschnittplan", QT_TRANSLATE_NOOP("Kurzhilfe", "Speichert die Zuschnittpläne als PDF (1:10) oder SVG (1:1)")},
    {"tabStoffbedarf", QT_TRANSLATE_NOOP("Kurzhilfe", "Je Stoff: Breite, Teile, Länge des Zuschnittplans, zu kaufende Länge und Verschnitt; zuletzt die Summe")},
    {"spnBreite*", QT_TRANSLATE_NOOP("Kurzhilfe", "Die Breite dieses Stoffs von Webkante zu Webkante, 20 bis 300 cm")},
    {"cboBreite*", QT_TRANSLATE_NOOP("Kurzhilfe", "Die Breite dieses Stoffs von Webkante zu Webkante: 42, 44, 54 oder 60 in, oder eine andere tippen")},
    {"uebersichtsflaeche", QT_TRANSLATE_NOOP("Kurzhilfe", "Mausrad: zoomen; ziehen: verschieben; Doppelklick: alles zeigen")},
    {"ansicht3dflaeche", QT_TRANSLATE_NOOP("Kurzhilfe", "Ziehen: drehen und neigen; mit der rechten Taste ziehen: verschieben; Mausrad: zoomen; Doppelklick: Startansicht")},
    {"grundrissflaeche", QT_TRANSLATE_NOOP("Kurzhilfe", "Klick: färben; ziehen: verschieben; Mausrad: zoomen; Strg+0: alles zeigen")},
    {"btnAbbrechen", QT_TRANSLATE_NOOP("Kurzhilfe", "Bricht das Auslegen ab; es ändert sich nichts")},
    {"cmdSpeichern", QT_TRANSLATE_NOOP("Kurzhilfe", "Speichert den Entwurf vorher")},
    {"cmdVerwerfen", QT_TRANSLATE_NOOP("Kurzhilfe", "Verwirft die Änderungen des Entwurfs")},
    {"cmdAbbrechen", QT_TRANSLATE_NOOP("Kurzhilfe", "Kehrt zum Entwurf zurück")},
    {"sechsZahlenBild", QT_TRANSLATE_NOOP("Kurzhilfe", "Die Rosette der Felder von der Seite und ein Segment von oben")},
    {"txtNaehanleitung", QT_TRANSLATE_NOOP("Kurzhilfe", "Die Nähanleitung dieser Rosette; sie steht auch auf dem ersten Blatt der Schablonen")},
};
// clang-format on

const char* kurzhilfeFuer(const QString& name) {
    // The first matching entry wins. An entry for spnBreite3 alone would have to stand above
    // "spnBreite*", or the general one would take its place. A widget without an object name
    // matches nothing, as no entry is empty or a bare '*'.
    for (const Kurzhilfe& k : kurzhilfen) {
        const QString muster = QString::fromLatin1(k.name);
        // "spnBreite*" loses its last character and becomes the prefix "spnBreite", which fits
        // spnBreite0 and spnBreite12 as well as spnBreite itself. Without the star the whole name
        // must be equal, so "cmdStoffNeu" doesn't fit cmdStoffNeu2.
        const bool passt =
            muster.endsWith(QLatin1Char('*')) ? name.startsWith(muster.chopped(1)) : name == muster;
        if (passt) {
            // Points to a string literal, which lives as long as the program, so the caller needs
            // no copy.
            return k.text;
        }
    }
    // Null means no entry knows the name; setze tests for it.
    return nullptr;
}

void setze(QWidget& w) {
    // A tooltip set by the window's own code wins, as with the spin box of the lightness panel. It
    // also makes a second pass over the same widgets harmless, but such a pass won't replace texts
    // set earlier, not even after a change of language.
    if (!w.toolTip().isEmpty()) {
        return;
    }
    if (const char* text = kurzhilfeFuer(w.objectName())) {
        // The context must be the same word as in the table's QT_TRANSLATE_NOOP entries. Where no
        // translation is found, translate returns the German text itself.
        w.setToolTip(QCoreApplication::translate("Kurzhilfe", text));
    }
}

} // namespace

void setzeKurzhilfen(QWidget& wurzel) {
    // findChildren leaves out the widget it is called on, so the root needs its own call.
    setze(wurzel);
    // Searches all levels, not just direct children, and so also reaches separate windows that
    // have the root as an ancestor. It finds the inner widgets Qt builds too, such as the viewport
    // of a scroll area; their names are in no entry, so they stay untouched.
    for (QWidget* w : wurzel.findChildren<QWidget*>()) {
        setze(*w);
    }
}

} // namespace rosette

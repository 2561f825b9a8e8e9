/*
 * Holds the German wording of the printed sheets as constants: whole sentences, headings and
 * fragments to be joined with numbers and names. The fragments carry their own spaces and
 * punctuation, so a joined text reads right only if these stay as they are. Numbers within the
 * sentences are plain text and follow no constant elsewhere.
 */
#pragma once

namespace rosette::bogentext {

// The 5 cm here and in pruefquadratMass are separate texts and must change together.
inline constexpr const char* druckhinweis =
    "Mit 100 % (tatsächliche Größe) drucken – das Prüfquadrat muss 5 cm messen.";
// The inch wording needs a square of its own size: 2 in are 5.08 cm, not 5 cm.
inline constexpr const char* druckhinweisZoll =
    "Mit 100 % (tatsächliche Größe) drucken – das Prüfquadrat muss 2 in messen.";
inline constexpr const char* pruefquadrat = "Prüfquadrat";
inline constexpr const char* pruefquadratMass = "5 cm × 5 cm";
inline constexpr const char* pruefquadratZoll = "2 in × 2 in";
inline constexpr const char* seite = "Seite ";
inline constexpr const char* uebersicht = "Übersicht";
inline constexpr const char* pruefquadratseite = "Prüfquadrat";
inline constexpr const char* pruefquadratFuer = "Für die Seiten ohne Platz dafür: ";
inline constexpr const char* ring = "Ring ";
inline constexpr const char* kleineTeile = "Zuschnittliste der kleinen Teile";
// The headings stand in column order, index 0 to 3; a table's cells have to follow the same order.
inline constexpr const char* kleineTeileSpalten[] = {"Teil", "Anzahl", "Nahtzugabe", "Zuschnitt"};
// Follows a count directly, without a space: "12× zuschneiden".
inline constexpr const char* zuschneiden = "× zuschneiden";
inline constexpr const char* nahtzugabe = "Nahtzugabe ";
inline constexpr const char* ohneNahtzugabe = "ohne Nahtzugabe";
inline constexpr const char* zentimeter = " cm";
// With ring, blatt and von this joins to "Ring 3, Reihe 1, Spalte 2 – Blatt 2 von 6".
inline constexpr const char* reihe = ", Reihe ";
inline constexpr const char* spalte = ", Spalte ";
inline constexpr const char* blatt = " – Blatt ";
inline constexpr const char* von = " von ";
inline constexpr const char* fortsetzung = " (Fortsetzung)";
// Without the leading space of fortsetzung, for use where no text comes before it.
inline constexpr const char* fortsetzungKlammer = "(Fortsetzung)";
// Joined with naehen around a ring number: "an Ring 3 nähen".
inline constexpr const char* anRing = "an Ring ";
inline constexpr const char* naehen = " nähen";
inline constexpr const char* teilA = " Teil a";
inline constexpr const char* teilB = " Teil b";
inline constexpr const char* grund = " Grund";
inline constexpr const char* anTeilA = "an Teil a nähen";
inline constexpr const char* anTeilB = "an Teil b nähen";
inline constexpr const char* kante = "Kante ";
inline constexpr const char* knickkante = "Knickkante 1–4";
inline constexpr const char* rechteSeite =
    "alle Teile mit der rechten Stoffseite nach oben zuschneiden";
// The factor 4 is only wording, so a changed limit for narrow parts has to be changed here too.
inline constexpr const char* zuSchmal = "Teil schmaler als 4 × Nahtzugabe – Nahtzugabe verringern?";

// The names of a page's neighbours on the strips it shares with them.
inline constexpr const char* pfeilRechts = "→ ";
inline constexpr const char* pfeilLinks = "← ";
inline constexpr const char* pfeilUnten = "↓ ";
inline constexpr const char* pfeilOben = "↑ ";

// The line kinds the legend of every sheet explains.
inline constexpr const char* legendeSchnittlinie = "Schnittlinie";
inline constexpr const char* legendeNahtlinie = "Nahtlinie";
inline constexpr const char* legendeKnickkante = "Knickkante";
inline constexpr const char* legendePassmarke = "Passmarke";
inline constexpr const char* legendeFadenlauf = "Fadenlauf";

// The texts of the report that the first sheet repeats.
inline constexpr const char* titel = "Berechnung  der  S c h a b l o n e n  einer  Rosette";
inline constexpr const char* durchmesser = "Durchmesser";
inline constexpr const char* grad = " Grad";
inline constexpr const char* neigungTang = "Neigung der tang. Stege";
inline constexpr const char* neigungRad = "Neigung der radi. Stege";
inline constexpr const char* anzahlRinge = "Anzahl der Ringe";
inline constexpr const char* hoeheMitte = "Höhe im Mittelpunkt";
inline constexpr const char* hoeheRand = "Höhe am Aussenrand";
inline constexpr const char* segmenteInRing = "Segmente in Ring NR.";
inline constexpr const char* breiteDesRinges = "Breite des Ringes NR.";
inline constexpr const char* naehte = "Lage  der  Nähte  beim  Zusammennähen der  Ringe";
inline constexpr const char* stueck = " Stück";

// The first sheet's additions: the rings printed, the map of the pages and how they go
// together, and the shortened seam table.
inline constexpr const char* gedruckteRinge = "Gedruckte Ringe: ";
inline constexpr const char* blattplan = "Blattplan";
inline constexpr const char* zusammensetzen = "Zusammensetzen";
// The step numbers are part of the texts, so a step put in between means renumbering by hand.
inline constexpr const char* zusammensetzen1 =
    "1. An jeder Schere den grau getönten Rand bis zur gepunkteten Linie abschneiden.";
inline constexpr const char* zusammensetzen2 =
    "2. Das Blatt so auf seinen Nachbarn legen, dass die Rauten mit gleichem Namen und gleicher "
    "Nummer (A1|B1 mit 1, 2, …) aufeinandertreffen, und festkleben.";
inline constexpr const char* zusammensetzen3 =
    "Durchgestrichene Felder bleiben leer und werden nicht gedruckt.";
inline constexpr const char* naehanleitung = "Nähanleitung";
inline constexpr const char* wiederholtSich = "… wiederholt sich noch ";
// With wiederholtSich before it and nr2 after it, the counts 5, 12 and 8 give "… wiederholt sich
// noch 5-mal (Nr1 + 12, Nr2 + 8"; the closing bracket is in none of the three.
inline constexpr const char* malNr1 = "-mal (Nr1 + ";
inline constexpr const char* nr2 = ", Nr2 + ";

} // namespace rosette::bogentext

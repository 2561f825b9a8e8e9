#pragma once

#include "sprache/katalog.h"

namespace rosette::bogentext {

inline constexpr const char* druckhinweis = ROSETTE_TEXT(
    "kern/bogen", "Mit 100 % (tatsächliche Größe) drucken – das Prüfquadrat muss 5 cm messen.");
inline constexpr const char* druckhinweisZoll = ROSETTE_TEXT(
    "kern/bogen", "Mit 100 % (tatsächliche Größe) drucken – das Prüfquadrat muss 2 in messen.");
inline constexpr const char* pruefquadrat = ROSETTE_TEXT("kern/bogen", "Prüfquadrat");
inline constexpr const char* pruefquadratMass = ROSETTE_TEXT("kern/bogen", "5 cm × 5 cm");
inline constexpr const char* pruefquadratZoll = ROSETTE_TEXT("kern/bogen", "2 in × 2 in");
inline constexpr const char* seite = ROSETTE_TEXT("kern/bogen", "Seite ");
inline constexpr const char* uebersicht = ROSETTE_TEXT("kern/bogen", "Übersicht");
inline constexpr const char* pruefquadratseite = ROSETTE_TEXT("kern/bogen", "Prüfquadrat");
inline constexpr const char* pruefquadratFuer =
    ROSETTE_TEXT("kern/bogen", "Für die Seiten ohne Platz dafür: ");
inline constexpr const char* ring = ROSETTE_TEXT("kern/bogen", "Ring ");
inline constexpr const char* kleineTeile =
    ROSETTE_TEXT("kern/bogen", "Zuschnittliste der kleinen Teile");
inline constexpr const char* kleineTeileSpalten[] = {
    ROSETTE_TEXT("kern/bogen", "Teil"), ROSETTE_TEXT("kern/bogen", "Anzahl"),
    ROSETTE_TEXT("kern/bogen", "Nahtzugabe"), ROSETTE_TEXT("kern/bogen", "Zuschnitt")};
inline constexpr const char* zuschneiden = ROSETTE_TEXT("kern/bogen", "× zuschneiden");
inline constexpr const char* nahtzugabe = ROSETTE_TEXT("kern/bogen", "Nahtzugabe ");
inline constexpr const char* ohneNahtzugabe = ROSETTE_TEXT("kern/bogen", "ohne Nahtzugabe");
inline constexpr const char* zentimeter = ROSETTE_TEXT("kern/bogen", " cm");
inline constexpr const char* reihe = ROSETTE_TEXT("kern/bogen", ", Reihe ");
inline constexpr const char* spalte = ROSETTE_TEXT("kern/bogen", ", Spalte ");
inline constexpr const char* blatt = ROSETTE_TEXT("kern/bogen", " – Blatt ");
inline constexpr const char* von = ROSETTE_TEXT("kern/bogen", " von ");
inline constexpr const char* fortsetzung = ROSETTE_TEXT("kern/bogen", " (Fortsetzung)");
inline constexpr const char* fortsetzungKlammer = ROSETTE_TEXT("kern/bogen", "(Fortsetzung)");
inline constexpr const char* anRing = ROSETTE_TEXT("kern/bogen", "an Ring {ring} nähen");
inline constexpr const char* teilA = ROSETTE_TEXT("kern/bogen", " Teil a");
inline constexpr const char* teilB = ROSETTE_TEXT("kern/bogen", " Teil b");
inline constexpr const char* grund = ROSETTE_TEXT("kern/bogen", " Grund");
inline constexpr const char* anTeilA = ROSETTE_TEXT("kern/bogen", "an Teil a nähen");
inline constexpr const char* anTeilB = ROSETTE_TEXT("kern/bogen", "an Teil b nähen");
inline constexpr const char* kante = ROSETTE_TEXT("kern/bogen", "Kante ");
inline constexpr const char* knickkante = ROSETTE_TEXT("kern/bogen", "Knickkante 1–4");
inline constexpr const char* rechteSeite =
    ROSETTE_TEXT("kern/bogen", "alle Teile mit der rechten Stoffseite nach oben zuschneiden");
inline constexpr const char* zuSchmal =
    ROSETTE_TEXT("kern/bogen", "Teil schmaler als 4 × Nahtzugabe – Nahtzugabe verringern?");

// The names of a page's neighbours on the strips it shares with them.
inline constexpr const char* pfeilRechts = "→ ";
inline constexpr const char* pfeilLinks = "← ";
inline constexpr const char* pfeilUnten = "↓ ";
inline constexpr const char* pfeilOben = "↑ ";

// The line kinds the legend of every sheet explains.
inline constexpr const char* legendeSchnittlinie = ROSETTE_TEXT("kern/bogen", "Schnittlinie");
inline constexpr const char* legendeNahtlinie = ROSETTE_TEXT("kern/bogen", "Nahtlinie");
inline constexpr const char* legendeKnickkante = ROSETTE_TEXT("kern/bogen", "Knickkante");
inline constexpr const char* legendePassmarke = ROSETTE_TEXT("kern/bogen", "Passmarke");
inline constexpr const char* legendeFadenlauf = ROSETTE_TEXT("kern/bogen", "Fadenlauf");

// The texts of the report that the first sheet repeats.
inline constexpr const char* titel =
    ROSETTE_TEXT("kern/bogen", "Berechnung  der  S c h a b l o n e n  einer  Rosette");
inline constexpr const char* durchmesser = ROSETTE_TEXT("kern/bogen", "Durchmesser");
inline constexpr const char* grad = ROSETTE_TEXT("kern/bogen", " Grad");
inline constexpr const char* neigungTang = ROSETTE_TEXT("kern/bogen", "Neigung der tang. Stege");
inline constexpr const char* neigungRad = ROSETTE_TEXT("kern/bogen", "Neigung der radi. Stege");
inline constexpr const char* anzahlRinge = ROSETTE_TEXT("kern/bogen", "Anzahl der Ringe");
inline constexpr const char* hoeheMitte = ROSETTE_TEXT("kern/bogen", "Höhe im Mittelpunkt");
inline constexpr const char* hoeheRand = ROSETTE_TEXT("kern/bogen", "Höhe am Aussenrand");
inline constexpr const char* segmenteInRing = ROSETTE_TEXT("kern/bogen", "Segmente in Ring NR.");
inline constexpr const char* breiteDesRinges = ROSETTE_TEXT("kern/bogen", "Breite des Ringes NR.");
inline constexpr const char* naehte =
    ROSETTE_TEXT("kern/bogen", "Lage  der  Nähte  beim  Zusammennähen der  Ringe");
inline constexpr const char* stueck = ROSETTE_TEXT("kern/bogen", " Stück");

// The first sheet's additions: the rings printed, the map of the pages and how they go
// together, and the shortened seam table.
inline constexpr const char* gedruckteRinge = ROSETTE_TEXT("kern/bogen", "Gedruckte Ringe: ");
inline constexpr const char* blattplan = ROSETTE_TEXT("kern/bogen", "Blattplan");
inline constexpr const char* zusammensetzen = ROSETTE_TEXT("kern/bogen", "Zusammensetzen");
inline constexpr const char* zusammensetzen1 = ROSETTE_TEXT(
    "kern/bogen",
    "1. An jeder Schere den grau getönten Rand bis zur gepunkteten Linie abschneiden.");
inline constexpr const char* zusammensetzen2 = ROSETTE_TEXT(
    "kern/bogen",
    "2. Das Blatt so auf seinen Nachbarn legen, dass die Rauten mit gleichem Namen und gleicher "
    "Nummer (A1|B1 mit 1, 2, …) aufeinandertreffen, und festkleben.");
inline constexpr const char* zusammensetzen3 =
    ROSETTE_TEXT("kern/bogen", "Durchgestrichene Felder bleiben leer und werden nicht gedruckt.");
inline constexpr const char* naehanleitung = ROSETTE_TEXT("kern/bogen", "Nähanleitung");
inline constexpr const char* wiederholtSich =
    ROSETTE_TEXT("kern/bogen", "… wiederholt sich noch {mal}-mal (Nr1 + {nr1}, Nr2 + {nr2})");

} // namespace rosette::bogentext

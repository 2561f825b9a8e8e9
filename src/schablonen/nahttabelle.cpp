#include "nahttabelle.h"

#include "formatiere_zahl.h"

namespace rosette {

namespace {

Tabellenzeile ersteZeile(const Nahtzeile& z, const Laengenschrift& laenge) {
    return {{10, formatiereZahl(z.anzahlInnen, "00")},  {14, formatiereZahl(z.anzahlAussen, "00")},
            {18, formatiereZahl(z.segmentInnen, "#0")}, {22, formatiereZahl(z.segmentAussen, "#0")},
            {28, laenge(z.breiteOben, "####0.0")},      {36, laenge(z.nahtOben, "###0.0")},
            {45, laenge(z.breiteUnten, "####0.0")},     {53, laenge(z.nahtUnten, "###0.#")}};
}

Tabellenzeile folgezeile(const Nahtzeile& z, const Laengenschrift& laenge) {
    return {{18, formatiereZahl(z.segmentInnen, "#0")},
            {22, formatiereZahl(z.segmentAussen, "#0")},
            {36, laenge(z.nahtOben, "###0.0")},
            {53, laenge(z.nahtUnten, "###0.0")}};
}

} // namespace

// The heading lines "S e g m e n t e   Breite  Naht     Breite  Naht " (with its last blank)
// and "Anzahl  Nr1 Nr2   oben    oben     unten   unten", each word at the column it starts in.
std::vector<Tabellenzeile> nahttabellenkopf() {
    return {{{10, "S e g m e n t e"}, {28, "Breite"}, {36, "Naht"}, {45, "Breite"}, {53, "Naht "}},
            {{10, "Anzahl"},
             {18, "Nr1"},
             {22, "Nr2"},
             {28, "oben"},
             {36, "oben"},
             {45, "unten"},
             {53, "unten"}}};
}

std::vector<Tabellenzeile> nahttabellenzeilen(const std::vector<Nahtzeile>& zeilen,
                                              const Laengenschrift& laenge) {
    const Laengenschrift schrift = laenge ? laenge : [](double cm, std::string_view maske) {
        return formatiereZahl(cm, maske);
    };
    std::vector<Tabellenzeile> tabelle;
    for (const Nahtzeile& z : zeilen) {
        if (z.segmentAussen == 1) {
            tabelle.emplace_back();
            tabelle.push_back(ersteZeile(z, schrift));
        } else {
            tabelle.push_back(folgezeile(z, schrift));
        }
    }
    return tabelle;
}

} // namespace rosette

// rosette-zeichnung: records the plan view or the template drawing for six inputs and writes it
// as SVG, so a developer can look at a drawing without the window.

#include "model/eingabepruefung.h"
#include "model/ringteilung.h"
#include "output/aufzeichnung.h"
#include "output/aufzeichnung_svg.h"
#include "planview/grundriss.h"
#include "templates/schablone.h"
#include "templates/schablonen_zeichnung.h"

#include <fstream>
#include <iostream>
#include <string>
#include <variant>

namespace {

using namespace rosette;

// A typical height of one text line of the window's font.
constexpr float zeilenhoehe = 16;

int gebrauch() {
    std::cerr << "Aufruf: rosette-zeichnung grundriss|schablonen D N hM hA at ar ausgabe.svg\n";
    return 2;
}

void zeichne(const std::string& art, const Eingabedaten& daten, Aufzeichnung& aufzeichnung) {
    aufzeichnung.setzeLinienbreite(1);
    if (art == "grundriss") {
        zeichneGrundriss(aufzeichnung, daten);
    } else {
        zeichneSchablonen(aufzeichnung, berechneSchablonen(daten, ringteilung(daten)));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        return gebrauch();
    }
    const std::string art = argv[1];
    if (art != "grundriss" && art != "schablonen") {
        return gebrauch();
    }
    const Pruefergebnis ergebnis =
        eingabepruefung({argv[2], argv[3], argv[4], argv[5], argv[6], argv[7]});
    if (const auto* fehler = std::get_if<Eingabefehler>(&ergebnis)) {
        std::cerr << fehler->meldung << '\n';
        return 1;
    }
    Aufzeichnung aufzeichnung(zeilenhoehe);
    zeichne(art, std::get<Eingabedaten>(ergebnis), aufzeichnung);
    std::ofstream datei(argv[8], std::ios::binary);
    datei << aufzeichnungAlsSvg(aufzeichnung);
    datei.close();
    if (!datei) {
        std::cerr << "Kann " << argv[8] << " nicht schreiben\n";
        return 1;
    }
    return 0;
}

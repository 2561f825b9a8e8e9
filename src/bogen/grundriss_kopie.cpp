#include "grundriss_kopie.h"

#include "grundriss/grundriss_masse.h"

#include <algorithm>

namespace rosette {

namespace {

constexpr double breiteGrundriss = 0.01;

// The square the plan view fills in the window. Where the centre stands higher than the rim,
// inner rings lean out past the outermost circle and the window cuts them off; the copy grows
// its square to hold them, so that nothing runs off the sheet.
Rechteck bildquadrat(const Zeichnung& grundriss) {
    double links = grundrissMitte.x - grundrissGroesse / 2;
    double oben = grundrissMitte.y - grundrissGroesse / 2;
    double rechts = links + grundrissGroesse;
    double unten = oben + grundrissGroesse;
    if (const auto u = umfang(grundriss, [](const Text&) { return Textmass{}; })) {
        links = std::min(links, u->links);
        oben = std::min(oben, u->oben);
        rechts = std::max(rechts, u->rechts());
        unten = std::max(unten, u->unten());
    }
    const double seite = std::max(rechts - links, unten - oben);
    return {(links + rechts - seite) / 2, (oben + unten - seite) / 2, seite, seite};
}

struct Abbildung {
    Blattpunkt ecke;
    Rechteck bild;
    double massstab;
    Blattpunkt operator()(Zeichenpunkt p) const {
        return {ecke.x + (p.x - bild.links) * massstab, ecke.y + (p.y - bild.oben) * massstab};
    }
};

bool setztFort(const Gruppe& g, const Linienzug& l) {
    if (g.elemente.empty() || l.geschlossen || l.fuellung || l.punkte.empty()) {
        return false;
    }
    const auto* vorher = std::get_if<Linienzug>(&g.elemente.back());
    return vorher != nullptr && !vorher->geschlossen && !vorher->fuellung &&
           vorher->punkte.back() == l.punkte.front();
}

// Lines that go on where the one before ended are joined into one polyline, which keeps a
// copy of several thousand lines small.
void haengeAn(Gruppe& g, Linienzug l) {
    if (setztFort(g, l)) {
        auto& punkte = std::get<Linienzug>(g.elemente.back()).punkte;
        punkte.insert(punkte.end(), l.punkte.begin() + 1, l.punkte.end());
        return;
    }
    g.elemente.emplace_back(std::move(l));
}

// A text of the window, set in its font, becomes one of the sheet's face, shrunk alike.
Text alsBlatttext(const Text& text, const Abbildung& abbildung) {
    Text t = text;
    t.ort = abbildung(text.ort);
    t.groesse = text.groesse * abbildung.massstab;
    t.rolle = istFett(text.rolle) ? Schriftrolle::ueberschrift : Schriftrolle::beschriftung;
    return t;
}

} // namespace

Zeichnung grundrissKopie(const Zeichnung& grundriss, Blattpunkt ecke, double seite) {
    const Rechteck bild = bildquadrat(grundriss);
    const Abbildung abbildung{ecke, bild, seite / bild.breite};
    Zeichnung kopie = blattzeichnung();
    Gruppe& ziel = ebene(kopie, Blattebene::grundriss);
    fuerJedenLinienzug(grundriss, [&](const Linienzug& linie) {
        Linienzug l = linie;
        for (Zeichenpunkt& p : l.punkte) {
            p = abbildung(p);
        }
        if (l.strich) {
            l.strich = Strich{breiteGrundriss, l.strich->art, l.strich->farbe, Linienende::flach};
        }
        haengeAn(ziel, std::move(l));
    });
    fuerJedenText(grundriss, [&](const Text& text) {
        ziel.elemente.emplace_back(alsBlatttext(text, abbildung));
    });
    return kopie;
}

} // namespace rosette

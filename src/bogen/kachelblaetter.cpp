#include "kachelblaetter.h"

#include "blatt/bogentexte.h"
#include "freiraum.h"
#include "kachelung.h"
#include "legende.h"
#include "polygone.h"
#include "pruefquadrat.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>

namespace rosette {

namespace {

// The grid the blank paper is looked for in, and how far the test square keeps from lines.
constexpr double freiraumzelle = 0.2;
constexpr double freiraumrand = 0.15;
constexpr double markenzelle = 1.0; // the grid the marks look for room in, about a mark's size
// The line above the square on its own page, and how far below the field's top the square
// stands.
constexpr double hinweisgroesse = 0.35;
constexpr double hinweisabstand = 1.0;

Rechteck alsRechteck(const Kasten& k) {
    return {k.links, k.oben, k.breite(), k.hoehe()};
}

bool trifft(const Rechteck& a, const Rechteck& b) {
    return a.links <= b.rechts() && b.links <= a.rechts() && a.oben <= b.unten() &&
           b.oben <= a.unten();
}

Rechteck rahmen(const Linienzug& l) {
    return umgebendesRechteck({l.punkte});
}

// How deep p lies inside the rectangle; negative outside it.
double tiefe(Blattpunkt p, const Rechteck& r) {
    return std::min({p.x - r.links, r.rechts() - p.x, p.y - r.oben, r.unten() - p.y});
}

bool liegtGanzIn(const Rechteck& kasten, const Rechteck& r) {
    return kasten.links >= r.links && kasten.rechts() <= r.rechts() && kasten.oben >= r.oben &&
           kasten.unten() <= r.unten();
}

// The pages each text of the canvas is printed on: where it lies deepest, so that one close
// to the edge of two pages is printed once and whole; one that could not keep out of a strip
// where pages overlap on every page it lies wholly on, as the strip's lines are, so that it
// is whole wherever the pages are cut.
std::vector<std::vector<std::size_t>> seitenDerTexte(const Zeichnung& leinwand,
                                                     const std::vector<Rechteck>& ausschnitte,
                                                     const std::vector<Rechteck>& streifen) {
    std::vector<std::vector<std::size_t>> seiten;
    fuerJedenText(leinwand, [&](const Text& t) {
        const Rechteck kasten = geschaetzterTextkasten(t);
        std::vector<std::size_t> hier;
        if (std::any_of(streifen.begin(), streifen.end(),
                        [&](const Rechteck& s) { return trifft(kasten, s); })) {
            for (std::size_t k = 0; k < ausschnitte.size(); ++k) {
                if (liegtGanzIn(kasten, ausschnitte[k])) {
                    hier.push_back(k);
                }
            }
        }
        if (hier.empty()) {
            std::size_t beste = 0;
            for (std::size_t k = 1; k < ausschnitte.size(); ++k) {
                if (tiefe(t.ort, ausschnitte[k]) > tiefe(t.ort, ausschnitte[beste])) {
                    beste = k;
                }
            }
            hier.push_back(beste);
        }
        seiten.push_back(std::move(hier));
    });
    return seiten;
}

// What of the canvas page k shows, in canvas coordinates.
Zeichnung ausschnitt(const Zeichnung& leinwand,
                     const std::vector<std::vector<std::size_t>>& textseiten,
                     const Rechteck& fenster, std::size_t k) {
    return umgeformt(
        leinwand,
        [&](const Linienzug& linie) {
            if (!trifft(rahmen(linie), fenster)) {
                return std::vector<Linienzug>{};
            }
            return beschneide(linie, fenster);
        },
        [&](const Text&, std::size_t nummer) {
            const std::vector<std::size_t>& s = textseiten[nummer];
            return std::find(s.begin(), s.end(), k) != s.end();
        });
}

// The room the canvas leaves for the marks: its lines and its texts, in canvas coordinates.
Textplaetze leinwandplaetze(const Zeichnung& leinwand) {
    const Rechteck u = umfang(leinwand, geschaetztesTextmass).value_or(Rechteck{});
    Textplaetze plaetze(leinwand, vergroessert(u, ueberlappung), markenzelle);
    fuerJedenText(leinwand, [&](const Text& t) { plaetze.belege(geschaetzterTextkasten(t)); });
    return plaetze;
}

// The marks of every strip the page shares, first, so that the canvas is drawn over them.
Zeichnung randmarken(const std::vector<Ueberlappung>& alle, int reihe, int spalte,
                     const Textplaetze& leinwand) {
    Zeichnung z = blattzeichnung();
    for (const Ueberlappung& u : alle) {
        if (u.vornReihe == reihe && u.vornSpalte == spalte) {
            fuegeHinzu(z, kantenmarken(u, false, &leinwand));
        } else if (u.hintenReihe == reihe && u.hintenSpalte == spalte) {
            fuegeHinzu(z, kantenmarken(u, true, &leinwand));
        }
    }
    return z;
}

// Everything on the page that the test square must not cover, in sheet coordinates.
Freiraum freiraum(const Blatt& b, const std::vector<Rechteck>& streifen,
                  const std::vector<Polygon>& schnittflaechen) {
    const Rechteck& feld = b.kachel->feld;
    Freiraum f(feld, freiraumzelle);
    fuerJedenLinienzug(b.zeichnung, [&](const Linienzug& l) {
        if (l.strich) {
            f.sperreLinie(l, freiraumrand);
        }
    });
    fuerJedenText(b.zeichnung,
                  [&](const Text& t) { f.sperre(geschaetzterTextkasten(t), freiraumrand); });
    for (const Rechteck& s : streifen) {
        f.sperre(s);
    }
    for (const Polygon& p : schnittflaechen) {
        f.meide(p);
    }
    return f;
}

Blattpunkt aufsBlatt(Blattpunkt p, const Kachel& k) {
    return {p.x + k.feld.links - k.ausschnitt.links, p.y + k.feld.oben - k.ausschnitt.oben};
}

Rechteck rechteckAufsBlatt(const Rechteck& r, const Kachel& k) {
    const Blattpunkt o = aufsBlatt(Blattpunkt{r.links, r.oben}, k);
    return {o.x, o.y, r.breite, r.hoehe};
}

// The test square with the legend where the field is blank, as near its lower left corner as
// it can; else none on the page, never over a line, and the box where it would cover least,
// from the page's top-left corner on the canvas and grown by the gap to keep, is handed back
// as room to keep free.
std::optional<Seitenfreiraum> setzePruefblock(Blatt& b, const Freiraum& frei, Masseinheit einheit) {
    const Kachel& k = *b.kachel;
    const double a = pruefblockHoehe(einheit);
    const Blattpunkt wunsch{k.feld.links, k.feld.unten() - a};
    if (const auto ort = frei.suche(pruefblockBreite(einheit), a, wunsch)) {
        fuegeHinzu(b.zeichnung, pruefblock(*ort, einheit));
        return std::nullopt;
    }
    const Blattpunkt ort = frei.wenigstBelegt(pruefblockBreite(einheit), a).value_or(wunsch);
    const double x = ort.x - k.feld.links - freiraumrand;
    const double y = ort.y - k.feld.oben - freiraumrand;
    const double w = pruefblockBreite(einheit) + 2 * freiraumrand;
    return Seitenfreiraum{k.reihe, k.spalte, {x, y, x + w, y + a + 2 * freiraumrand}};
}

// The square of the pages named, and below it the line that names them.
Zeichnung fremderPruefblock(Blattpunkt ecke, const std::string& zeile, Masseinheit einheit) {
    Zeichnung z = pruefblock(ecke, einheit);
    zeichne(z, Blattebene::pruefquadrat,
            blatttext({ecke.x, ecke.y + pruefblockHoehe(einheit) + hinweisabstand}, zeile,
                      hinweisgroesse));
    return z;
}

// Everything on the sheet's field, all of it to keep clear of.
Freiraum freiraumDes(const Blatt& b, const Rechteck& feld) {
    Freiraum f(feld, freiraumzelle);
    fuerJedenLinienzug(b.zeichnung, [&](const Linienzug& l) {
        if (l.strich || l.fuellung) {
            f.sperreLinie(l, freiraumrand);
        }
    });
    fuerJedenText(b.zeichnung,
                  [&](const Text& t) { f.sperre(geschaetzterTextkasten(t), freiraumrand); });
    return f;
}

// "Für die Seiten ohne Platz dafür: A2, B3".
std::string fremdeZeile(const std::vector<std::string>& seiten) {
    std::string zeile = bogentext::pruefquadratFuer;
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        zeile += (i == 0 ? "" : ", ") + seiten[i];
    }
    return zeile;
}

double fremdeBreite(const std::string& zeile, Masseinheit einheit) {
    const Text probe = blatttext({0, 0}, zeile, hinweisgroesse);
    return std::max(pruefblockBreite(einheit), geschaetzterTextkasten(probe).breite);
}

double fremdeHoehe(Masseinheit einheit) {
    return pruefblockHoehe(einheit) + hinweisabstand + 2 * hinweisgroesse;
}

// The squares of the pages without room for theirs on the blank paper of another page of the
// canvas, as near its lower left corner as it goes, if one has room.
void setzeAufEineKachel(Kachelbogen& bogen, const std::vector<Freiraum>& freiraeume,
                        const Rechteck& feld, Masseinheit einheit) {
    if (bogen.ohnePruefquadrat.empty()) {
        return;
    }
    const std::string zeile = fremdeZeile(bogen.ohnePruefquadrat);
    const double breite = fremdeBreite(zeile, einheit);
    const double hoehe = fremdeHoehe(einheit);
    for (std::size_t k = 0; k < bogen.blaetter.size(); ++k) {
        const Blattpunkt wunsch{feld.links, feld.unten() - hoehe};
        if (const auto ort = freiraeume[k].suche(breite, hoehe, wunsch)) {
            fuegeHinzu(bogen.blaetter[k].zeichnung, fremderPruefblock(*ort, zeile, einheit));
            bogen.ohnePruefquadrat.clear();
            return;
        }
    }
}

} // namespace

Kachelbogen kachelblaetter(const Leinwandplan& plan, const Seite& seite,
                           const Seitenaufteilung& aufteilung, Masseinheit einheit) {
    const Zeichnung leinwand = leinwandzeichnung(plan);
    const std::vector<Ueberlappung> alle = ueberlappungen(plan);
    const Textplaetze plaetze = leinwandplaetze(leinwand);
    std::vector<Rechteck> streifen;
    for (const Ueberlappung& u : alle) {
        streifen.push_back(u.streifen);
    }
    std::vector<Polygon> schnittflaechen;
    for (const std::vector<Polygon>& f : belegteFlaechenAufDerLeinwand(plan)) {
        schnittflaechen.push_back(f.front());
    }
    std::vector<Kachel> kacheln;
    std::vector<Rechteck> ausschnitte;
    for (int r = 0; r < plan.reihen; ++r) {
        for (int s = 0; s < plan.spalten; ++s) {
            if (plan.istBelegt(r, s)) {
                ausschnitte.push_back(alsRechteck(kachelfeld(plan.kachel, r, s)));
                kacheln.push_back({r, s, kachelname(r, s), aufteilung.feld, ausschnitte.back()});
            }
        }
    }
    const std::vector<std::vector<std::size_t>> textseiten =
        seitenDerTexte(leinwand, ausschnitte, streifen);
    Kachelbogen bogen;
    std::vector<Freiraum> freiraeume;
    for (std::size_t k = 0; k < kacheln.size(); ++k) {
        const Kachel& kachel = kacheln[k];
        Blatt b{seite, randmarken(alle, kachel.reihe, kachel.spalte, plaetze), kachel};
        fuegeHinzu(b.zeichnung, ausschnitt(leinwand, textseiten, kachel.ausschnitt, k));
        const Blattpunkt um = aufsBlatt(Blattpunkt{0, 0}, kachel);
        verschiebe(b.zeichnung, um.x, um.y);
        std::vector<Rechteck> hier;
        for (const Rechteck& s : streifen) {
            if (trifft(s, kachel.ausschnitt)) {
                hier.push_back(rechteckAufsBlatt(s, kachel));
            }
        }
        std::vector<Polygon> flaechen = schnittflaechen;
        for (Polygon& p : flaechen) {
            for (Blattpunkt& q : p) {
                q = aufsBlatt(q, kachel);
            }
        }
        if (const auto frei = setzePruefblock(b, freiraum(b, hier, flaechen), einheit)) {
            bogen.ohnePruefplatz.push_back(*frei);
            bogen.ohnePruefquadrat.push_back(kachel.name);
        }
        freiraeume.push_back(freiraum(b, hier, flaechen));
        bogen.blaetter.push_back(std::move(b));
    }
    setzeAufEineKachel(bogen, freiraeume, aufteilung.feld, einheit);
    return bogen;
}

std::optional<std::size_t> setzeFremdePruefquadrate(std::vector<Blatt>& blaetter,
                                                    const Seite& seite,
                                                    const Seitenaufteilung& aufteilung,
                                                    const std::vector<std::string>& seiten,
                                                    Masseinheit einheit) {
    if (seiten.empty()) {
        return std::nullopt;
    }
    const std::string zeile = fremdeZeile(seiten);
    const double breite = fremdeBreite(zeile, einheit);
    const double hoehe = fremdeHoehe(einheit);
    const Rechteck& feld = aufteilung.feld;
    for (Blatt& b : blaetter) {
        const Blattpunkt wunsch{feld.links, feld.unten() - hoehe};
        if (const auto ort = freiraumDes(b, feld).suche(breite, hoehe, wunsch)) {
            fuegeHinzu(b.zeichnung, fremderPruefblock(*ort, zeile, einheit));
            return std::nullopt;
        }
    }
    // A page more rather than a test square over a cutting line.
    Blatt b{seite, blattzeichnung(), std::nullopt};
    fuegeHinzu(b.zeichnung, fremderPruefblock({feld.links, feld.oben}, zeile, einheit));
    blaetter.push_back(std::move(b));
    return blaetter.size() - 1;
}

} // namespace rosette

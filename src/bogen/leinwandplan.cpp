#include "leinwandplan.h"

#include "anordnung/drehungen.h"
#include "freiraum.h"
#include "kachelung.h"
#include "pruefplatz.h"
#include "schnittteil/beschriftung.h"
#include "schnittteil/freiflaeche.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace rosette {

namespace {

// The turns at which the room a template takes is measured; a template that needs room beside
// its cutting line takes only these.
constexpr double messschritt = 15;
// The turns every template may take.
constexpr double drehschritt = 5;
// Offsets of the finished layout against the page grid tried across and down, each way.
constexpr int versaetzeJeRichtung = 6;
// A text of the template may reach this far beyond the room kept for it: the rounding of
// Clipper's grid and of turning there and back.
constexpr double raumtoleranz = 1e-4;
// The ways from a text beside a template to the template are this wide each side; the parts
// of a room are joined with this much overlap.
constexpr double brueckenbreite = 0.05;
constexpr double vereinigungsrand = 0.01;
// A template moves by at most this many steps of this many centimetres to take its texts out
// of the strips where pages overlap.
constexpr int rueckschritte = 6;
constexpr double rueckschritt = 0.2;
// The layout keeps its gaps and edge to the last unit of its grid; a moved template is held to
// them this loosely, so that it may stay where it was.
constexpr double rueckspiel = 1e-3;
// A room is taken as its convex hull where that is at most this much larger.
constexpr double huellzuschlag = 1.1;
// The grid labels set apart look for room in, and the rows of pages below the canvas they may
// take.
constexpr double etikettzelle = 0.25;
constexpr int reserveReihen = 1;

Polygon rechteck(const Rechteck& r) {
    return {{r.links, r.oben}, {r.rechts(), r.oben}, {r.rechts(), r.unten()}, {r.links, r.unten()}};
}

Rechteck verschoben(Rechteck r, Blattpunkt um) {
    r.links += um.x;
    r.oben += um.y;
    return r;
}

Rechteck gerahmt(const Rechteck& kasten) {
    return {kasten.links - etikettrahmen, kasten.oben - etikettrahmen,
            kasten.breite + 2 * etikettrahmen, kasten.hoehe + 2 * etikettrahmen};
}

// The edge of the closed polygon nearest to p, and its point nearest to p.
std::pair<std::size_t, Blattpunkt> naechsterPunkt(const Polygon& polygon, Blattpunkt p) {
    std::pair<std::size_t, Blattpunkt> beste{0, polygon.front()};
    double naechste = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Blattpunkt a = polygon[i];
        const Blattpunkt b = polygon[(i + 1) % polygon.size()];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        const double t =
            l2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
        const Blattpunkt q{a.x + t * dx, a.y + t * dy};
        const double d = std::hypot(p.x - q.x, p.y - q.y);
        if (d < naechste) {
            naechste = d;
            beste = {i, q};
        }
    }
    return beste;
}

// The boxes beside the template that lie nearest to the same edge of its cutting line with the
// whole edge, as one convex area per edge, so that nothing is laid between them: a row of
// letters along an edge becomes one band, and the room has few corners.
std::vector<Polygon> bruecken(const std::vector<Polygon>& kaesten, const Polygon& schnitt) {
    std::vector<Polygon> jeKante(schnitt.size());
    for (const Polygon& kasten : kaesten) {
        Blattpunkt mitte{0, 0};
        for (const Blattpunkt& p : kasten) {
            mitte = {mitte.x + p.x / static_cast<double>(kasten.size()),
                     mitte.y + p.y / static_cast<double>(kasten.size())};
        }
        const std::size_t kante = naechsterPunkt(schnitt, mitte).first;
        Polygon& punkte = jeKante[kante];
        if (punkte.empty()) {
            punkte = {schnitt[kante], schnitt[(kante + 1) % schnitt.size()]};
        }
        punkte.insert(punkte.end(), kasten.begin(), kasten.end());
    }
    std::vector<Polygon> flaechen;
    for (Polygon& punkte : jeKante) {
        if (!punkte.empty()) {
            flaechen.push_back(konvexeHuelle(std::move(punkte)));
        }
    }
    return flaechen;
}

// The lines that tie a text to its place, each as a thin area.
std::vector<Polygon> fuehrungen(const Zuschnitt& z) {
    std::vector<Polygon> flaechen;
    fuerJedenLinienzug(z.zeichnung, [&](const Linienzug& l) {
        if (l.strich && l.strich->farbe == farbeFuehrungslinie && l.punkte.size() == 2) {
            Polygon punkte;
            for (const Blattpunkt& p : l.punkte) {
                punkte.push_back({p.x - brueckenbreite, p.y - brueckenbreite});
                punkte.push_back({p.x + brueckenbreite, p.y + brueckenbreite});
                punkte.push_back({p.x - brueckenbreite, p.y + brueckenbreite});
                punkte.push_back({p.x + brueckenbreite, p.y - brueckenbreite});
            }
            flaechen.push_back(konvexeHuelle(punkte));
        }
    });
    return flaechen;
}

// The room a template takes in its own frame: its cutting line, or where texts stand beside
// it, the cutting line, the texts and the ways between them as one area; its convex hull where
// that is hardly larger, as a convex room is laid out far faster.
Umriss raumDes(const Zuschnitt& z) {
    const Polygon& schnitt = z.schnitt.front();
    if (z.aussen.empty()) {
        return schnitt;
    }
    std::vector<Polygon> teile{schnitt};
    Polygon punkte = schnitt;
    for (Polygon& b : bruecken(z.aussen, schnitt)) {
        punkte.insert(punkte.end(), b.begin(), b.end());
        teile.push_back(std::move(b));
    }
    for (Polygon& f : fuehrungen(z)) {
        punkte.insert(punkte.end(), f.begin(), f.end());
        teile.push_back(std::move(f));
    }
    const Umriss huelle = konvexeHuelle(punkte);
    const std::vector<Polygon> eins = geschlossen(teile, vereinigungsrand);
    if (eins.size() != 1) {
        return huelle;
    }
    const Umriss raum = eins.front();
    return flaeche(huelle) <= huellzuschlag * flaeche(raum) ? huelle : raum;
}

Zuschnitt gesetzt(const Rosette& r, const Schablonenstueck& stueck, const Zuschnittoptionen& o,
                  double drehung, const Rechteck& feld, std::vector<Rechteck> sperren = {}) {
    return zuschnittDes(r, stueck, o, {drehung, feld, std::move(sperren), true});
}

// The template as it lies in that turn with nothing to keep clear of, cut once for every
// layout that asks for it.
const Zuschnitt& gesetzt(const Rosette& r, const Vorlage& v, const Zuschnittoptionen& o,
                         double drehung, const Rechteck& feld) {
    auto [it, neu] = v.gesetzt->try_emplace(drehung);
    if (neu) {
        it->second = gesetzt(r, v.stueck, o, drehung, feld);
    }
    return it->second;
}

Vorlage vorlage(const Rosette& r, const Schablonenstueck& stueck, const Zuschnittoptionen& o,
                const Rechteck& feld) {
    Vorlage v{stueck, {stueckname(stueck.ring, stueck.art), {}, 1}, {}, {}};
    v.gesetzt = std::make_shared<std::map<double, Zuschnitt>>();
    bool daneben = false;
    for (const double d : drehungenInSchritten(messschritt)) {
        const Zuschnitt& z = gesetzt(r, v, o, d, feld);
        if (d == 0) {
            v.teil.umriss = z.schnitt.front();
        }
        daneben = daneben || !z.aussen.empty();
        v.gemessen.push_back({d, raumDes(z)});
    }
    if (daneben) {
        v.teil.lagen = v.gemessen;
    }
    return v;
}

Leinwandauftrag auftrag(const std::vector<Vorlage>& vorlagen, const Rechteck& feld,
                        const Leinwandfeld& freiraum) {
    Leinwandauftrag a;
    a.freiraeume = freiraum.frei;
    for (const Vorlage& v : vorlagen) {
        a.teile.push_back(v.teil);
    }
    a.kachel = {feld.breite, feld.hoehe, ueberlappung};
    a.abstand = abstandAufDerLeinwand;
    a.rand = randDerLeinwand;
    a.drehungen = drehungenInSchritten(drehschritt);
    return a;
}

// A template laid in a turn not measured may need room beside its cutting line after all:
// from then on it takes only the measured turns. True if one did.
bool beschraenkeAufGemessene(std::vector<Vorlage>& vorlagen, const Kachelplan& plan,
                             const Rosette& r, const Zuschnittoptionen& o, const Rechteck& feld) {
    bool beschraenkt = false;
    for (const Platzierung& p : plan.anordnung.platzierungen) {
        Vorlage& v = vorlagen[p.teil];
        if (v.teil.lagen.empty() && !gesetzt(r, v, o, p.drehung, feld).aussen.empty()) {
            v.teil.lagen = v.gemessen;
            beschraenkt = true;
        }
    }
    return beschraenkt;
}

// The boxes of the template's texts as it lies, in canvas coordinates but for its move.
std::vector<Rechteck> textkaesten(const Zuschnitt& z, double drehung) {
    std::vector<Rechteck> kaesten;
    fuerJedenText(z.zeichnung, [&](const Text& t) {
        Text aufrecht = t;
        aufrecht.ort = gedreht(t.ort, drehung);
        kaesten.push_back(geschaetzterTextkasten(aufrecht));
    });
    return kaesten;
}

Leinwandplan rasterplan(const Kachelplan& k, const std::vector<bool>& belegt, int reihen) {
    Leinwandplan p;
    p.kachel = k.kachel;
    p.spalten = k.spalten;
    p.reihen = reihen;
    p.belegt = belegt;
    return p;
}

// The layout's pieces as the rooms and texts they keep, ready to be moved.
struct Gelegtes {
    std::vector<Umriss> raeume;
    std::vector<Rechteck> texte;
};

// What the layout looks like for a move of the whole against the page grid.
struct Verschobenes {
    std::vector<bool> belegt;
    int reihen = 0;
    int seiten = 0;
    int ohnePruefplatz = 0;
    int texteImStreifen = 0;
};

Verschobenes versetzt(const Kachelplan& k, const Gelegtes& g, Blattpunkt um,
                      const Pruefplaetze& pruefplaetze) {
    std::vector<Umriss> raeume = g.raeume;
    for (Umriss& u : raeume) {
        for (Ebenenpunkt& p : u) {
            p = {p.x + um.x, p.y + um.y};
        }
    }
    Verschobenes v;
    v.belegt = belegteKacheln(raeume, k.kachel, k.spalten, v.reihen);
    v.seiten = static_cast<int>(std::count(v.belegt.begin(), v.belegt.end(), true));
    v.ohnePruefplatz = pruefplaetze.seitenOhnePlatz(v.belegt, k.spalten, um);
    const std::vector<Rechteck> streifen = ueberlappungsstreifen(rasterplan(k, v.belegt, v.reihen));
    for (const Rechteck& t : g.texte) {
        const Rechteck b = verschoben(t, um);
        v.texteImStreifen += std::any_of(streifen.begin(), streifen.end(),
                                         [&](const Rechteck& s) { return zuNah(b, s, 0); });
    }
    return v;
}

Kasten umfangDer(const std::vector<Umriss>& raeume) {
    constexpr double u = std::numeric_limits<double>::infinity();
    Kasten k{u, u, -u, -u};
    for (const Umriss& r : raeume) {
        const Kasten q = umgebenderKasten(r);
        k = {std::min(k.links, q.links), std::min(k.oben, q.oben), std::max(k.rechts, q.rechts),
             std::max(k.unten, q.unten)};
    }
    return k;
}

// The move of the whole layout, within the canvas's edge and by less than a page, that prints
// no more pages, leaves the fewest pages without blank paper for the test square and puts the
// fewest texts into a strip where pages overlap, where texts that must stay by their corner or
// notch could not step aside:
//
//   |  page 1   |##|  page 2  |     ## the overlap; a corner number in it moves with the
//   |     3 ->  |##|          |        layout out of it
Blattpunkt besteVerschiebung(const Kachelplan& k, const Gelegtes& g,
                             const Pruefplaetze& pruefplaetze, Verschobenes& beste) {
    const Kasten u = umfangDer(g.raeume);
    const double breite = k.spalten * k.kachel.schrittX() + k.kachel.ueberlappung;
    const double links = randDerLeinwand - u.links;
    const double rechts = std::max(links, breite - randDerLeinwand - u.rechts);
    const double oben = randDerLeinwand - u.oben;
    Blattpunkt wahl{0, 0};
    beste = versetzt(k, g, wahl, pruefplaetze);
    for (int i = 0; i <= versaetzeJeRichtung; ++i) {
        for (int j = 0; j <= versaetzeJeRichtung; ++j) {
            const Blattpunkt um{links + (rechts - links) * i / versaetzeJeRichtung,
                                oben + k.kachel.schrittY() * j / (versaetzeJeRichtung + 1)};
            const Verschobenes v = versetzt(k, g, um, pruefplaetze);
            if (std::tie(v.seiten, v.ohnePruefplatz, v.texteImStreifen) <
                std::tie(beste.seiten, beste.ohnePruefplatz, beste.texteImStreifen)) {
                beste = v;
                wahl = um;
            }
        }
    }
    return wahl;
}

Polygon verschobenesPolygon(const Umriss& u, Blattpunkt um) {
    Polygon p;
    for (const Ebenenpunkt& q : u) {
        p.push_back({q.x + um.x, q.y + um.y});
    }
    return p;
}

// Whether template i, moved by `um`, keeps inside the canvas's edge, prints no page that is not
// printed yet and keeps the gap to every other template.
bool darfRuecken(const Leinwandplan& plan, const Gelegtes& g, std::size_t i, Blattpunkt um) {
    const Polygon p = verschobenesPolygon(g.raeume[i], um);
    const Rechteck r = umgebendesRechteck({p});
    const double breite = plan.spalten * plan.kachel.schrittX() + plan.kachel.ueberlappung;
    if (r.links < randDerLeinwand - rueckspiel || r.oben < randDerLeinwand - rueckspiel ||
        r.rechts() > breite - randDerLeinwand + rueckspiel) {
        return false;
    }
    int reihen = 0;
    const std::vector<bool> b = belegteKacheln({p}, plan.kachel, plan.spalten, reihen);
    for (int z = 0; z < reihen; ++z) {
        for (int s = 0; s < plan.spalten; ++s) {
            if (b[static_cast<std::size_t>(z * plan.spalten + s)] && !plan.istBelegt(z, s)) {
                return false;
            }
        }
    }
    for (std::size_t j = 0; j < g.raeume.size(); ++j) {
        if (j == i) {
            continue;
        }
        const Polygon& q = g.raeume[j];
        const Rechteck rq = umgebendesRechteck({q});
        if (zuNah(r, rq, abstandAufDerLeinwand) &&
            kommenNaeher(p, q, abstandAufDerLeinwand - rueckspiel)) {
            return false;
        }
    }
    return true;
}

// Inside the room or on its edge, up to the rounding.
bool liegtImRaum(Blattpunkt p, const Umriss& raum) {
    if (enthaelt(raum, p)) {
        return true;
    }
    for (std::size_t i = 0; i < raum.size(); ++i) {
        const Ebenenpunkt& a = raum[i];
        const Ebenenpunkt& b = raum[(i + 1) % raum.size()];
        if (abstandZurStrecke(p, {a.x, a.y}, {b.x, b.y}) < raumtoleranz) {
            return true;
        }
    }
    return false;
}

// Whether the template keeps to the room it was laid out with.
bool bleibtImRaum(const Zuschnitt& z, const Vorlage& v, double drehung) {
    if (z.aussen.empty()) {
        return true;
    }
    if (v.teil.lagen.empty()) {
        return false;
    }
    const Umriss& raum = umrissIn(v.teil, drehung);
    return std::all_of(z.aussen.begin(), z.aussen.end(), [&](const Polygon& kasten) {
        return std::all_of(kasten.begin(), kasten.end(),
                           [&](Blattpunkt p) { return liegtImRaum(p, raum); });
    });
}

std::vector<Rechteck> imTeil(const std::vector<Rechteck>& streifen, Blattpunkt verschiebung) {
    std::vector<Rechteck> lokal;
    for (const Rechteck& s : streifen) {
        lokal.push_back(verschoben(s, {-verschiebung.x, -verschiebung.y}));
    }
    return lokal;
}

// The pages the templates and labels as they finally stand reach into.
void zaehleSeiten(Leinwandplan& plan) {
    std::vector<Umriss> umrisse;
    for (const std::vector<Polygon>& flaechen : belegteFlaechenAufDerLeinwand(plan)) {
        for (const Polygon& p : flaechen) {
            umrisse.push_back(p);
        }
    }
    plan.belegt = belegteKacheln(umrisse, plan.kachel, plan.spalten, plan.reihen);
}

// The canvas's blank paper for a label set apart, `reihen` rows of pages down: clear of the
// canvas's edge, of the gap around every template and label and of every strip where two
// pages may overlap, so that it lies on one page only; pages not yet printed are second choice.
Freiraum etikettraum(const Leinwandplan& plan, const Leinwandfeld& freiraum, int reihen,
                     bool auchStreifen) {
    const Kachelmass& m = plan.kachel;
    const double breite = plan.spalten * m.schrittX() + m.ueberlappung;
    const double hoehe = reihen * m.schrittY() + m.ueberlappung;
    Freiraum f({0, 0, breite, hoehe}, etikettzelle);
    for (const Rechteck& r :
         {Rechteck{0, 0, breite, randDerLeinwand}, Rechteck{0, 0, randDerLeinwand, hoehe},
          Rechteck{breite - randDerLeinwand, 0, randDerLeinwand, hoehe}}) {
        f.sperre(r);
    }
    for (int s = 1; s < plan.spalten && auchStreifen; ++s) {
        f.sperre({s * m.schrittX(), 0, m.ueberlappung, hoehe});
    }
    for (int r = 1; r < reihen && auchStreifen; ++r) {
        f.sperre({0, r * m.schrittY(), breite, m.ueberlappung});
    }
    for (int r = 0; r < reihen; ++r) {
        for (int s = 0; s < plan.spalten; ++s) {
            const Kasten k = kachelfeld(m, r, s);
            if (!plan.istBelegt(r, s)) {
                f.meide(Rechteck{k.links, k.oben, k.breite(), k.hoehe()});
            }
        }
    }
    for (const Seitenfreiraum& s : freiraum.frei) {
        const Kasten k = kachelfeld(m, s.reihe, s.spalte);
        f.sperre({k.links + s.kasten.links, k.oben + s.kasten.oben, s.kasten.breite(),
                  s.kasten.hoehe()});
    }
    for (const std::vector<Polygon>& flaechen : belegteFlaechenAufDerLeinwand(plan)) {
        for (const Polygon& p : flaechen) {
            f.sperreInnen(p);
            f.sperreLinie({p, true, Strich{}, std::nullopt}, abstandAufDerLeinwand);
        }
    }
    return f;
}

Blattpunkt mitteDer(const Rechteck& r) {
    return {r.links + r.breite / 2, r.oben + r.hoehe / 2};
}

// Where the label's frame goes: on blank paper of a printed page as near its template as there
// is, else on a page not yet printed, else, should it be larger than a page, across pages.
Blattpunkt etikettplatz(const Leinwandplan& plan, const Leinwandfeld& frei, std::size_t i) {
    const Rechteck kasten = gerahmt(plan.teile[i].zuschnitt.etikettkasten);
    const Blattpunkt nahe = mitteDer(umgebendesRechteck(belegteFlaechenAufDerLeinwand(plan)[i]));
    const Blattpunkt wunsch{nahe.x - kasten.breite / 2, nahe.y - kasten.hoehe / 2};
    const int reihen = plan.reihen + reserveReihen +
                       static_cast<int>(std::ceil(kasten.hoehe / plan.kachel.schrittY()));
    const Freiraum raum = etikettraum(plan, frei, reihen, true);
    std::optional<Blattpunkt> ecke = raum.sucheErsteWahl(kasten.breite, kasten.hoehe, wunsch);
    if (!ecke) {
        ecke = raum.sucheZweiteWahl(kasten.breite, kasten.hoehe, wunsch);
    }
    if (!ecke) {
        ecke = etikettraum(plan, frei, reihen, false).suche(kasten.breite, kasten.hoehe, wunsch);
    }
    const Blattpunkt e =
        ecke.value_or(Blattpunkt{randDerLeinwand, reihen * plan.kachel.schrittY()});
    return {e.x - kasten.links, e.y - kasten.oben};
}

// Puts every label set apart where the canvas is blank, one after the other, each printing a
// page more only where no printed page has room for it.
void setzeEtiketten(Leinwandplan& plan, const Leinwandfeld& frei) {
    for (std::size_t i = 0; i < plan.teile.size(); ++i) {
        if (!plan.teile[i].zuschnitt.etikett.empty()) {
            plan.teile[i].etikett = etikettplatz(plan, frei, i);
            zaehleSeiten(plan);
        }
    }
}

struct Lauf;
Leinwandteil setzeFrei(const Lauf& l, const Vorlage& v, double drehung, Blattpunkt ort,
                       const std::vector<Rechteck>& streifen, Gelegtes& gelegt, std::size_t i,
                       const Leinwandplan& plan);

struct Lauf {
    const Rosette& rosette;
    const Zuschnittoptionen& optionen;
    Rechteck feld;
    const Leinwandfeld& freiraum;
    const Steuerung& steuerung;
};

// The templates laid out until every one was laid in a turn whose room was known.
std::optional<Kachelplan> lege(const Lauf& l, std::vector<Vorlage>& vorlagen,
                               Kachelgedaechtnis& gedaechtnis) {
    for (;;) {
        Kachelergebnis e =
            ordneAufKachelnAn(auftrag(vorlagen, l.feld, l.freiraum), l.steuerung, &gedaechtnis);
        if (std::holds_alternative<Abgebrochen>(e)) {
            return std::nullopt;
        }
        if (!beschraenkeAufGemessene(vorlagen, std::get<Kachelplan>(e), l.rosette, l.optionen,
                                     l.feld)) {
            return std::move(std::get<Kachelplan>(e));
        }
    }
}

// The template at `ort` with its texts set clear of the strips where it can.
Leinwandteil gesetzterTeil(const Lauf& l, const Vorlage& v, double drehung, Blattpunkt ort,
                           const std::vector<Rechteck>& streifen) {
    Zuschnitt z = gesetzt(l.rosette, v.stueck, l.optionen, drehung, l.feld, imTeil(streifen, ort));
    if (!bleibtImRaum(z, v, drehung)) {
        // Stepping out of the overlaps would take a text beside the template where no room
        // was kept for it: it stays where the layout counted it.
        z = gesetzt(l.rosette, v, l.optionen, drehung, l.feld);
    }
    return {v.stueck.ring, v.stueck.art, drehung, ort, std::move(z), std::nullopt};
}

int texteImStreifen(const Leinwandteil& t, const std::vector<Rechteck>& streifen) {
    int n = 0;
    fuerJedenText(t.zuschnitt.zeichnung, [&](const Text& text) {
        Text aufrecht = text;
        const Blattpunkt o = gedreht(text.ort, t.drehung);
        aufrecht.ort = {o.x + t.verschiebung.x, o.y + t.verschiebung.y};
        const Rechteck b = geschaetzterTextkasten(aufrecht);
        n += std::any_of(streifen.begin(), streifen.end(),
                         [&](const Rechteck& s) { return zuNah(b, s, 0); });
    });
    return n;
}

// The template set at `ort`; where texts of it stay in a strip where pages overlap, it moves
// a little, nearest moves first, where it has room to among the rooms `gelegt` tells, until
// none does: the move of the whole layout cannot suit every template.
Leinwandteil setzeFrei(const Lauf& l, const Vorlage& v, double drehung, Blattpunkt ort,
                       const std::vector<Rechteck>& streifen, Gelegtes& gelegt, std::size_t i,
                       const Leinwandplan& plan) {
    Leinwandteil beste = gesetzterTeil(l, v, drehung, ort, streifen);
    int wenigste = texteImStreifen(beste, streifen);
    Blattpunkt zug{0, 0};
    for (int k = 1; k <= rueckschritte && wenigste > 0; ++k) {
        for (int x = -k; x <= k && wenigste > 0; ++x) {
            for (int y = -k; y <= k && wenigste > 0; ++y) {
                const Blattpunkt um{x * rueckschritt, y * rueckschritt};
                if (std::max(std::abs(x), std::abs(y)) != k || !darfRuecken(plan, gelegt, i, um)) {
                    continue; // only the ring k steps away
                }
                Leinwandteil t =
                    gesetzterTeil(l, v, drehung, {ort.x + um.x, ort.y + um.y}, streifen);
                const int n = texteImStreifen(t, streifen);
                if (n < wenigste) {
                    wenigste = n;
                    beste = std::move(t);
                    zug = um;
                }
            }
        }
    }
    for (Ebenenpunkt& p : gelegt.raeume[i]) {
        p = {p.x + zug.x, p.y + zug.y};
    }
    return beste;
}

// The finished plan of a layout: moved against the grid, the texts set clear of the strips
// where they can, the labels set apart placed.
Leinwandplan plane(const Lauf& l, const std::vector<Vorlage>& vorlagen, const Kachelplan& k) {
    Gelegtes gelegt;
    Zeichnung wieGelegt = blattzeichnung();
    for (const Platzierung& p : k.anordnung.platzierungen) {
        const Vorlage& v = vorlagen[p.teil];
        gelegt.raeume.push_back(platziert(umrissIn(v.teil, p.drehung), p));
        const Zuschnitt& z = gesetzt(l.rosette, v, l.optionen, p.drehung, l.feld);
        for (const Rechteck& t : textkaesten(z, p.drehung)) {
            gelegt.texte.push_back(verschoben(t, {p.verschiebung.x, p.verschiebung.y}));
        }
        Zeichnung teil = z.zeichnung;
        drehe(teil, p.drehung);
        verschiebe(teil, p.verschiebung.x, p.verschiebung.y);
        fuegeHinzu(wieGelegt, teil);
    }
    const Pruefplaetze pruefplaetze(wieGelegt, k.kachel, l.optionen.einheit);
    // With room kept on every page the layout stays on the page grid.
    Verschobenes raster = versetzt(k, gelegt, {0, 0}, pruefplaetze);
    const Blattpunkt um = !l.freiraum.frei.empty()
                              ? Blattpunkt{0, 0}
                              : besteVerschiebung(k, gelegt, pruefplaetze, raster);
    Leinwandplan plan = rasterplan(k, raster.belegt, raster.reihen);
    for (std::size_t i = 0; i < gelegt.raeume.size(); ++i) {
        for (Ebenenpunkt& p : gelegt.raeume[i]) {
            p = {p.x + um.x, p.y + um.y};
        }
    }
    // Room kept free on a page is kept free from a template that moves, too.
    for (const Seitenfreiraum& f : l.freiraum.frei) {
        const Kasten s = kachelfeld(plan.kachel, f.reihe, f.spalte);
        const Kasten& b = f.kasten;
        gelegt.raeume.push_back({{s.links + b.links, s.oben + b.oben},
                                 {s.links + b.rechts, s.oben + b.oben},
                                 {s.links + b.rechts, s.oben + b.unten},
                                 {s.links + b.links, s.oben + b.unten}});
    }
    const std::vector<Rechteck> streifen = ueberlappungsstreifen(plan);
    for (std::size_t i = 0; i < k.anordnung.platzierungen.size(); ++i) {
        const Platzierung& p = k.anordnung.platzierungen[i];
        const Blattpunkt ort{p.verschiebung.x + um.x, p.verschiebung.y + um.y};
        plan.teile.push_back(
            setzeFrei(l, vorlagen[p.teil], p.drehung, ort, streifen, gelegt, i, plan));
    }
    zaehleSeiten(plan);
    setzeEtiketten(plan, l.freiraum);
    return plan;
}

} // namespace

void nimmEtikettenVonDerLeinwand(Leinwandplan& plan) {
    for (Leinwandteil& t : plan.teile) {
        t.etikett.reset();
    }
    zaehleSeiten(plan);
}

std::optional<Rechteck> etikettrahmenAufDerLeinwand(const Leinwandteil& t) {
    if (!t.etikett || t.zuschnitt.etikett.empty()) {
        return std::nullopt;
    }
    return verschoben(gerahmt(t.zuschnitt.etikettkasten), *t.etikett);
}

bool Leinwandplan::istBelegt(int reihe, int spalte) const {
    if (reihe < 0 || spalte < 0 || reihe >= reihen || spalte >= spalten) {
        return false;
    }
    return belegt[static_cast<std::size_t>(reihe * spalten + spalte)];
}

int Leinwandplan::anzahlBelegt() const {
    return static_cast<int>(std::count(belegt.begin(), belegt.end(), true));
}

std::vector<Rechteck> ueberlappungsstreifen(const Leinwandplan& plan) {
    std::vector<Rechteck> streifen;
    for (const Ueberlappung& u : ueberlappungen(plan)) {
        streifen.push_back(u.streifen);
    }
    return streifen;
}

Zeichnung leinwandzeichnung(const Leinwandplan& plan) {
    Zeichnung z = blattzeichnung();
    for (const Leinwandteil& t : plan.teile) {
        Zeichnung teil = t.zuschnitt.zeichnung;
        drehe(teil, t.drehung);
        verschiebe(teil, t.verschiebung.x, t.verschiebung.y);
        fuegeHinzu(z, teil);
        if (const auto rahmen = etikettrahmenAufDerLeinwand(t)) {
            Linienzug l =
                blattlinie(rechteck(*rahmen), Linienart::durchgezogen, breiteFuehrungslinie, true);
            l.strich->farbe = farbeFuehrungslinie;
            zeichne(z, Blattebene::beschriftung, l);
            for (Text text : t.zuschnitt.etikett) {
                text.ort = {text.ort.x + t.etikett->x, text.ort.y + t.etikett->y};
                zeichne(z, Blattebene::beschriftung, text);
            }
        }
    }
    return z;
}

std::vector<std::vector<Polygon>> belegteFlaechenAufDerLeinwand(const Leinwandplan& plan) {
    std::vector<std::vector<Polygon>> alle;
    for (const Leinwandteil& t : plan.teile) {
        std::vector<Polygon> flaechen = belegteFlaechen(t.zuschnitt);
        for (Polygon& p : flaechen) {
            for (Blattpunkt& q : p) {
                const Blattpunkt g = gedreht(q, t.drehung);
                q = {g.x + t.verschiebung.x, g.y + t.verschiebung.y};
            }
        }
        if (const auto rahmen = etikettrahmenAufDerLeinwand(t)) {
            flaechen.push_back(rechteck(*rahmen));
        }
        alle.push_back(std::move(flaechen));
    }
    return alle;
}

std::vector<Schablonenstueck> ganzeSchablonen(const std::vector<int>& ringe) {
    std::vector<Schablonenstueck> stuecke;
    for (const int ring : ringe) {
        stuecke.push_back({ring, Stueckart::ganz, {}});
    }
    return stuecke;
}

Zuschnitt zuschnittDes(const Rosette& rosette, const Schablonenstueck& stueck,
                       const Zuschnittoptionen& optionen, const Zuschnittlage& lage) {
    if (stueck.art == Stueckart::ganz && stueck.segmente.empty()) {
        return zuschnitt(rosette, stueck.ring, optionen, lage);
    }
    return stueckzuschnitt(rosette, stueck.ring, stueck.art, stueck.segmente, optionen, lage);
}

std::optional<std::vector<Vorlage>> vermesseVorlagen(const Rosette& rosette,
                                                     const std::vector<Schablonenstueck>& stuecke,
                                                     const Zuschnittoptionen& optionen,
                                                     const Leinwandfeld& feld,
                                                     const Steuerung& steuerung) {
    const Rechteck f{0, 0, feld.breite, feld.hoehe};
    std::vector<Vorlage> vorlagen;
    for (const Schablonenstueck& stueck : stuecke) {
        if (steuerung.abbrechen && steuerung.abbrechen()) {
            return std::nullopt;
        }
        vorlagen.push_back(vorlage(rosette, stueck, optionen, f));
    }
    return vorlagen;
}

Planergebnis planeLeinwand(const Rosette& rosette, std::vector<Vorlage> vorlagen,
                           const Zuschnittoptionen& optionen, const Leinwandfeld& feld,
                           const Steuerung& steuerung, Kachelgedaechtnis* gedaechtnis) {
    const Lauf l{rosette, optionen, {0, 0, feld.breite, feld.hoehe}, feld, steuerung};
    Kachelgedaechtnis eigenes;
    const std::optional<Kachelplan> k = lege(l, vorlagen, gedaechtnis ? *gedaechtnis : eigenes);
    if (!k) {
        return Abgebrochen{};
    }
    return plane(l, vorlagen, *k);
}

Planergebnis planeLeinwand(const Rosette& rosette, const std::vector<Schablonenstueck>& stuecke,
                           const Zuschnittoptionen& optionen, const Leinwandfeld& feld,
                           const Steuerung& steuerung) {
    std::optional<std::vector<Vorlage>> vorlagen =
        vermesseVorlagen(rosette, stuecke, optionen, feld, steuerung);
    if (!vorlagen) {
        return Abgebrochen{};
    }
    return planeLeinwand(rosette, std::move(*vorlagen), optionen, feld, steuerung);
}

} // namespace rosette

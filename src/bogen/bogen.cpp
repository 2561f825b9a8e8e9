#include "bogen.h"

#include "blatt/bogentexte.h"
#include "kachelblaetter.h"
#include "legende.h"
#include "leinwandplan.h"
#include "pruefquadrat.h"
#include "seitenaufteilung.h"
#include "uebersicht.h"

#include <algorithm>

namespace rosette {

namespace {

constexpr double leinwandRand = 1.0;
constexpr double leinwandAbstand = 2.0;   // between two templates
// With a margin on either side this keeps the canvas at least 21 cm wide, however narrow the
// templates are.
constexpr double breitePruefzeile = 19.0; // room for the test square and its advice
constexpr double abstandHinweis = 0.5;    // of the advice from the test square
constexpr double groesseHinweis = 0.3;
// Measured from the top of the test square, where the advice starts too, not from the lower edge
// of the advice.
constexpr double legendeUnterHinweis = 0.8;
// How often the templates are laid out anew around room kept for the test squares: two tries
// cleared every page of the inputs measured that could be cleared without a page more.
constexpr int freiraumversuche = 3;

// The first failed check decides, so a caller gets one refusal at a time. entwirf calls this
// before it divides the page or plans a layout.
std::optional<Bogenfehler> pruefe(const Rosette& r, const Bogenoptionen& o) {
    if (auto fehler = pruefeNahtzugabe(o.nahtzugabe)) {
        return fehler;
    }
    if (auto fehler = pruefeSeite(o.seite)) {
        return fehler;
    }
    return pruefeRingauswahl(o.ringe, r.teilung.ringe);
}

// The canvas of the chosen templates, its pages and the sheets before them, without headings.
struct Entwurf {
    Leinwandplan plan;
    Kachelbogen kacheln;
    std::vector<Blatt> uebersicht;
    std::optional<std::size_t> pruefquadratseite; // among the overview sheets, if one was added
};

// The pieces of the chosen rings: those the caller names for a ring, else its whole template.
std::vector<Schablonenstueck> gewaehlteStuecke(const Rosette& r, const Ringauswahl& ringe,
                                               const std::vector<Schablonenstueck>& stuecke) {
    // The order is that of gewaehlteRinge, and within a ring that of `stuecke`; pieces of rings
    // not chosen drop out.
    std::vector<Schablonenstueck> gewaehlt;
    for (const int ring : gewaehlteRinge(ringe, r.teilung.ringe)) {
        const std::size_t vorher = gewaehlt.size();
        std::copy_if(stuecke.begin(), stuecke.end(), std::back_inserter(gewaehlt),
                     [ring](const Schablonenstueck& s) { return s.ring == ring; });
        // Nothing was added, so no piece names this ring. With rings 1 and 2 chosen and two pieces
        // given for ring 2, the result is the whole template of ring 1, then both pieces.
        if (gewaehlt.size() == vorher) {
            gewaehlt.push_back({ring, Stueckart::ganz, {}});
        }
    }
    return gewaehlt;
}

// The templates measured once, and what their layouts computed: every try lays out the same
// templates on pages of the same size.
struct Vorrat {
    std::vector<Vorlage> vorlagen;
    Kachelgedaechtnis gedaechtnis;
};

std::optional<Entwurf> leinwand(const Rosette& r, const Bogenoptionen& o, Vorrat& vorrat,
                                const Leinwandfeld& feld, const Steuerung& steuerung) {
    Planergebnis plan = planeLeinwand(r, vorrat.vorlagen, zuschnittoptionen(o), feld, steuerung,
                                      &vorrat.gedaechtnis);
    if (std::holds_alternative<Abgebrochen>(plan)) {
        return std::nullopt;
    }
    Entwurf e{std::move(std::get<Leinwandplan>(plan)), {}, {}, std::nullopt};
    const Seitenaufteilung aufteilung = teileAuf(o.seite, o.einheit);
    e.kacheln = kachelblaetter(e.plan, o.seite, aufteilung, o.einheit);
    return e;
}

// Where the templates leave a page no blank paper for its test square, they are laid out anew
// around room kept free where the square covered least, the rooms of every try kept for the
// next, until every page has blank paper for it or the tries run out. The best layout is
// taken: never one that prints more pages, else the one with fewest squares over the
// templates. None if the caller stopped it.
std::optional<Entwurf> mitPruefplaetzen(const Rosette& r, const Bogenoptionen& o,
                                        const std::vector<Schablonenstueck>& stuecke,
                                        Leinwandfeld f, const Steuerung& steuerung) {
    std::optional<std::vector<Vorlage>> vorlagen =
        vermesseVorlagen(r, stuecke, zuschnittoptionen(o), f, steuerung);
    if (!vorlagen) {
        return std::nullopt;
    }
    Vorrat vorrat{std::move(*vorlagen), {}};
    std::optional<Entwurf> e = leinwand(r, o, vorrat, f, steuerung);
    const Entwurf* letzter = e ? &*e : nullptr;
    std::optional<Entwurf> neu;
    for (int versuch = 0;
         letzter && !letzter->kacheln.ohnePruefplatz.empty() && versuch < freiraumversuche;
         ++versuch) {
        for (const Seitenfreiraum& seite : letzter->kacheln.ohnePruefplatz) {
            f.frei.push_back(seite);
        }
        neu = leinwand(r, o, vorrat, f, steuerung);
        if (!neu) {
            return std::nullopt;
        }
        letzter = &*neu;
        if (neu->plan.anzahlBelegt() <= e->plan.anzahlBelegt() &&
            neu->kacheln.ohnePruefplatz.size() < e->kacheln.ohnePruefplatz.size()) {
            e = std::move(neu);
            letzter = &*e;
        }
    }
    return e;
}

std::variant<Entwurf, Bogenfehler, Abgebrochen> entwirf(const Rosette& r, const Bogenoptionen& o,
                                                        const Bogenbeigaben& beigaben,
                                                        const Steuerung& steuerung) {
    if (auto fehler = pruefe(r, o)) {
        return *fehler;
    }
    const Rechteck feld = teileAuf(o.seite, o.einheit).feld;
    std::optional<Entwurf> e =
        mitPruefplaetzen(r, o, gewaehlteStuecke(r, o.ringe, beigaben.stuecke),
                         {feld.breite, feld.hoehe, {}}, steuerung);
    if (!e) {
        return Abgebrochen{};
    }
    const std::string ringe = o.ringe.alle() ? std::string() : ringauswahlText(o.ringe);
    const Zeichnung* grundriss = beigaben.grundriss ? &*beigaben.grundriss : nullptr;
    const Blatttabelle* tabelle = beigaben.stofftabelle ? &*beigaben.stofftabelle : nullptr;
    const Seitenaufteilung aufteilung = teileAuf(o.seite, o.einheit);
    const auto vollende = [&](Entwurf& x) {
        x.uebersicht = uebersichtsblaetter(
            r, {o.nahtzugabe, o.einheit, ringe, &x.plan, grundriss, tabelle}, o.seite);
        x.pruefquadratseite = setzeFremdePruefquadrate(x.uebersicht, o.seite, aufteilung,
                                                       x.kacheln.ohnePruefquadrat, o.einheit);
        return x.uebersicht.size() + static_cast<std::size_t>(x.plan.anzahlBelegt());
    };
    const std::size_t seiten = vollende(*e);
    // The small pieces' labels go into the first sheets' cut list, each template carrying only
    // its name, unless framed on the canvas they take fewer pages.
    if (std::any_of(e->plan.teile.begin(), e->plan.teile.end(),
                    [](const Leinwandteil& t) { return t.etikett.has_value(); })) {
        Entwurf liste{e->plan, {}, {}, std::nullopt};
        nimmEtikettenVonDerLeinwand(liste.plan);
        liste.kacheln = kachelblaetter(liste.plan, o.seite, aufteilung, o.einheit);
        if (vollende(liste) <= seiten) {
            e = std::move(liste);
        }
    }
    return std::move(*e);
}

// Every page's heading: its name, its number among all, the ruler and the advice; the page
// of test squares, if there is one, is named for them.
void zeichneKoepfe(std::vector<Blatt>& blaetter, std::optional<std::size_t> pruefquadratseite,
                   const Rechteck& kopf, Masseinheit einheit) {
    const int anzahl = static_cast<int>(blaetter.size());
    for (int i = 0; i < anzahl; ++i) {
        Blatt& b = blaetter[static_cast<std::size_t>(i)];
        const bool quadrate = pruefquadratseite == static_cast<std::size_t>(i);
        const std::string name = b.kachel   ? b.kachel->name
                                 : quadrate ? bogentext::pruefquadratseite
                                            : bogentext::uebersicht;
        zeichneKopf(b.zeichnung, kopf, name, i + 1, anzahl, einheit);
    }
}

} // namespace

// The paper and orientation in `w` are not read; the page handed in counts instead.
Bogenoptionen bogenoptionen(const Bogenwahl& w, const Seite& seite) {
    return {seite, w.nahtzugabe, w.fadenlauf, w.ringe, w.einheit};
}

Zuschnittoptionen zuschnittoptionen(const Bogenoptionen& o) {
    return {o.nahtzugabe, o.fadenlauf, o.einheit};
}

std::variant<Bogen, Bogenfehler, Abgebrochen> entwerfeBogen(const Rosette& rosette,
                                                            const Bogenoptionen& optionen,
                                                            const Bogenbeigaben& beigaben,
                                                            const Steuerung& steuerung) {
    auto entwurf = entwirf(rosette, optionen, beigaben, steuerung);
    if (auto* fehler = std::get_if<Bogenfehler>(&entwurf)) {
        return *fehler;
    }
    if (std::holds_alternative<Abgebrochen>(entwurf)) {
        return Abgebrochen{};
    }
    Entwurf& e = std::get<Entwurf>(entwurf);
    const Seitenaufteilung aufteilung = teileAuf(optionen.seite, optionen.einheit);
    Bogen bogen{std::move(e.uebersicht), std::move(e.plan)};
    for (Blatt& b : e.kacheln.blaetter) {
        bogen.blaetter.push_back(std::move(b));
    }
    zeichneKoepfe(bogen.blaetter, e.pruefquadratseite, aufteilung.kopf, optionen.einheit);
    return bogen;
}

Bogenlauf erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen,
                        const Bogenbeigaben& beigaben, const Steuerung& steuerung) {
    auto bogen = entwerfeBogen(rosette, optionen, beigaben, steuerung);
    if (auto* fehler = std::get_if<Bogenfehler>(&bogen)) {
        return *fehler;
    }
    if (std::holds_alternative<Abgebrochen>(bogen)) {
        return Abgebrochen{};
    }
    return std::move(std::get<Bogen>(bogen).blaetter);
}

Bogenergebnis erstelleBogen(const Rosette& rosette, const Bogenoptionen& optionen,
                            const Bogenbeigaben& beigaben) {
    Bogenlauf lauf = erstelleBogen(rosette, optionen, beigaben, Steuerung{});
    if (auto* fehler = std::get_if<Bogenfehler>(&lauf)) {
        return *fehler;
    }
    // std::get would throw if the run had been stopped, so this overload relies on a default
    // Steuerung never asking for that.
    return std::move(std::get<std::vector<Blatt>>(lauf));
}

// Runs the full layout including the tries for the test squares, since these can change the page
// count; only the headings are left out.
Blattzahl zaehleBlaetter(const Rosette& rosette, const Bogenoptionen& optionen,
                         const Bogenbeigaben& beigaben, const Steuerung& steuerung) {
    auto entwurf = entwirf(rosette, optionen, beigaben, steuerung);
    if (auto* fehler = std::get_if<Bogenfehler>(&entwurf)) {
        return *fehler;
    }
    if (std::holds_alternative<Abgebrochen>(entwurf)) {
        return Abgebrochen{};
    }
    const Entwurf& e = std::get<Entwurf>(entwurf);
    return static_cast<int>(e.uebersicht.size()) + e.plan.anzahlBelegt();
}

// Takes no page, so only the allowance and the ring list can be refused.
Leinwandergebnis erstelleLeinwand(const Rosette& rosette, const Zuschnittoptionen& optionen,
                                  const Ringauswahl& ringe,
                                  const std::vector<Schablonenstueck>& stuecke) {
    if (auto fehler = pruefeNahtzugabe(optionen.nahtzugabe)) {
        return *fehler;
    }
    if (auto fehler = pruefeRingauswahl(ringe, rosette.teilung.ringe)) {
        return *fehler;
    }
    Zeichnung zeichnung = blattzeichnung();
    double x = leinwandRand;
    double unten = leinwandRand;
    for (const Schablonenstueck& stueck : gewaehlteStuecke(rosette, ringe, stuecke)) {
        const Zuschnitt z = zuschnittDes(rosette, stueck, optionen);
        // The box of the occupied areas, not the piece's own origin, is what gets aligned, so the
        // shift below subtracts its left and top edges.
        const Rechteck umfang = umgebendesRechteck(belegteFlaechen(z));
        Zeichnung teil = z.zeichnung;
        verschiebe(teil, x - umfang.links, leinwandRand - umfang.oben);
        fuegeHinzu(zeichnung, teil);
        // Pieces 10 and 12 cm wide start at 1 and 13 and leave `x` at 27, one gap past the last
        // piece.
        x += umfang.breite + leinwandAbstand;
        unten = std::max(unten, leinwandRand + umfang.hoehe);
    }
    // The row's height comes from its tallest piece: at 9 cm, `unten` is 10 and the square starts
    // at 12.
    const double quadratOben = unten + leinwandAbstand;
    const double seite = pruefquadratSeite(optionen.einheit);
    fuegeHinzu(zeichnung, pruefquadrat({leinwandRand, quadratOben}, optionen.einheit));
    const double rechts = leinwandRand + seite + abstandHinweis;
    zeichne(zeichnung, Blattebene::pruefquadrat,
            blatttext({rechts, quadratOben}, druckhinweis(optionen.einheit), groesseHinweis));
    fuegeHinzu(zeichnung, legende({rechts, quadratOben + legendeUnterHinweis}));
    // Takes back the gap after the last piece: 27 becomes 25, and with the margin the canvas is 26
    // cm wide. A single piece 10 cm wide gives 11, so the 20 of the test row wins and the width is
    // 21.
    const double breite =
        std::max(x - leinwandAbstand, leinwandRand + breitePruefzeile) + leinwandRand;
    // Only the square counts towards the height, so the legend beside it has to end within the
    // square's height and the margin.
    const double hoehe = quadratOben + seite + leinwandRand;
    return Blatt{{breite, hoehe, {0, 0, breite, hoehe}}, std::move(zeichnung), {}};
}

} // namespace rosette

/*
 * Turns groups of cut pieces into one drawing for a cutting plotter, its mats side by side in a
 * single row. Each group's pieces are reduced to outlines, arranged on a strip of the mat's usable
 * width, cut into mat lengths where the mat has one, and then drawn from templates at the places
 * found. `Mattenleger` carries the row's right end and greatest height from group to group, so the
 * sheet may be taken from it only once, after the last group. A piece too wide or too long ends
 * the run with an error instead of a sheet.
 */
#include "plotterbogen.h"

#include "abschnitte.h"
#include "anordnung/anordnen.h"
#include "blatt/blatt.h"
#include "bogenwahl/ringauswahl.h"
#include "schablonen/zahltext.h"
#include "schnittteil/schablonenteil.h"
#include "stoffbedarf/stuecke.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace rosette {

namespace {

// The mats of one row stand this far apart in the file, in centimetres.
constexpr double mattenabstand = 2.0;
// Lines as thin as a machine's program takes them for a hairline.
constexpr double plotterlinie = 0.01;

// Placement and box describe the same piece on the same strip, so whoever moves one has to move
// the other by the same amount, as `aufMatten` does.
struct Platziertes {
    Platzierung platz;
    Kasten kasten;
};

std::string zahlText(double cm) {
    return mitKomma(cm, "0.#") + " cm";
}

// One outline per entry of `g.stuecke`, with the number of its segments as the count to place. The
// order has to stay the same, because a placement's `teil` is later used as an index into both
// lists.
std::vector<Teil> teileDerGruppe(const Rosette& r, const Plottergruppe& g,
                                 const Zuschnittoptionen& z) {
    std::vector<Teil> teile;
    for (const Stueck& s : g.stuecke) {
        const Polygon schnitt = stueckschnitt(r, s.ring, s.art, z.nahtzugabe).front();
        // The grain's turn goes into the outline before arranging, so the turn of a placement
        // counts from the grain-aligned position. `zeichne` applies the two turns in the same
        // order.
        const double drehung = fadenlaufdrehung(r, s.ring, s.art, z.fadenlauf);
        Umriss umriss;
        for (const Blattpunkt& p : schnitt) {
            const Ebenenpunkt e{p.x, p.y};
            umriss.push_back(drehung == 0 ? e : gedreht(e, drehung));
        }
        teile.push_back({stueckname(s.ring, s.art), umriss, static_cast<int>(s.segmente.size())});
    }
    return teile;
}

// The cutting line red, everything else blue, every line stroked and none filled.
Element eingefaerbt(Element element, Farbe farbe) {
    if (auto* linie = std::get_if<Linienzug>(&element)) {
        // A line that was only filled gets a stroke here, since it loses its fill below and would
        // have nothing left to show. An existing stroke keeps its line style and changes only
        // colour and width.
        Strich strich = linie->strich.value_or(Strich{plotterlinie, Linienart::durchgezogen});
        strich.farbe = farbe;
        strich.breite = plotterlinie;
        linie->strich = strich;
        linie->fuellung.reset();
    } else {
        std::get<Text>(element).farbe = farbe;
    }
    return element;
}

// A cut piece carries what sewing it needs: its name, corner numbers and mark letters. The
// label's counts, allowance and cut list are for the stack of pieces, not for each, and a pen
// would take longer to write them on every copy than the blade to cut it.
bool aufJedemTeil(const Text& text, const std::string& name) {
    // The size counts bytes: "12" passes, "123" does not unless it is the name, and a single
    // umlaut in UTF-8 already takes both bytes.
    constexpr std::size_t kurz = 2;
    return text.text.size() <= kurz || text.text == name;
}

// Flattens the nested groups into one list, a group's own elements before those of its subgroups,
// and leaves out the texts not meant for every copy.
void sammle(const Gruppe& gruppe, Farbe farbe, const std::string& name,
            std::vector<Element>& ziel) {
    for (const Element& e : gruppe.elemente) {
        const auto* text = std::get_if<Text>(&e);
        if (!text || aufJedemTeil(*text, name)) {
            ziel.push_back(eingefaerbt(e, farbe));
        }
    }
    for (const Gruppe& g : gruppe.gruppen) {
        sammle(g, farbe, name, ziel);
    }
}

// Only the last group is compared, so a mat's elements gather in one group as long as the mats are
// drawn one after another. The reference holds until the next group is added to the same layer.
Gruppe& untergruppe(Zeichnung& zeichnung, const char* ebenenname, const std::string& name) {
    Gruppe& e = ebene(zeichnung, ebenenname);
    if (e.gruppen.empty() || e.gruppen.back().name != name) {
        e.gruppen.push_back({name, {}, {}});
    }
    return e.gruppen.back();
}

// Draws pieces on the file's drawing: each kind's template once per turn, moved into place.
class Plotterzeichner {
public:
    Plotterzeichner(const Rosette& r, const Plotterwahl& wahl, Zeichnung& ziel)
        : r_(r), wahl_(wahl), ziel_(ziel) {}

    void zeichne(const Stueck& s, double drehung, Ebenenpunkt um, const std::string& matte) {
        const double fd = fadenlaufdrehung(r_, s.ring, s.art, wahl_.zuschnitt.fadenlauf);
        // A copy, because turning and moving change the drawing while the stored template serves
        // further pieces. The shift comes last, since it belongs to the outline as already turned.
        Zeichnung z = vorlage(s, fd, drehung);
        drehe(z, fd);
        drehe(z, drehung);
        verschiebe(z, um.x, um.y);
        for (const Gruppe& g : z.inhalt.gruppen) {
            // The blade gets the template's cutting line alone; whatever lies on another layer
            // goes to the pen.
            const bool schnitt = g.name == ebenenname(Blattebene::schnittlinie);
            sammle(g, schnitt ? farbeSchneiden : farbeZeichnen, stueckname(s.ring, s.art),
                   untergruppe(ziel_, schnitt ? ebeneSchneiden : ebeneZeichnen, matte).elemente);
        }
    }

private:
    // The label set apart where a piece has no room for it is left off: the piece keeps its
    // ring's name, and nothing is drawn outside its cutting line.
    const Zeichnung& vorlage(const Stueck& s, double fd, double drehung) {
        // The grain's turn can stay out of the key, as it follows from ring and kind while the
        // options are the same.
        const auto schluessel = std::make_tuple(s.ring, static_cast<int>(s.art), drehung);
        auto gefunden = vorlagen_.find(schluessel);
        if (gefunden == vorlagen_.end()) {
            Zuschnittlage lage;
            // The whole turn on the mat, grain and placement together; since the template is made
            // for it, each turn needs a template of its own.
            lage.drehung = fd + drehung;
            lage.etikettAbsetzen = true;
            gefunden = vorlagen_
                           .emplace(schluessel, stueckzuschnitt(r_, s.ring, s.art, s.segmente,
                                                                wahl_.zuschnitt, lage)
                                                    .zeichnung)
                           .first;
        }
        return gefunden->second;
    }

    const Rosette& r_;
    const Plotterwahl& wahl_;
    Zeichnung& ziel_;
    std::map<std::tuple<int, int, double>, Zeichnung> vorlagen_;
};

// Shifts every piece and its box up by the start of its part, so that each mat counts from 0
// again: in a part beginning at 30, a box at 34–50 comes to lie at 4–20.
std::vector<std::vector<Platziertes>> aufMatten(const std::vector<Platziertes>& alle,
                                                double laenge) {
    std::vector<Kasten> kaesten;
    for (const Platziertes& p : alle) {
        kaesten.push_back(p.kasten);
    }
    std::vector<std::vector<Platziertes>> matten;
    for (const Abschnitt& a : inAbschnitte(kaesten, laenge)) {
        std::vector<Platziertes>& matte = matten.emplace_back();
        for (const std::size_t i : a.teile) {
            Platziertes p = alle[i];
            p.platz.verschiebung.y -= a.oben;
            p.kasten.oben -= a.oben;
            p.kasten.unten -= a.oben;
            matte.push_back(p);
        }
    }
    return matten;
}

// `mass` is the adjective for the direction that fails, "breit" or "lang"; `mindestens` and
// `nutzbar` are the size needed and the room there, both in centimetres.
Bogenfehler passtNicht(const std::string& teil, const Plotterwahl& wahl, const char* mass,
                       double mindestens, double nutzbar) {
    return {"\xE2\x80\x9E" + teil + "\xE2\x80\x9C passt auf keine " +
            std::string(wahl.matte == Matte::stoffbreite ? "Stoffbahn"
                                                         : std::string(mattentitel(wahl.matte))) +
            ": das Teil ist mindestens " + zahlText(mindestens) + " " + mass + ", nutzbar sind " +
            zahlText(nutzbar) + "."};
}

class Mattenleger {
public:
    Mattenleger(const Rosette& r, const Plotterwahl& wahl)
        : r_(r), wahl_(wahl), zeichner_(r, wahl, bogen_.zeichnung) {
        // The assignment replaces the content but not the object, so the reference held by
        // `zeichner_` stays good. Asking for the three layers here settles their order before any
        // piece is drawn.
        bogen_.zeichnung = blattzeichnung();
        ebene(bogen_.zeichnung, ebeneSchneiden);
        ebene(bogen_.zeichnung, ebeneZeichnen);
        ebene(bogen_.zeichnung, ebeneMatte);
    }

    // Both size checks come before the first mat is drawn, so a group that fails leaves nothing of
    // itself on the sheet. Mats of earlier groups are still there, though, and the caller has to
    // give up the whole object.
    std::optional<Bogenfehler> lege(const Plottergruppe& g) {
        const Mattenmass mass = mattenmass(wahl_.matte, g.stoffbreite);
        // The margin comes off on both sides, in width and in length: a mat 30 wide with a margin
        // of 0.5 leaves 29.
        const double rand = wahl_.matte == Matte::stoffbreite ? webkante : mattenrand;
        const std::vector<Teil> teile = teileDerGruppe(r_, g, wahl_.zuschnitt);
        const Anordnungsergebnis e =
            ordneAn({teile, mass.breite - 2 * rand, schnittabstand, wahl_.drehungen});
        if (const auto* z = std::get_if<ZuBreitesTeil>(&e)) {
            return passtNicht(z->name, wahl_, "breit", z->schmalsteBreite, z->nutzbareBreite);
        }
        std::vector<Platziertes> alle;
        for (const Platzierung& p : std::get<Anordnung>(e).platzierungen) {
            // The box is measured on the outline as turned and moved, in strip coordinates that
            // begin inside the margin; `legeMatte` adds the margin.
            alle.push_back({p, umgebenderKasten(platziert(teile[p.teil].umriss, p))});
        }
        // Without a mat length the 0 is never used as a limit, because the check and the cutting
        // below both ask `mass.laenge` first.
        const double laenge = mass.laenge ? *mass.laenge - 2 * rand : 0;
        // `inAbschnitte` relies on no box being higher than `laenge`: a higher one would fit no
        // part and its loop would not end. It is turned away here.
        for (const Platziertes& p : alle) {
            if (mass.laenge && p.kasten.hoehe() > laenge) {
                return passtNicht(teile[p.platz.teil].name, wahl_, "lang", p.kasten.hoehe(),
                                  laenge);
            }
        }
        // Without a fixed length everything stays on one mat, even when nothing was placed; with
        // one, an empty list gives no mat at all.
        const auto matten =
            mass.laenge ? aufMatten(alle, laenge) : std::vector<std::vector<Platziertes>>{alle};
        for (std::size_t i = 0; i < matten.size(); ++i) {
            // The numbers start again with each group. The name also tells `untergruppe` where a
            // new mat begins, so neighbouring mats need different names.
            const std::string name =
                g.name + " \xE2\x80\x93 " + std::string(mattentitel(wahl_.matte)) + " " +
                std::to_string(i + 1) + " von " + std::to_string(matten.size());
            legeMatte(g, matten[i], mass, rand, name);
        }
        return std::nullopt;
    }

    // Callable only on an object given up, as the sheet is moved out of it. `links_` already
    // includes the gap after the last mat: two mats 30 wide leave it at 64, and the sheet is 62
    // wide. With no mat the maximum keeps the width at 0 instead of -2.
    Plotterbogen fertig() && {
        bogen_.umfang = {0, 0, std::max(links_ - mattenabstand, 0.0), hoehe_};
        return std::move(bogen_);
    }

private:
    void legeMatte(const Plottergruppe& g, const std::vector<Platziertes>& teile,
                   const Mattenmass& mass, double rand, const std::string& name) {
        double laenge = mass.laenge.value_or(0);
        // The field then ends one margin below the lowest piece. `unten` counts from inside the
        // upper margin, so both margins are added: a lowest edge at 80 with a margin of 1 gives
        // 82.
        if (!mass.laenge) {
            for (const Platziertes& p : teile) {
                laenge = std::max(laenge, p.kasten.unten + 2 * rand);
            }
        }
        const Rechteck feld{links_, 0, mass.breite, laenge};
        for (const Platziertes& p : teile) {
            zeichner_.zeichne(g.stuecke[p.platz.teil], p.platz.drehung,
                              {feld.links + rand + p.platz.verschiebung.x,
                               feld.oben + rand + p.platz.verschiebung.y},
                              name);
        }
        Gruppe& umriss = untergruppe(bogen_.zeichnung, ebeneMatte, name);
        umriss.elemente.push_back(Linienzug{{{feld.links, feld.oben},
                                             {feld.rechts(), feld.oben},
                                             {feld.rechts(), feld.unten()},
                                             {feld.links, feld.unten()}},
                                            true,
                                            Strich{plotterlinie},
                                            std::nullopt});
        umriss.elemente.push_back(blatttext({feld.links + rand, feld.oben + rand}, name, 0.5));
        bogen_.matten.push_back({name, feld, static_cast<int>(teile.size())});
        links_ += mass.breite + mattenabstand;
        hoehe_ = std::max(hoehe_, laenge);
    }

    const Rosette& r_;
    const Plotterwahl& wahl_;
    // Has to stand before `zeichner_`, which is bound to its drawing on construction. A copied
    // `Mattenleger` would go on drawing into the sheet of the one it was copied from.
    Plotterbogen bogen_;
    Plotterzeichner zeichner_;
    double links_ = 0;
    double hoehe_ = 0;
};

} // namespace

// One group per ring in the order of `ringe`, a ring listed twice giving two groups. No fabric is
// assigned, so the width is asked for without one.
std::vector<Plottergruppe> plottergruppenJeRing(const Rosette& rosette, const Faerbung& faerbung,
                                                const std::vector<int>& ringe,
                                                const Stoffbedarfswahl& wahl) {
    std::vector<Plottergruppe> gruppen;
    for (const int ring : ringe) {
        gruppen.push_back({stueckname(ring, Stueckart::ganz),
                           stueckeDesRings(rosette, faerbung, ring),
                           stoffbreiteVon(std::nullopt, {}, wahl)});
    }
    return gruppen;
}

std::vector<Plottergruppe> plottergruppenJeStoff(const Rosette& rosette,
                                                 const std::vector<Stoff>& stoffe,
                                                 const Faerbung& faerbung,
                                                 const Stoffbedarfswahl& wahl) {
    std::vector<Plottergruppe> gruppen;
    for (const Stoffstuecke& s : stueckeJeStoff(rosette, faerbung)) {
        gruppen.push_back(
            {stoffname(s.stoff, stoffe), s.stuecke, stoffbreiteVon(s.stoff, stoffe, wahl)});
    }
    return gruppen;
}

Plotterergebnis plotterbogenFuer(const Rosette& r, const std::vector<Stoff>& stoffe,
                                 const Faerbung& faerbung, const Bogenwahl& bogen,
                                 const Stoffbedarfswahl& wahl, Matte matte) {
    if (auto fehler = pruefeRingauswahl(bogen.ringe, r.teilung.ringe)) {
        return *fehler;
    }
    const Zuschnittoptionen zuschnitt{bogen.nahtzugabe, bogen.fadenlauf, bogen.einheit};
    // The chosen rings narrow the groups only while the rosette is uncoloured. A coloured one is
    // grouped by fabric without regard to them, though a faulty choice has already been turned
    // away above.
    const std::vector<Plottergruppe> gruppen =
        ungefaerbt(faerbung)
            ? plottergruppenJeRing(r, faerbung, gewaehlteRinge(bogen.ringe, r.teilung.ringe), wahl)
            : plottergruppenJeStoff(r, stoffe, faerbung, wahl);
    return legeAufMatten(r, gruppen, {matte, zuschnitt, erlaubteDrehungen(wahl)});
}

std::vector<Stueck> stueckeDerRinge(const Rosette& r, const Faerbung& faerbung,
                                    const std::vector<int>& ringe) {
    std::vector<Stueck> stuecke;
    for (const int ring : ringe) {
        for (Stueck& s : stueckeDesRings(r, faerbung, ring)) {
            stuecke.push_back(std::move(s));
        }
    }
    return stuecke;
}

// All or nothing: the first group that does not fit returns its error, and the mats laid before it
// are dropped with `leger`. An empty list gives a sheet without mats, its width and height 0.
Plotterergebnis legeAufMatten(const Rosette& rosette, const std::vector<Plottergruppe>& gruppen,
                              const Plotterwahl& wahl) {
    Mattenleger leger(rosette, wahl);
    for (const Plottergruppe& g : gruppen) {
        if (auto fehler = leger.lege(g)) {
            return *fehler;
        }
    }
    return std::move(leger).fertig();
}

} // namespace rosette

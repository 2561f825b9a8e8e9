#include "planzeichnung.h"

#include "bedarfstabelle.h"
#include "bogen/polygone.h"
#include "bogenwahl/seite.h"
#include "schablonen/umriss.h"
#include "schablonen/zahltext.h"
#include "zeichnung/textschaetzung.h"

#include <algorithm>
#include <cmath>

namespace rosette {

namespace {

// Sizes on paper, centimetres; on the 1:1 canvas they are taken this many times larger.
constexpr double leinwandfaktor = 5;
constexpr double groesseTitel = 0.45;
constexpr double groesseAngaben = 0.3;
constexpr double groesseMass = 0.22;
constexpr double groesseStueck = 0.22;
// A piece's name takes at most this share of its outline's smaller extent.
constexpr double stueckAnteil = 0.35;
constexpr double kopfhoehe = 2.2;    // above the strip: title, figures, scale bar
constexpr double fusshoehe = 0.8;    // below it: the key
constexpr double linealbreite = 1.3; // left of the strip: its ruler
constexpr double rechterRand = 2.0;  // right of it: the grainline
constexpr double randlinie = 0.01;
constexpr double schnittlinie = 0.015;
constexpr double balkenabstand = 0.4;         // between the scale's line and its bar
constexpr double leinwandabstand = 30;        // between two strips of the canvas, centimetres
constexpr double abstandDerZeichnungen = 0.8; // between two fabrics on one page
const std::string beschriftung = "Beschriftung";

// Where the strip of fabric is put on paper: a point of the fabric (x from its selvedge, y
// along it from `von`) at `ursprung` + (x, y − von) / massstab.
struct Abbildung {
    Blattpunkt ursprung;
    double massstab = planmassstab;
    double von = 0;
    double bis = 0;
    Blattpunkt auf(double x, double y) const {
        return {ursprung.x + x / massstab, ursprung.y + (y - von) / massstab};
    }
};

// The text sizes of one drawing: paper sizes, or the canvas's.
struct Groessen {
    double faktor = 1;
    double titel() const { return groesseTitel * faktor; }
    double angaben() const { return groesseAngaben * faktor; }
    double mass() const { return groesseMass * faktor; }
    double stueck() const { return groesseStueck * faktor; }
    double linie(double breite) const { return breite * faktor; }
};

Text text(Blattpunkt ort, std::string inhalt, double groesse, bool fett = false,
          Anker anker = Anker::obenLinks) {
    return blatttext(ort, std::move(inhalt), groesse, fett, anker);
}

Linienzug linie(std::vector<Blattpunkt> punkte, double breite, Linienart art, bool zu = false) {
    return blattlinie(std::move(punkte), art, breite, zu);
}

// The scale bar and the ruler along the strip in the maker's unit, lengths of fabric in
// centimetres: a bar of 50 cm ticked every 10 cm, the ruler ticked every 10 cm and numbered every
// 50; in inches a bar of 20 in ticked every 5 in, the ruler ticked every 5 in and numbered
// every 20.
struct Planmasse {
    Masseinheit einheit = Masseinheit::zentimeter;
    double balken = 50;
    double schritt = 10;
    double beschriftung = 50;
};

Planmasse planmasse(Masseinheit einheit) {
    if (einheit == Masseinheit::zoll) {
        return {einheit, 20 * zentimeterProZoll, 5 * zentimeterProZoll, 20 * zentimeterProZoll};
    }
    return {};
}

std::string meter(double cm) {
    return mitKomma(cm / 100, "0.00") + " m";
}

std::string angaben(const Stofflage& l, const Stoffzeile& z, Masseinheit e) {
    const std::string laenge =
        e == Masseinheit::zoll ? massText(z.laenge, e, "0.0") : meter(z.laenge);
    return massText(l.breite, e, "0.#") + " breit (" + massText(l.breite - 2 * webkante, e, "0.#") +
           " nutzbar), " + std::to_string(z.teile) + " Teile, Länge des Plans " + laenge +
           ", zu kaufen " + kauftext(z.kaufen, e) + ", Verschnitt " + mitKomma(z.verschnitt, "0") +
           " %";
}

std::string massstabstext(double massstab) {
    return "Maßstab 1:" + mitKomma(massstab, "0");
}

// A bar of fabric, ticked, from `links` on.
void zeichneMassstab(Gruppe& g, Blattpunkt links, double massstab, const Groessen& gr,
                     const Planmasse& m) {
    const double laenge = m.balken / massstab;
    const double hoch = gr.mass() * 0.6;
    g.elemente.push_back(
        linie({links, {links.x + laenge, links.y}}, gr.linie(0.02), Linienart::durchgezogen));
    for (double cm = 0; cm <= m.balken + 1e-9; cm += m.schritt) {
        const double x = links.x + cm / massstab;
        g.elemente.push_back(
            linie({{x, links.y - hoch}, {x, links.y}}, gr.linie(0.02), Linienart::durchgezogen));
    }
    g.elemente.push_back(
        text({links.x, links.y + 0.2 * gr.faktor}, "0", gr.mass(), false, Anker::obenLinks));
    g.elemente.push_back(text({links.x + laenge, links.y + 0.2 * gr.faktor},
                              massText(m.balken, m.einheit, "0"), gr.mass()));
}

// The outline of the strip, its selvedges dotted, and the ruler's ticks along its left edge.
void zeichneStreifen(Gruppe& g, const Stofflage& l, const Abbildung& a, const Groessen& gr,
                     const Planmasse& m) {
    const Blattpunkt ol = a.auf(0, a.von);
    const Blattpunkt ur = a.auf(l.breite, a.bis);
    g.elemente.push_back(linie({ol, {ur.x, ol.y}, ur, {ol.x, ur.y}}, gr.linie(randlinie),
                               Linienart::durchgezogen, true));
    for (const double x : {webkante, l.breite - webkante}) {
        g.elemente.push_back(
            linie({a.auf(x, a.von), a.auf(x, a.bis)}, gr.linie(randlinie), Linienart::gepunktet));
    }
    const double erster = std::ceil(a.von / m.schritt - 1e-9) * m.schritt;
    for (double y = erster; y <= a.bis + 1e-9; y += m.schritt) {
        const Blattpunkt p = a.auf(0, y);
        const double rest = std::fmod(y + 1e-6, m.beschriftung);
        const bool lang = rest < 2e-6;
        const double laenge = (lang ? 0.3 : 0.15) * gr.faktor;
        g.elemente.push_back(
            linie({{p.x - laenge, p.y}, p}, gr.linie(randlinie), Linienart::durchgezogen));
        if (lang) {
            g.elemente.push_back(text({p.x - 0.75 * gr.faktor, p.y},
                                      mitKomma(inEinheit(y, m.einheit), "0"), gr.mass(), false,
                                      Anker::mitte));
        }
    }
}

// A double arrow beside the strip along its length, as long as the strip allows: the grainline
// of every piece.
void zeichneFadenlauf(Gruppe& g, const Stofflage& l, const Abbildung& a, const Groessen& gr) {
    const Blattpunkt oben = a.auf(l.breite, a.von);
    const double hoehe = (a.bis - a.von) / a.massstab;
    const double x = oben.x + 0.4 * gr.faktor;
    const double y0 = oben.y + 0.3 * gr.faktor;
    const double y1 = y0 + std::clamp(hoehe - 0.6 * gr.faktor, 0.6 * gr.faktor, 3 * gr.faktor);
    const double s = 0.15 * gr.faktor;
    const double b = gr.linie(0.02);
    g.elemente.push_back(linie({{x, y0}, {x, y1}}, b, Linienart::durchgezogen));
    g.elemente.push_back(
        linie({{x - s, y0 + s}, {x, y0}, {x + s, y0 + s}}, b, Linienart::durchgezogen));
    g.elemente.push_back(
        linie({{x - s, y1 - s}, {x, y1}, {x + s, y1 - s}}, b, Linienart::durchgezogen));
    g.elemente.push_back(text({x + 0.25 * gr.faktor, (y0 + y1) / 2 + gr.mass() / 3}, "Fadenlauf",
                              gr.mass(), false, Anker::grundlinie));
}

Polygon aufsPapier(const Umriss& u, const Abbildung& a) {
    Polygon p;
    for (const Ebenenpunkt& q : u) {
        p.push_back(a.auf(webkante + q.x, q.y));
    }
    return p;
}

Rechteck abschnitt(const Stofflage& l, const Abbildung& a) {
    const Blattpunkt ol = a.auf(0, a.von);
    const Blattpunkt ur = a.auf(l.breite, a.bis);
    return {ol.x, ol.y, ur.x - ol.x, ur.y - ol.y};
}

// Every piece of the layout that reaches into the part of the strip from `von` to `bis`, cut
// off where that part ends; its name where its centre lies in it.
void zeichneStuecke(Gruppe& stuecke, Gruppe& namen, const Stofflage& l, const Abbildung& a,
                    const Groessen& gr) {
    const Rechteck feld = abschnitt(l, a);
    for (const Platzierung& p : l.anordnung.platzierungen) {
        const Umriss u = platziert(l.teile[p.teil].umriss, p);
        const Kasten k = umgebenderKasten(u);
        if (k.unten <= a.von || k.oben >= a.bis) {
            continue;
        }
        const Polygon papier = aufsPapier(u, a);
        const Linienzug umriss =
            linie(papier, gr.linie(schnittlinie), Linienart::durchgezogen, true);
        for (Linienzug& teil : beschneide(umriss, feld)) {
            stuecke.elemente.push_back(std::move(teil));
        }
        const Blattpunkt mitte = schwerpunkt(papier);
        if (mitte.y >= feld.oben && mitte.y < feld.unten()) {
            const double groesse =
                std::min(gr.stueck(), stueckAnteil * std::min(k.breite(), k.hoehe()) / a.massstab);
            namen.elemente.push_back(
                text(mitte, stueckkuerzel(l.stuecke[p.teil]), groesse, false, Anker::mitte));
        }
    }
}

// One fabric's strip from `a.von` to `a.bis`: its pieces in the group of its name, the rest in
// the group's "Beschriftung".
Gruppe stoffgruppe(const Stofflage& l, const Abbildung& a, const Groessen& gr, const Planmasse& m) {
    Gruppe g{l.name, {}, {Gruppe{beschriftung, {}, {}}}};
    Gruppe& namen = g.gruppen.front();
    zeichneStreifen(namen, l, a, gr, m);
    if (l.fadenlauf) {
        zeichneFadenlauf(namen, l, a, gr);
    }
    zeichneStuecke(g, namen, l, a, gr);
    return g;
}

void zeichneKopf(Gruppe& g, Blattpunkt ort, const Stofflage& l, const Stoffzeile& z,
                 const std::string& nachsatz, double massstab, const Groessen& gr,
                 const Planmasse& m) {
    g.elemente.push_back(text(ort, "Zuschnittplan: " + l.name, gr.titel(), true));
    g.elemente.push_back(
        text({ort.x, ort.y + 0.7 * gr.faktor}, angaben(l, z, m.einheit), gr.angaben()));
    const Text zeile =
        text({ort.x, ort.y + 1.25 * gr.faktor}, massstabstext(massstab) + nachsatz, gr.angaben());
    // The bar at its usual place, or right of a long line ("… Teil 6 von 8, ab 1235 cm)").
    const double balken = std::max(ort.x + 9 * gr.faktor, geschaetzterTextkasten(zeile).rechts() +
                                                              balkenabstand * gr.faktor);
    g.elemente.push_back(zeile);
    zeichneMassstab(g, {balken, ort.y + 1.45 * gr.faktor}, massstab, gr, m);
}

const char* schluessel() {
    return "2a: Ring 2 Teil a (tangentiale Fläche), 2b: Teil b (radiale Fläche), 2g: Grund; "
           "gepunktet: Webkante";
}

// A page for the fabric: upright at 1:10 where the strip fits across, else turned, else at
// 1:20.
struct Seitenwahl {
    Seite seite;
    double massstab;
};

Seitenwahl seitenwahl(double breite) {
    for (const Ausrichtung a : {Ausrichtung::hochformat, Ausrichtung::querformat}) {
        const Seite s = seite(Papierformat::a4, a);
        if (breite / planmassstab + linealbreite + rechterRand <= s.druckbereich.breite) {
            return {s, planmassstab};
        }
    }
    return {seite(Papierformat::a4), planmassstabBreit};
}

bool gleich(const Seitenwahl& a, const Seitenwahl& b) {
    return a.seite == b.seite && a.massstab == b.massstab;
}

double laengeJeSeite(const Seitenwahl& w) {
    return (w.seite.druckbereich.hoehe - kopfhoehe - fusshoehe) * w.massstab;
}

// One fabric's drawing on a page, or the part of it that page holds.
struct Abschnitt {
    std::size_t lage = 0;
    int teil = 0; // of the fabric's parts, from 0
    int teile = 1;
    double von = 0; // along the strip, centimetres of fabric
    double bis = 0;
    double oben = 0; // where its title stands on the page
};

struct Planseite {
    Seitenwahl wahl;
    std::vector<Abschnitt> abschnitte;
    double frei = 0; // paper y where the next drawing may start
};

// Fabric after fabric, each from a page of its own on unless the whole of it fits below the
// one before on the same kind of page; a strip longer than a page goes on over the next ones.
std::vector<Planseite> seitenplan(const Stofflagen& lagen) {
    std::vector<Planseite> seiten;
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        const Seitenwahl w = seitenwahl(lagen[i].breite);
        const double laenge = lagen[i].anordnung.laenge;
        const double hoch = kopfhoehe + laenge / w.massstab;
        if (!seiten.empty() && gleich(seiten.back().wahl, w) &&
            seiten.back().frei + hoch <= w.seite.druckbereich.unten() - fusshoehe) {
            Planseite& s = seiten.back();
            s.abschnitte.push_back({i, 0, 1, 0, laenge, s.frei});
            s.frei += hoch + abstandDerZeichnungen;
            continue;
        }
        // As few pages as the strip needs, each holding the same length, so that the last
        // holds no sliver of a few centimetres.
        const int teile =
            std::max(1, static_cast<int>(std::ceil(laenge / laengeJeSeite(w) - 1e-9)));
        const double jeSeite = laenge / teile;
        for (int t = 0; t < teile; ++t) {
            const double von = t * jeSeite;
            const double bis = t + 1 == teile ? laenge : von + jeSeite;
            const double oben = w.seite.druckbereich.oben;
            seiten.push_back({w,
                              {{i, t, teile, von, bis, oben}},
                              oben + kopfhoehe + (bis - von) / w.massstab + abstandDerZeichnungen});
        }
    }
    return seiten;
}

void zeichneAbschnitt(Blatt& b, const Planseite& s, const Abschnitt& ab, const Stofflagen& lagen,
                      const Stoffbedarf& bedarf, int nummer, int seiten) {
    const Stofflage& l = lagen[ab.lage];
    const Rechteck& d = s.wahl.seite.druckbereich;
    const Abbildung a{
        {d.links + linealbreite, ab.oben + kopfhoehe}, s.wahl.massstab, ab.von, ab.bis};
    const Groessen gr;
    const Planmasse m = planmasse(bedarf.einheit);
    Gruppe g = stoffgruppe(l, a, gr, m);
    std::string nachsatz = " – Blatt " + std::to_string(nummer) + " von " + std::to_string(seiten);
    if (ab.teile > 1) {
        nachsatz += " (" + l.name + ": Teil " + std::to_string(ab.teil + 1) + " von " +
                    std::to_string(ab.teile) + ", ab " + massText(ab.von, m.einheit, "0") + ")";
    }
    zeichneKopf(g.gruppen.front(), {d.links, ab.oben}, l, bedarf.stoffe.at(ab.lage), nachsatz,
                s.wahl.massstab, gr, m);
    b.zeichnung.inhalt.gruppen.push_back(std::move(g));
}

Blatt planseite(const Planseite& s, const Stofflagen& lagen, const Stoffbedarf& bedarf, int nummer,
                int seiten) {
    Blatt b{s.wahl.seite, blattzeichnung(), std::nullopt};
    for (const Abschnitt& ab : s.abschnitte) {
        zeichneAbschnitt(b, s, ab, lagen, bedarf, nummer, seiten);
    }
    const Rechteck& d = s.wahl.seite.druckbereich;
    b.zeichnung.inhalt.elemente.push_back(
        text({d.links, d.unten() - groesseAngaben}, schluessel(), groesseMass));
    return b;
}

} // namespace

std::string stueckkuerzel(const Stueck& s) {
    const std::string ring = std::to_string(s.ring);
    switch (s.art) {
    case Stueckart::teilA:
        return ring + "a";
    case Stueckart::teilB:
        return ring + "b";
    case Stueckart::grund:
        return ring + "g";
    case Stueckart::ganz:
        break;
    }
    return ring;
}

std::vector<Blatt> zuschnittplanBlaetter(const Stofflagen& lagen, const Stoffbedarf& bedarf) {
    const std::vector<Planseite> plan = seitenplan(lagen);
    std::vector<Blatt> blaetter;
    for (const Planseite& s : plan) {
        blaetter.push_back(planseite(s, lagen, bedarf, static_cast<int>(blaetter.size()) + 1,
                                     static_cast<int>(plan.size())));
    }
    return blaetter;
}

Blatt zuschnittplanLeinwand(const Stofflagen& lagen, const Stoffbedarf& bedarf) {
    const Groessen gr{leinwandfaktor};
    const double rand = 10;
    const double kopf = kopfhoehe * leinwandfaktor;
    Blatt b{{}, blattzeichnung(), std::nullopt};
    double x = rand + linealbreite * leinwandfaktor;
    double laengste = 0;
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        const Stofflage& l = lagen[i];
        const Abbildung a{{x, rand + kopf}, 1, 0, l.anordnung.laenge};
        const Planmasse m = planmasse(bedarf.einheit);
        Gruppe g = stoffgruppe(l, a, gr, m);
        zeichneKopf(g.gruppen.front(), {x - linealbreite * leinwandfaktor, rand}, l,
                    bedarf.stoffe.at(i), "", 1, gr, m);
        b.zeichnung.inhalt.gruppen.push_back(std::move(g));
        x += l.breite + rechterRand * leinwandfaktor + leinwandabstand +
             linealbreite * leinwandfaktor;
        laengste = std::max(laengste, l.anordnung.laenge);
    }
    const double breite = x - leinwandabstand - linealbreite * leinwandfaktor + rand;
    const double hoehe = rand + kopf + laengste + rand;
    b.seite = {std::max(breite, 60.0), hoehe, {0, 0, std::max(breite, 60.0), hoehe}};
    return b;
}

} // namespace rosette

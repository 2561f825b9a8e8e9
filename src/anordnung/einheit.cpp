/*
 * Turns outlines into units ready for placing, with their geometry worked out beforehand for each
 * turn. An outline is first widened and split into convex parts; a unit then gets one entry per
 * usable turn, holding its members' widened parts on the integer grid and their cutting lines in
 * centimetres. Both the entries and the final placements get a member's position from the same
 * function, so what was tested for overlap is what is later reported.
 */
#include "einheit.h"

#include "konvex.h"

#include <algorithm>
#include <cmath>

namespace rosette::ganzzahlig {

namespace {

// A sharp corner of the widened outline is cut off square this many offsets from the corner;
// the cut still keeps the full offset from the corner.
constexpr double gehrungsgrenze = 2.0;

// Turns that differ by less than this are the same turn.
constexpr double gleicheDrehung = 1e-9;

// Clipper offsets in grid units, so a gap of 1 cm widens the outline by 5000 + 3 units on every
// side. Each piece carries half the gap, and two neighbours together keep all of it.
Polygon verbreitert(const Umriss& umriss, double abstand) {
    ClipperLib::ClipperOffset versatz(gehrungsgrenze);
    versatz.AddPath(zuPolygon(umriss), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths ergebnis;
    versatz.Execute(ergebnis, abstand / 2 * einheitenProZentimeter + rundungsreserve);
    // A simple outline widened stays one polygon; should a caller's outline touch itself, the
    // largest part is what the gap is kept around.
    return *std::max_element(ergebnis.begin(), ergebnis.end(), [](const auto& a, const auto& b) {
        return std::abs(doppelteFlaeche(a)) < std::abs(doppelteFlaeche(b));
    });
}

bool erlaubt(double grad, const std::vector<double>& drehungen) {
    return std::any_of(drehungen.begin(), drehungen.end(), [&](double d) {
        const double u = std::abs(normiert(d) - normiert(grad));
        // The second test catches turns on either side of the full circle: 0 and 359.9999999999
        // differ by almost 360 yet are the same turn.
        return u < gleicheDrehung || u > 360 - gleicheDrehung;
    });
}

Umriss bewegt(const Umriss& umriss, double grad, Ebenenpunkt um) {
    Umriss r;
    r.reserve(umriss.size());
    for (const Ebenenpunkt& p : umriss) {
        const Ebenenpunkt q = gedreht(p, grad);
        r.push_back({q.x + um.x, q.y + um.y});
    }
    return r;
}

// Adds one member as it lies with the unit's origin at (0, 0). `lage.drehung` must be set
// beforehand, and `lage.umriss` must start as the box of an empty outline. The box grows around
// the cutting line only, not the widened parts, so lengths and widths measured from it leave out
// the gap.
void fuegeMitgliedHinzu(Einheitslage& lage, const Mitglied& m, const Teilform& form) {
    const Platzierung p = platzierungDes(m, lage.drehung, {0, 0});
    for (const Umriss& teil : form.huellteile) {
        lage.huellteile.push_back(zuPolygon(bewegt(teil, p.drehung, p.verschiebung)));
    }
    lage.umrisse.push_back(bewegt(form.umriss, p.drehung, p.verschiebung));
    const rosette::Kasten k = umgebenderKasten(lage.umrisse.back());
    lage.umriss = {std::min(lage.umriss.links, k.links), std::min(lage.umriss.oben, k.oben),
                   std::max(lage.umriss.rechts, k.rechts), std::max(lage.umriss.unten, k.unten)};
}

// Must run after the members are added and needs at least one widened part, since the first one
// starts the union.
void umschliesse(Einheitslage& lage) {
    lage.huelle = rahmen(lage.huellteile.front());
    for (const Polygon& p : lage.huellteile) {
        lage.huelle = vereinigt(lage.huelle, rahmen(p));
    }
}

Einheitslage einheitslage(double drehung, const std::vector<Mitglied>& mitglieder,
                          const std::vector<Teilform>& formen) {
    Einheitslage lage;
    lage.drehung = drehung;
    // A default box would lie at (0, 0) and pull the origin into the union; the empty outline's
    // box does not.
    lage.umriss = umgebenderKasten(Umriss{});
    for (const Mitglied& m : mitglieder) {
        fuegeMitgliedHinzu(lage, m, formen[m.teil]);
    }
    umschliesse(lage);
    return lage;
}

} // namespace

Teilform teilform(const Umriss& umriss, double abstand) {
    Teilform f{umriss, {}, flaeche(umriss)};
    for (const Polygon& teil : konvexeTeile(verbreitert(umriss, abstand))) {
        f.huellteile.push_back(zuUmriss(teil));
    }
    return f;
}

Einheit einheitInLagen(int form, std::size_t teil, const std::vector<Lagenform>& lagen) {
    // The member's own turn and offset are zero, so each form is turned by the entry's turn alone.
    // The forms are therefore passed as drawn, not already turned.
    const Mitglied m{teil, 0, {0, 0}};
    Einheit e{form, {m}, {}, 0};
    for (const Lagenform& l : lagen) {
        Einheitslage lage;
        lage.drehung = normiert(l.drehung);
        lage.umriss = umgebenderKasten(Umriss{});
        fuegeMitgliedHinzu(lage, m, l.form);
        umschliesse(lage);
        e.lagen.push_back(std::move(lage));
        // The outlines may differ from turn to turn, so the largest area stands for the unit.
        e.flaeche = std::max(e.flaeche, l.form.flaeche);
    }
    return e;
}

// `fmod` keeps the sign of its argument, hence the correction: -90 becomes 270 and 450 becomes 90.
double normiert(double grad) {
    const double r = std::fmod(grad, 360.0);
    return r < 0 ? r + 360 : r;
}

Platzierung platzierungDes(const Mitglied& m, double drehung, Ebenenpunkt ort) {
    // The offset turns with the unit: a member at (10, 0) lies at (-10, 0) from the origin once
    // the unit is turned by 180. The copy number stays 0 here and is given out when the layout is
    // assembled.
    const Ebenenpunkt v = gedreht(m.versatz, drehung);
    return {m.teil, 0, normiert(drehung + m.drehung), {v.x + ort.x, v.y + ort.y}};
}

Einheit einheit(int form, std::vector<Mitglied> mitglieder, const std::vector<Teilform>& formen,
                const std::vector<double>& drehungen) {
    Einheit e{form, std::move(mitglieder), {}, 0};
    for (const Mitglied& m : e.mitglieder) {
        e.flaeche += formen[m.teil].flaeche;
    }
    for (double d : drehungen) {
        // With 0 and 180 allowed, a pair whose second member is turned by 180 passes at both: at
        // 180 that member reaches 360, which counts as 0. If no turn passes, the unit has no
        // entries and cannot be laid.
        const bool alle =
            std::all_of(e.mitglieder.begin(), e.mitglieder.end(),
                        [&](const Mitglied& m) { return erlaubt(d + m.drehung, drehungen); });
        if (alle) {
            e.lagen.push_back(einheitslage(normiert(d), e.mitglieder, formen));
        }
    }
    return e;
}

} // namespace rosette::ganzzahlig

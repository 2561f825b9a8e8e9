#include "obj_text.h"

#include "entwurf/faerbungsbild.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace rosette {

namespace {

constexpr std::string_view grauName = "ungefaerbt";

// Umlauts and sharp s as UTF-8, and how they are spelt out; the accented letters of fabric
// names such as "Rosé" or "Crêpe" lose their accent.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> umschrift{{
    {"\xC3\xA4", "ae"}, {"\xC3\xB6", "oe"}, {"\xC3\xBC", "ue"}, {"\xC3\x84", "Ae"},
    {"\xC3\x96", "Oe"}, {"\xC3\x9C", "Ue"}, {"\xC3\x9F", "ss"}, {"\xC3\xA0", "a"},
    {"\xC3\xA1", "a"},  {"\xC3\xA2", "a"},  {"\xC3\xA7", "c"},  {"\xC3\xA8", "e"},
    {"\xC3\xA9", "e"},  {"\xC3\xAA", "e"},  {"\xC3\x89", "E"},  {"\xC3\xB1", "n"},
    {"\xC3\xB3", "o"},  {"\xC3\xB4", "o"},  {"\xC3\xAD", "i"},
}};

// The characters a material name keeps. Plain range checks do not depend on the locale, and the
// bytes of a UTF-8 character beyond ASCII fail them all.
bool erlaubt(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

bool folgebyte(char c) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Makes a fabric name a single word for the OBJ and MTL lines: "Rosé 2" becomes "Rose_2".
// Different names can end up the same, which einmalig sorts out afterwards.
std::string bereinigt(std::string_view name) {
    std::string ergebnis;
    std::size_t k = 0;
    while (k < name.size()) {
        bool umschrieben = false;
        for (const auto& [utf8, ersatz] : umschrift) {
            // Near the end of the name substr returns fewer bytes, so a character cut short
            // matches nothing here.
            if (name.substr(k, utf8.size()) == utf8) {
                ergebnis += ersatz;
                k += utf8.size();
                umschrieben = true;
                break;
            }
        }
        if (umschrieben) {
            continue;
        }
        ergebnis += erlaubt(name[k]) ? name[k] : '_';
        ++k;
        while (k < name.size() && folgebyte(name[k])) {
            ++k; // the rest of a character that has become '_'
        }
    }
    return ergebnis.empty() ? "Stoff" : ergebnis;
}

// A second "Rot" becomes "Rot_2", or "Rot_3" if a fabric already took "Rot_2". The result is
// entered in vergeben, so later names avoid it too.
std::string einmalig(const std::string& name, std::set<std::string>& vergeben) {
    std::string kandidat = name;
    for (int zaehler = 2; vergeben.count(kandidat) > 0; ++zaehler) {
        kandidat = name + "_" + std::to_string(zaehler);
    }
    vergeben.insert(kandidat);
    return kandidat;
}

// Fixed-point text that does not depend on the machine's locale.
// A value that rounds to zero is written without a sign.
std::string zahl(double wert, int stellen) {
    // Without this, -0.000001 with 5 places would read "-0.00000". It also catches the negative
    // zero that eckzeile makes from y = 0.
    if (std::abs(wert) < 0.5 * std::pow(10.0, -stellen)) {
        wert = 0;
    }
    std::array<char, 64> puffer{};
    const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                                    std::chars_format::fixed, stellen)
                          .ptr;
    return std::string(puffer.data(), ende);
}

bool hatUngefaerbte(const Modell3d& modell, const Flaechenstoffe& faerbung) {
    for (const Flaeche3d& f : modell.flaechen) {
        if (!materialVon(faerbung, f)) {
            return true;
        }
    }
    return false;
}

// The model stands on the x-y plane with z up; OBJ readers expect y up, so (x, y, z) becomes
// (x, z, -y), a quarter turn that keeps every face's winding.
std::string eckzeile(const Punkt3d& p) {
    return "v " + zahl(p.x, 5) + " " + zahl(p.z, 5) + " " + zahl(-p.y, 5) + "\n";
}

// Numbers the corners by the text they are written as, so that two corners the file cannot
// tell apart are one vertex: every fold and every seam is then shared by index, however the
// arithmetic reached its two ends.
class Eckennummern {
public:
    std::size_t nummer(const Punkt3d& p) {
        std::string zeile = eckzeile(p);
        const auto [eintrag, neu] = nummern_.try_emplace(zeile, nummern_.size() + 1);
        if (neu) {
            ecken_ += zeile;
        }
        return eintrag->second;
    }
    const std::string& ecken() const { return ecken_; }

private:
    std::map<std::string, std::size_t> nummern_;
    std::string ecken_;
};

// Each face a group of its own, named as the drawings name it, so that anyone can see which
// piece carries which fabric.
std::string flaechentext(const Flaeche3d& f, const std::string& material, Eckennummern& nummern) {
    std::string text =
        "g " + flaechenname({f.ring, f.segment, f.art}) + "\nusemtl " + material + "\n";
    for (const Facette& facette : f.facetten) {
        text += "f";
        for (int k = 0; k < facette.anzahl; ++k) {
            text +=
                " " + std::to_string(nummern.nummer(facette.ecken[static_cast<std::size_t>(k)]));
        }
        text += "\n";
    }
    return text;
}

std::string kopf(const Modell3d& modell, const std::string& mtlName) {
    return "# Rosette, Masse in Zentimetern, y zeigt nach oben\n# " +
           dehnungszeile(modell.dehnung) + "\n# " + fertigmasszeile(fertigmass(modell)) +
           "\nmtllib " + mtlName + "\n";
}

} // namespace

// One name per material at the material's own index, then the grey's as the last. Fabrics are
// named first, so one called "ungefaerbt" keeps its name and the grey becomes "ungefaerbt_2".
std::vector<std::string> materialnamen(const Flaechenstoffe& faerbung) {
    std::set<std::string> vergeben;
    std::vector<std::string> namen;
    for (const Material& m : faerbung.materialien) {
        namen.push_back(einmalig(bereinigt(m.name), vergeben));
    }
    namen.push_back(einmalig(std::string(grauName), vergeben));
    return namen;
}

std::string modellAlsObj(const Modell3d& modell, const Flaechenstoffe& faerbung,
                         const std::string& mtlName) {
    const std::vector<std::string> namen = materialnamen(faerbung);
    Eckennummern nummern;
    std::string flaechen;
    for (int ring = 1; ring <= modell.ringe; ++ring) {
        flaechen += "o Ring_" + std::to_string(ring) + "\n";
        for (const Flaeche3d& f : modell.flaechen) {
            if (f.ring == ring) {
                const std::size_t m = materialVon(faerbung, f).value_or(namen.size() - 1);
                flaechen += flaechentext(f, namen[m], nummern);
            }
        }
    }
    return kopf(modell, mtlName) + nummern.ecken() + flaechen;
}

std::string materialienAlsMtl(const Modell3d& modell, const Flaechenstoffe& faerbung) {
    const std::vector<std::string> namen = materialnamen(faerbung);
    std::string text = "# Rosette, ein Material je Stoff\n";
    // MTL wants colour parts from 0 to 1: the grey's 160 becomes 160 / 255 = 0.6275.
    const auto material = [&text](const std::string& name, const Farbe& farbe) {
        text += "\nnewmtl " + name + "\nKa 0 0 0\nKd " + zahl(farbe.rot / 255.0, 4) + " " +
                zahl(farbe.gruen / 255.0, 4) + " " + zahl(farbe.blau / 255.0, 4) +
                "\nKs 0 0 0\nillum 1\n";
    };
    for (std::size_t k = 0; k < faerbung.materialien.size(); ++k) {
        material(namen[k], faerbung.materialien[k].farbe);
    }
    // The grey is listed only when some face uses it, just as the OBJ text names it only then.
    if (hatUngefaerbte(modell, faerbung)) {
        material(namen.back(), ungefaerbtesGrau);
    }
    return text;
}

} // namespace rosette

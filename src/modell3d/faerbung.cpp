#include "faerbung.h"

namespace rosette {

namespace {

std::optional<int> hexziffer(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

std::optional<int> leseHexPaar(std::string_view zwei) {
    const auto hoch = hexziffer(zwei[0]);
    const auto tief = hexziffer(zwei[1]);
    if (!hoch || !tief) {
        return std::nullopt;
    }
    return *hoch * 16 + *tief;
}

} // namespace

std::optional<Farbe> leseFarbe(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    const auto r = leseHexPaar(text.substr(1, 2));
    const auto g = leseHexPaar(text.substr(3, 2));
    const auto b = leseHexPaar(text.substr(5, 2));
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return Farbe{*r, *g, *b};
}

std::optional<std::size_t> materialVon(const Flaechenstoffe& faerbung, const Flaeche3d& flaeche) {
    const auto eintrag = faerbung.zuordnung.find({flaeche.ring, flaeche.segment, flaeche.art});
    if (eintrag == faerbung.zuordnung.end() || eintrag->second >= faerbung.materialien.size()) {
        return std::nullopt;
    }
    return eintrag->second;
}

Farbe farbeVon(const Flaechenstoffe& faerbung, const Flaeche3d& flaeche) {
    const auto material = materialVon(faerbung, flaeche);
    return material ? faerbung.materialien[*material].farbe : ungefaerbtesGrau;
}

} // namespace rosette

#include "schriftpruefung.h"

#include "replay/schriftrollen.h"
#include "text/anfuehrung.h"
#include "ui/schriften.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QString>

#include <array>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <utility>

namespace rosette {

namespace {

constexpr char32_t weissesQuadrat = 0x25A1;

// What the program's own texts are written in; fonts-liberation2 has every one of them.
constexpr std::array<std::pair<char32_t, char32_t>, 5> eigeneZeichen{{
    {0x0020, 0x007E}, // ASCII
    {0x00A0, 0x017F}, // Latin-1 and Latin Extended-A: umlauts, ß, °, ×, ½
    {0x0391, 0x03C9}, // Greek: the angles αt, αr
    {0x2010, 0x2044}, // dashes, quotation marks, bullet, ellipsis
    {0x2190, 0x2199}, // arrows
}};

bool eigenes(char32_t zeichen) {
    for (const auto& [von, bis] : eigeneZeichen) {
        if (zeichen >= von && zeichen <= bis) {
            return true;
        }
    }
    return zeichen == 0x2212 || zeichen == weissesQuadrat; // minus sign, the replacement
}

// "„中“ (U+4E2D)"
std::string zeichenname(char32_t zeichen) {
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "U+%04X", static_cast<unsigned>(zeichen));
    return inAnfuehrungszeichen(QString::fromUcs4(&zeichen, 1).toStdString()) + " (" + nummer + ")";
}

// Goes through the texts of a drawing, replacing what no font has and noting the first of the
// program's own characters that is missing.
class Zeichenpruefung {
public:
    Zeichenpruefung(std::string pfad, std::ostream& hinweise)
        : pfad_(std::move(pfad)), hinweise_(hinweise) {}

    void pruefe(Gruppe& gruppe, const QFont& fensterschrift) {
        for (Element& element : gruppe.elemente) {
            if (auto* text = std::get_if<Text>(&element)) {
                pruefe(*text, fensterschrift);
            }
        }
        for (Gruppe& untergruppe : gruppe.gruppen) {
            pruefe(untergruppe, fensterschrift);
        }
    }

    // Whether any installed font has the character: Qt falls back to it where the text's own
    // font lacks it. Asked only for the rare character the text's font lacks, once each.
    bool irgendeineSchriftHat(char32_t zeichen) {
        if (const auto it = bekannt_.find(zeichen); it != bekannt_.end()) {
            return it->second;
        }
        bool gefunden = false;
        for (const QString& familie : QFontDatabase::families()) {
            gefunden = gefunden || QFontMetrics(QFont(familie)).inFontUcs4(zeichen);
        }
        return bekannt_[zeichen] = gefunden;
    }

    std::optional<Schreibfehler> fehler() const {
        if (!fehlend_) {
            return std::nullopt;
        }
        return Schreibfehler{schreibfehlerMeldung(
            pfad_, "Keine installierte Schrift kann das Zeichen " + zeichenname(*fehlend_) +
                       " zeigen; Abhilfe: das Paket " + inAnfuehrungszeichen(schriftpaket) +
                       " installieren")};
    }

private:
    void pruefe(Text& text, const QFont& fensterschrift) {
        const QFontMetrics masse(schriftDerRolle(text.rolle, fensterschrift));
        const QString inhalt =
            QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
        std::string neu;
        bool ersetzt = false;
        for (const char32_t zeichen : inhalt.toUcs4()) {
            if (QChar::isSpace(zeichen) || masse.inFontUcs4(zeichen) ||
                irgendeineSchriftHat(zeichen)) {
                neu += QString::fromUcs4(&zeichen, 1).toStdString();
            } else if (eigenes(zeichen)) {
                fehlend_ = fehlend_.value_or(zeichen);
                neu += QString::fromUcs4(&zeichen, 1).toStdString();
            } else {
                ersetze(zeichen, neu);
                ersetzt = true;
            }
        }
        if (ersetzt) {
            text.text = neu;
        }
    }

    // A white square where a font has one, else a question mark.
    void ersetze(char32_t zeichen, std::string& neu) {
        const std::string ersatz = irgendeineSchriftHat(weissesQuadrat) ? "\xE2\x96\xA1" : "?";
        neu += ersatz;
        if (gemeldet_.insert(zeichen).second) {
            hinweise_ << "Hinweis: Keine installierte Schrift hat das Zeichen "
                      << zeichenname(zeichen) << "; in " << inAnfuehrungszeichen(pfad_)
                      << " steht dafür " << inAnfuehrungszeichen(ersatz) << ".\n";
        }
    }

    std::string pfad_;
    std::ostream& hinweise_;
    std::optional<char32_t> fehlend_;
    std::set<char32_t> gemeldet_;
    std::map<char32_t, bool> bekannt_;
};

} // namespace

std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, Zeichnung& zeichnung,
                                           const QFont& fensterschrift, std::ostream& hinweise) {
    Zeichenpruefung pruefung(pfad, hinweise);
    pruefung.pruefe(zeichnung.inhalt, fensterschrift);
    return pruefung.fehler();
}

std::optional<Schreibfehler> pruefeSchrift(const std::string& pfad, std::span<Blatt> bogen,
                                           std::ostream& hinweise) {
    Zeichenpruefung pruefung(pfad, hinweise);
    for (Blatt& blatt : bogen) {
        pruefung.pruefe(blatt.zeichnung.inhalt, QFont());
    }
    return pruefung.fehler();
}

} // namespace rosette

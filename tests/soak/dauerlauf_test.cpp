#include "eingabegenerator.h"
#include "speicherstand.h"
#include "stuetze/fenstertest.h"

#include "eingabe/eingabepruefung.h"
#include "rosette/grundriss_befehl.h"
#include "rosette/schablonen_befehl.h"
#include "schablonen/bericht.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace rosette::test {
namespace {

// Enough for a slow growth to stand out of the noise between the end of the first thousand
// clicks and the end, and still within a minute under the sanitizers.
constexpr int klicks = 3000;
constexpr int abschnitt = 1000;
constexpr std::uint32_t saat = 20240607;

// Growth allowed between the end of the first thousand clicks and the end. The allocator's
// free lists, Qt's caches of laid-out texts and glyphs and the longest report or largest plan
// view first met late may take a little more (measured: about 10 KiB of heap, 100 KiB
// resident); a leak of 150 bytes per click over the last 2000 would exceed the heap allowance.
constexpr std::size_t heapZuwachsErlaubt = 256 * 1024;
constexpr std::size_t residentZuwachsErlaubt = 1024 * 1024;

const QString feldnamen[] = {QStringLiteral("txtEingabe01"), QStringLiteral("txtEingabe02"),
                             QStringLiteral("txtEingabe03"), QStringLiteral("txtEingabe04"),
                             QStringLiteral("txtEingabe05"), QStringLiteral("txtEingabe06")};

// The message of each field, in field order, as the user is shown it.
const std::string meldungen[] = {
    "unzulässiger Wert für Durchmesser",
    "unzulässige Anzahl Ringe",
    "unzulässiger Wert für Höhe im Mittelpunkt",
    " Unzulässiger Wert für Höhe am Aussenrand",
    "unzulässiger Wert für tangentialen Neigingswinkel",
    "unzulässiger Wert für radialen Neigungswinkel",
};

enum class Befehl { schablonen, grundriss };

// The window without a screen: the core's commands run on it alongside the real window, click
// for click, and what it records is what the real one must show.
class Modellfenster final : public Befehlsfenster, public Dateischreiber {
public:
    explicit Modellfenster(float zeilenhoehe) : aufzeichnung(zeilenhoehe) {}

    Zeichenflaeche& zeichenflaeche() override { return aufzeichnung; }
    void setzeStatus(std::string_view text) override { status = text; }
    void zeigeMeldung(std::string_view text) override { meldung.emplace_back(text); }
    std::optional<Schreibfehler> schreibe(const std::string& /*pfad*/,
                                          std::string_view inhalt) override {
        bericht = inhalt;
        return std::nullopt;
    }

    Aufzeichnung aufzeichnung;
    std::string status = " ";
    std::vector<std::string> meldung;
    std::string bericht;
};

// "rotor.txt" on disk; the writer puts every new report in place by renaming a fresh file, so
// an untouched report keeps its inode.
struct Dateistand {
    ino_t inode = 0;
    QByteArray inhalt;
    friend bool operator==(const Dateistand&, const Dateistand&) = default;
};

::testing::AssertionResult gleicheZeichnung(const std::vector<Zeichenoperation>& fenster,
                                            const std::vector<Zeichenoperation>& kern) {
    if (fenster.size() != kern.size()) {
        return ::testing::AssertionFailure()
               << "Fenster " << fenster.size() << " Operationen, Kern " << kern.size();
    }
    for (std::size_t i = 0; i < kern.size(); ++i) {
        if (!(fenster[i] == kern[i])) {
            return ::testing::AssertionFailure() << "Operation " << i << " weicht ab";
        }
    }
    return ::testing::AssertionSuccess();
}

double mebibyte(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void druckeStand(const char* wann, const Speicherstand& stand) {
    std::printf("[ Dauerlauf ] %-22s resident %7.2f MiB, Spitze %7.2f MiB, Heap %7.2f MiB\n", wann,
                mebibyte(stand.resident), mebibyte(stand.spitze), mebibyte(stand.heap));
}

// How often each outcome was met, so the run shows it went everywhere it should.
struct Zaehlung {
    std::map<std::string, int> abgelehnt[2]; // per command, per message
    int angenommen[2] = {0, 0};
    int bruchteiligeRinge = 0; // accepted "Schablonen" with a fractional ring count
};

class Dauerlauf : public Fenstertest {
protected:
    void tippeEin(const Feldeingabe& eingabe);
    void klickeInBeiden(Befehl befehl);
    void pruefeSchablonen(const Pruefergebnis& pruefung, const std::string& statusVorher,
                          const Dateistand& dateiNachher);
    void pruefeGrundriss(const Pruefergebnis& pruefung,
                         const std::vector<Zeichenoperation>& zeichnungVorher,
                         const Dateistand& dateiNachher);
    void klickeUndPruefe(int klick);
    void pruefeMeldung(const Pruefergebnis& pruefung);
    void pruefeGleichesBildWieKern();
    void zaehle(Befehl befehl, const Pruefergebnis& pruefung);
    void druckeBilanz(double sekunden) const;
    Dateistand berichtsstand() const;

    Feldtexte texte = standardFeldtexte();
    Eingabegenerator generator{saat};
    std::unique_ptr<Modellfenster> modell;
    Dateistand datei; // "rotor.txt" after the last click
    Zaehlung zaehlung;
};

// Printable ASCII is typed key by key; QTest knows no keys for other characters, so texts
// with them are pasted. Emptying the field with setText rather than by keys also drops its undo
// history, which otherwise keeps every keystroke ever typed, as it should for a user, but not in a
// soak.
void Dauerlauf::tippeEin(const Feldeingabe& eingabe) {
    auto& feld = *fenster().findChild<QLineEdit*>(feldnamen[eingabe.feld]);
    const QString text = QString::fromStdString(eingabe.text);
    feld.setText(QString());
    if (std::all_of(text.begin(), text.end(),
                    [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; })) {
        QTest::keyClicks(&feld, text);
    } else {
        feld.setText(text);
    }
    ASSERT_EQ(feld.text(), text);
    texte[eingabe.feld] = eingabe.text;
}

Dateistand Dauerlauf::berichtsstand() const {
    struct stat angaben {};
    if (stat(berichtsdatei, &angaben) != 0) {
        return {};
    }
    return {angaben.st_ino, bericht()};
}

void Dauerlauf::klickeInBeiden(Befehl befehl) {
    Fenstertest::klicke(befehl == Befehl::schablonen ? "cmdRechnen" : "cmdgrundr");
    // The button repaints itself on press and release; the window's own update after the
    // command waits for the event loop, which a click through QTest does not run.
    QCoreApplication::processEvents();
    if (befehl == Befehl::schablonen) {
        schablonenBefehl(rosetteAus(texte), *modell, *modell);
    } else {
        grundrissBefehl(rosetteAus(texte), *modell);
    }
}

void Dauerlauf::pruefeSchablonen(const Pruefergebnis& pruefung, const std::string& statusVorher,
                                 const Dateistand& dateiNachher) {
    if (const auto* daten = std::get_if<Eingabedaten>(&pruefung)) {
        EXPECT_EQ(status().toStdString(), statusErgebnis);
        EXPECT_EQ(dateiNachher.inhalt.toStdString(), erstelleBericht(berechneRosette(*daten)));
        EXPECT_NE(dateiNachher.inode, datei.inode) << "nicht neu geschrieben";
        EXPECT_EQ(dateiNachher.inhalt.toStdString(), modell->bericht);
    } else {
        EXPECT_EQ(status().toStdString(), statusVorher);
        EXPECT_TRUE(dateiNachher == datei) << "Bericht nach Ablehnung verändert";
        EXPECT_TRUE(fenster().aufzeichnung().operationen().empty());
    }
}

void Dauerlauf::pruefeGrundriss(const Pruefergebnis& pruefung,
                                const std::vector<Zeichenoperation>& zeichnungVorher,
                                const Dateistand& dateiNachher) {
    EXPECT_EQ(status(), QStringLiteral(" "));
    EXPECT_TRUE(dateiNachher == datei) << "Grundriss hat den Bericht verändert";
    if (std::holds_alternative<Eingabefehler>(pruefung)) {
        EXPECT_TRUE(gleicheZeichnung(fenster().aufzeichnung().operationen(), zeichnungVorher));
    }
}

void Dauerlauf::pruefeGleichesBildWieKern() {
    EXPECT_EQ(status().toStdString(), modell->status);
    ASSERT_EQ(fang.meldungen.size(), modell->meldung.size());
    for (std::size_t i = 0; i < fang.meldungen.size(); ++i) {
        EXPECT_EQ(fang.meldungen[i].toStdString(), modell->meldung[i]);
    }
    EXPECT_TRUE(gleicheZeichnung(fenster().aufzeichnung().operationen(),
                                 modell->aufzeichnung.operationen()));
    const QStringList nurBericht{QString::fromLatin1(berichtsdatei)};
    EXPECT_TRUE(dateien().isEmpty() || dateien() == nurBericht)
        << dateien().join(' ').toStdString();
}

void Dauerlauf::zaehle(Befehl befehl, const Pruefergebnis& pruefung) {
    const auto nummer = static_cast<std::size_t>(befehl);
    if (const auto* fehler = std::get_if<Eingabefehler>(&pruefung)) {
        ++zaehlung.abgelehnt[nummer][fehler->meldung];
        return;
    }
    ++zaehlung.angenommen[nummer];
    const double ringe = std::get<Eingabedaten>(pruefung).anzahlRinge;
    if (befehl == Befehl::schablonen && ringe != static_cast<int>(ringe)) {
        ++zaehlung.bruchteiligeRinge;
    }
}

// One click: type what the generator draws, click, run the same command on the model, and
// hold the window against the verdict the generator knows, the core's outputs and the model.
void Dauerlauf::klickeUndPruefe(int klick) {
    for (const Feldeingabe& eingabe : generator.naechsteRunde()) {
        tippeEin(eingabe);
    }
    const Befehl befehl = klick % 2 == 1 ? Befehl::schablonen : Befehl::grundriss;
    SCOPED_TRACE(::testing::Message()
                 << "Klick " << klick
                 << (befehl == Befehl::schablonen ? " Schablonen" : " Grundriss") << " auf ["
                 << texte[0] << "|" << texte[1] << "|" << texte[2] << "|" << texte[3] << "|"
                 << texte[4] << "|" << texte[5] << "]");
    const std::string statusVorher = status().toStdString();
    std::vector<Zeichenoperation> zeichnungVorher; // only a refused "Grundriss" keeps it
    if (befehl == Befehl::grundriss) {
        zeichnungVorher = fenster().aufzeichnung().operationen();
    }

    klickeInBeiden(befehl);

    const Pruefergebnis pruefung = eingabepruefung(texte);
    const Dateistand dateiNachher = berichtsstand();
    pruefeMeldung(pruefung);
    if (befehl == Befehl::schablonen) {
        pruefeSchablonen(pruefung, statusVorher, dateiNachher);
    } else {
        pruefeGrundriss(pruefung, zeichnungVorher, dateiNachher);
    }
    datei = dateiNachher;
    pruefeGleichesBildWieKern();
    zaehle(befehl, pruefung);
    fang.meldungen.clear();
    modell->meldung.clear();
}

void Dauerlauf::pruefeMeldung(const Pruefergebnis& pruefung) {
    const std::optional<std::size_t> abgelehnt = generator.ersterAbgelehnterFeld();
    ASSERT_EQ(std::holds_alternative<Eingabefehler>(pruefung), abgelehnt.has_value());
    if (abgelehnt) {
        ASSERT_EQ(fang.meldungen.size(), 1u);
        EXPECT_EQ(fang.meldungen[0].toStdString(), meldungen[*abgelehnt]);
    } else {
        EXPECT_TRUE(fang.meldungen.empty());
    }
}

void Dauerlauf::druckeBilanz(double sekunden) const {
    std::printf("[ Dauerlauf ] %d Klicks in %.2f s%s\n", klicks, sekunden,
                mitAddressSanitizer() ? " (AddressSanitizer)" : "");
    for (int nummer : {0, 1}) {
        std::printf("[ Dauerlauf ] %s: %d angenommen\n", nummer == 0 ? "Schablonen" : "Grundriss",
                    zaehlung.angenommen[nummer]);
        for (const auto& [meldung, anzahl] : zaehlung.abgelehnt[nummer]) {
            std::printf("[ Dauerlauf ]   %4d x \"%s\"\n", anzahl, meldung.c_str());
        }
    }
    std::printf("[ Dauerlauf ] Schablonen mit gebrochener Ringzahl: %d\n",
                zaehlung.bruchteiligeRinge);
}

TEST_F(Dauerlauf, DreitausendKlicksZeigenWasDerKernSagtUndDerSpeicherBleibtFlach) {
    modell = std::make_unique<Modellfenster>(fenster().aufzeichnung().zeilenhoehe());
    ASSERT_EQ(status(), QStringLiteral(" "));
    const Speicherstand start = speicherstand();
    Speicherstand nachAbschnitt;
    const auto beginn = std::chrono::steady_clock::now();
    for (int klick = 1; klick <= klicks && !HasFailure(); ++klick) {
        klickeUndPruefe(klick);
        if (klick == abschnitt) {
            nachAbschnitt = speicherstand();
        }
    }
    const Speicherstand ende = speicherstand();
    druckeBilanz(std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count());
    druckeStand("Start:", start);
    druckeStand("nach 1000 Klicks:", nachAbschnitt);
    druckeStand("Ende:", ende);

    for (int nummer : {0, 1}) {
        EXPECT_EQ(zaehlung.abgelehnt[nummer].size(), std::size(meldungen)) << "nicht jede Meldung";
        EXPECT_GT(zaehlung.angenommen[nummer], klicks / 8);
    }
    EXPECT_GT(zaehlung.bruchteiligeRinge, 0);
    EXPECT_LE(ende.heap, nachAbschnitt.heap + heapZuwachsErlaubt) << "der Heap wächst";
    if (!mitAddressSanitizer()) {
        EXPECT_LE(ende.resident, nachAbschnitt.resident + residentZuwachsErlaubt)
            << "der belegte Speicher wächst";
        EXPECT_LE(ende.spitze, nachAbschnitt.spitze + residentZuwachsErlaubt)
            << "die Spitze wächst";
    }
}

} // namespace
} // namespace rosette::test

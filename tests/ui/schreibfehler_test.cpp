#include "stuetze/fenstertest.h"
#include "stuetze/schreibgrenzen.h"

#include "eingabe/eingabepruefung.h"
#include "eingabe/ringteilung.h"
#include "schablonen/schablone.h"
#include "schablonen/schablonen_zeichnung.h"

#include <QFile>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rosette::test {
namespace {

const QString ergebnis = QStringLiteral("Ergebnis in der Datei Rotor.txt");
const QByteArray alterBericht = QByteArrayLiteral("der Bericht vom letzten Mal\r\n");

// The superuser may write anywhere; for the time of one click the process acts as nobody so
// that a folder's missing write permission counts.
class OhneVorrechte {
public:
    OhneVorrechte() : wechsel_(::geteuid() == 0) {
        if (wechsel_ && ::seteuid(65534) != 0) {
            ADD_FAILURE() << "seteuid";
        }
    }
    ~OhneVorrechte() {
        if (wechsel_ && ::seteuid(0) != 0) {
            ADD_FAILURE() << "seteuid zurück";
        }
    }
    OhneVorrechte(const OhneVorrechte&) = delete;
    OhneVorrechte& operator=(const OhneVorrechte&) = delete;

private:
    bool wechsel_;
};

// A writer that fails as a full disk does, without touching anything.
class VollerDatentraeger final : public Dateischreiber {
public:
    std::optional<Schreibfehler> schreibe(const std::string& pfad, std::string_view) override {
        ++aufrufe;
        return Schreibfehler{schreibfehlerMeldung(pfad, fehlergrund(ENOSPC))};
    }
    int aufrufe = 0;
};

std::vector<Zeichenoperation> schablonenzeichnung(float zeilenhoehe) {
    Aufzeichnung aufzeichnung(zeilenhoehe);
    const auto daten = std::get<Eingabedaten>(eingabepruefung(standardFeldtexte()));
    zeichneSchablonen(aufzeichnung, berechneSchablonen(daten, ringteilung(daten)));
    return aufzeichnung.operationen();
}

class Schreibfehlerfall : public Fenstertest {
protected:
    void legeAltenBerichtAn() {
        QFile datei(QStringLiteral("rotor.txt"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(alterBericht);
    }
    // Clicks "Schablonen" and checks what every failed write must give: one message naming
    // the file and the reason, no claim of a result, the templates drawn, the window open.
    void pruefeFehlschlag(const std::function<void()>& klick, const QString& grund) {
        klick();
        ASSERT_EQ(fang.meldungen.size(), 1u);
        EXPECT_TRUE(fang.meldungen[0].contains(QStringLiteral("rotor.txt")))
            << fang.meldungen[0].toStdString();
        EXPECT_TRUE(fang.meldungen[0].contains(grund)) << fang.meldungen[0].toStdString();
        EXPECT_NE(status(), ergebnis);
        EXPECT_EQ(fenster().aufzeichnung().operationen(),
                  schablonenzeichnung(fenster().aufzeichnung().zeilenhoehe()));
        EXPECT_TRUE(fenster().isVisible());
    }
};

TEST_F(Schreibfehlerfall, SchreibgeschuetzterOrdner) {
    legeAltenBerichtAn();
    fenster();
    ASSERT_EQ(::chmod(ordner.path().toLocal8Bit().constData(), 0555), 0);
    pruefeFehlschlag(
        [this] {
            OhneVorrechte ohne;
            klicke("cmdRechnen");
        },
        QStringLiteral("Keine Berechtigung"));
    ::chmod(ordner.path().toLocal8Bit().constData(), 0755);
    EXPECT_EQ(bericht(), alterBericht);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("rotor.txt")});
}

TEST_F(Schreibfehlerfall, OrdnerNamensRotorTxt) {
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("rotor.txt")));
    pruefeFehlschlag([this] { klicke("cmdRechnen"); },
                     QStringLiteral("Unter diesem Namen steht ein Ordner"));
    EXPECT_TRUE(QFileInfo(QStringLiteral("rotor.txt")).isDir());
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("rotor.txt")}); // no temporary file left
}

TEST_F(Schreibfehlerfall, SchreibenBrichtMittendrinAb) {
    legeAltenBerichtAn();
    constexpr rlim_t teilBericht = 1000; // well short of the report's some 3 kB
    pruefeFehlschlag(
        [this] {
            Dateigroessengrenze grenze(teilBericht);
            klicke("cmdRechnen");
        },
        QStringLiteral("konnte nicht geschrieben werden"));
    EXPECT_EQ(bericht(), alterBericht);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("rotor.txt")});
}

TEST_F(Schreibfehlerfall, VollerDatentraegerUndDanachGehtEsWeiter) {
    VollerDatentraeger voll;
    schreiber = &voll;
    pruefeFehlschlag([this] { klicke("cmdRechnen"); },
                     QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger"));
    EXPECT_EQ(voll.aufrufe, 1);
    EXPECT_TRUE(dateien().isEmpty());

    // The program goes on: the next command works as ever.
    klicke("cmdgrundr");
    EXPECT_EQ(fang.meldungen.size(), 1u);
    EXPECT_FALSE(fenster().aufzeichnung().operationen().empty());
}

} // namespace
} // namespace rosette::test

// rosette-export's files for cutting machines and cutting rooms, run as the program.
#include "exportordner.h"

#include <QString>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

const QStringList standard{"60", "03", "05", "15", "35", "35"};

using Maschinenexport = Exportordner;

TEST_F(Maschinenexport, PlotterUndDxfWerdenGeschrieben) {
    const Programmlauf lauf = starte(
        QStringList{"--schneideplotter", "p.svg", "--dxf", "t.dxf", "--matte", "12x24"} + standard);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const QByteArray svg = datei("p.svg");
    EXPECT_TRUE(svg.contains("height=\"609.6mm\""));
    EXPECT_FALSE(svg.contains("<text"));
    EXPECT_TRUE(svg.contains("stroke=\"#ff0000\""));
    EXPECT_TRUE(svg.contains("stroke=\"#0000ff\""));
    const QByteArray dxf = datei("t.dxf");
    EXPECT_TRUE(dxf.contains("  0\nSECTION\n  2\nHEADER\n"));
    EXPECT_TRUE(dxf.endsWith("  0\nEOF\n"));
    EXPECT_EQ(dxf.count("Piece Name: Ring "), 3);
}

// Refused before anything is written, with the German reason and exit status 2.
TEST_F(Maschinenexport, FalscheEingabenSchreibenNichts) {
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    const Fall faelle[] = {
        {QStringList{"--schneideplotter", "p.svg", "--matte", "a4"} + standard,
         "rosette-export: Unbekannte Schneidematte „a4“ (12x12, 12x24 oder stoff)."},
        {QStringList{"--schneideplotter", "p.png"} + standard,
         "rosette-export: Die Schneideplotter-Datei „p.png“ braucht die Endung .svg."},
        {QStringList{"--dxf", "t.svg"} + standard,
         "rosette-export: Die DXF-Datei „t.svg“ braucht die Endung .dxf."},
        {QStringList{"--schneideplotter", "p.svg", "--bericht", "r.txt", "200", "8", "10", "40",
                     "30", "40"},
         "„Ring 1“ passt auf keine Matte 12 × 12 in: das Teil ist mindestens 34,3 cm breit, "
         "nutzbar sind 29,2 cm."},
        {QStringList{"--dxf", "t.dxf", "--ringe", "4"} + standard, "Die Ringliste nennt Ring 4"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Programmlauf lauf = starte(f.argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(QString::fromUtf8(lauf.fehler).startsWith(QString::fromUtf8(f.meldung)))
            << lauf.fehler.toStdString();
        EXPECT_TRUE(dateien().isEmpty()) << dateien().join(' ').toStdString();
    }
}

} // namespace
} // namespace rosette::test

// The switch "Nummern zeigen" in the menu "Ansicht": off as the window starts, so that the
// window draws the plan view exactly as "Grundriss" does; on, the window and every picture of it
// show the plan's ring and segment numbers over the plan view it shows, and nothing over the
// templates.

#include "stuetze/fenstertest.h"

#include "rosette/grundriss_nummern.h"
#include "ui/hauptfenster.h"
#include "ui/schablonendialoge.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace rosette::test {
namespace {

// Never asked here.
class KeineDialoge final : public Schablonendialoge {
public:
    std::optional<Schablonenoptionen> frageOptionen(QWidget&, Schablonenziel,
                                                    const Schablonenoptionen&,
                                                    const Optionenhinweis&) override {
        return std::nullopt;
    }
    std::optional<QString> frageDatei(QWidget&, Schablonenziel, const QString&) override {
        return std::nullopt;
    }
    bool frageDrucker(QWidget&, QPrinter&) override { return false; }
};

const Gruppe* ebene(const Zeichnung& z, std::string_view name) {
    for (const Gruppe& g : z.inhalt.gruppen) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

const Gruppe* nummern(const Zeichnung& z) {
    return ebene(z, "Nummern");
}

class Nummernschalter : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        haupt = std::make_unique<Hauptfenster>(*schreiber, fang, dialoge);
        haupt->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(haupt.get()));
    }
    void TearDown() override {
        haupt.reset();
        Fenstertest::TearDown();
    }
    Form1& form() { return haupt->form1(); }
    QAction& schalter() { return *haupt->findChild<QAction*>(QStringLiteral("aktNummern")); }
    void klickeIm(const char* knopf) {
        QTest::mouseClick(form().findChild<QPushButton*>(QString::fromLatin1(knopf)),
                          Qt::LeftButton);
    }
    void tippeIm(const char* feld, const QString& text) {
        auto* eingabe = form().findChild<QLineEdit*>(QString::fromLatin1(feld));
        eingabe->clear();
        QTest::keyClicks(eingabe, text);
    }

    KeineDialoge dialoge;
    std::unique_ptr<Hauptfenster> haupt;
};

TEST_F(Nummernschalter, ImMenueAnsichtAusgeschaltet) {
    const QList<QAction*> leiste = haupt->menuBar()->actions();
    ASSERT_EQ(leiste.size(), 4);
    EXPECT_EQ(leiste[2]->text(), QStringLiteral("&Ansicht"));
    EXPECT_TRUE(leiste[2]->menu()->actions().contains(&schalter()));
    EXPECT_EQ(schalter().text(), QStringLiteral("Nummern zeigen"));
    EXPECT_TRUE(schalter().isCheckable());
    EXPECT_FALSE(schalter().isChecked());
    EXPECT_FALSE(form().zeigtNummern());
}

// Off, the window adds nothing of its own numbering: the plan view as "Grundriss" drew it, with
// only what the palette adds to it (nothing coloured yet: its one line of advice).
TEST_F(Nummernschalter, AusgeschaltetZeigtDasFensterGenauWasGrundrissZeichnet) {
    klickeIm("cmdgrundr");
    const Zeichnung z = form().zeichnung();
    EXPECT_EQ(nummern(z), nullptr);
    const Zeichnung befehl = alsZeichnung(form().aufzeichnung());
    ASSERT_GE(z.inhalt.elemente.size(), befehl.inhalt.elemente.size());
    EXPECT_TRUE(std::equal(befehl.inhalt.elemente.begin(), befehl.inhalt.elemente.end(),
                           z.inhalt.elemente.begin()));
}

TEST_F(Nummernschalter, EingeschaltetKommenDieNummernUeberDenGezeigtenGrundriss) {
    klickeIm("cmdgrundr");
    const Zeichnung ausgeschaltet = form().zeichnung();
    klickeIm("cmdRechnen");
    schalter().trigger();
    EXPECT_TRUE(form().zeigtNummern());
    EXPECT_EQ(nummern(form().zeichnung()), nullptr) << "nothing shown now to number";
    klickeIm("cmdgrundr");
    const Zeichnung mit = form().zeichnung();
    ASSERT_NE(nummern(mit), nullptr);
    const Zeichnung kern = grundrissnummern(berechneRosette(Eingabedaten{}));
    EXPECT_EQ(*nummern(mit), *nummern(kern));
    ASSERT_NE(ebene(mit, "Einhalten"), nullptr) << "the legend of the seams to ease";
    EXPECT_EQ(*ebene(mit, "Einhalten"), *ebene(kern, "Einhalten"));
    // The plan view under the numbers and the legend is the one "Grundriss" drew.
    Zeichnung ohne = mit;
    std::erase_if(ohne.inhalt.gruppen,
                  [](const Gruppe& g) { return g.name == "Nummern" || g.name == "Einhalten"; });
    EXPECT_EQ(ohne, ausgeschaltet);
    // Changed fields change nothing until "Grundriss" draws them; a refusal keeps the plan.
    tippeIm("txtEingabe02", QStringLiteral("10"));
    EXPECT_EQ(*nummern(form().zeichnung()), *nummern(mit));
    tippeIm("txtEingabe06", QStringLiteral("50"));
    klickeIm("cmdgrundr");
    ASSERT_EQ(fang.meldungen.size(), 1u);
    EXPECT_EQ(*nummern(form().zeichnung()), *nummern(mit));
    schalter().trigger();
    EXPECT_EQ(nummern(form().zeichnung()), nullptr);
}

TEST_F(Nummernschalter, UeberDenSchablonenKeineNummern) {
    schalter().trigger();
    klickeIm("cmdgrundr");
    ASSERT_NE(nummern(form().zeichnung()), nullptr);
    klickeIm("cmdRechnen");
    EXPECT_EQ(nummern(form().zeichnung()), nullptr);
    EXPECT_EQ(form().zeichnung(), alsZeichnung(form().aufzeichnung()));
}

} // namespace
} // namespace rosette::test

/*
 * Checks the window's language from two ends: what an English window shows, and how the language
 * is picked at the start. The fixture switches the process to English before a test asks for the
 * window, and back to German afterwards, because the tests share one application and some expect
 * German. The window tests read texts, menus and messages from the live widgets; the last test
 * needs no window and feeds argument lists and a settings file straight to the choosing functions.
 */
#include "stuetze/hauptfenstertest.h"

#include "ui/programmsprache.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTranslator>

namespace rosette::test {
namespace {

// The window built in English: the catalogue is installed before it is made, as the program
// does at its start, and taken away again for the tests that follow.
class EnglischesFenster : public Hauptfenstertest {
protected:
    void SetUp() override {
        Hauptfenstertest::SetUp();
        installiereSprache(Sprache::englisch, uebersetzung);
    }
    void TearDown() override {
        // The window's own teardown comes first, while the catalogue is still installed; the
        // translator is then taken out before it is loaded for German.
        Hauptfenstertest::TearDown();
        QCoreApplication::removeTranslator(&uebersetzung);
        installiereSprache(Sprache::deutsch, uebersetzung);
    }

    // A member, not a local of SetUp: the application keeps just a pointer to an installed
    // translator, so it must outlive the test body.
    QTranslator uebersetzung;
};

// The room a text has: a button loses its style's margin on both sides, so 100 pixels with a
// margin of 6 leave 88, while other widgets count in full.
int textbreite(const QWidget& widget) {
    const bool knopf = qobject_cast<const QPushButton*>(&widget) != nullptr;
    return widget.width() - (knopf ? 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin) : 0);
}

TEST_F(EnglischesFenster, SprichtEnglischUndJederTextPasstInSeinFeld) {
    ASSERT_EQ(programmsprache(), Sprache::englisch);
    // Compared character by character, so leading and doubled blanks count too.
    const struct {
        const char* name;
        const char* text;
    } erwartet[] = {
        {"lblAnzeige01", "    Calculating  a Rotor"},
        {"lblAnzeige02", "Diameter in cm ............  ( 15 to 500)"},
        {"cmdRechnen", "Templates"},
        {"cmdgrundr", "Plan"},
        {"cmdEnde", "End"},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.name);
        auto* w = form().findChild<QWidget*>(QString::fromLatin1(e.name));
        ASSERT_NE(w, nullptr);
        const QString text = w->property("text").toString();
        EXPECT_EQ(text.toStdString(), e.text);
    }
    for (auto* w : form().findChildren<QWidget*>()) {
        const QString text = w->property("text").toString();
        // A widget without a "text" property yields an empty string and drops out here; line edits
        // hold input, which may be longer than the field.
        if (text.trimmed().isEmpty() || qobject_cast<QLineEdit*>(w) != nullptr) {
            continue;
        }
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), textbreite(*w));
    }
    QStringList menues;
    for (const QAction* a : haupt().menuBar()->actions()) {
        menues << a->text();
    }
    EXPECT_EQ(menues.join(QLatin1Char(' ')).toStdString(), "&File &Edit &View &Help");
    EXPECT_EQ(haupt().windowTitle().contains(QStringLiteral("Rotor input data")), true);
}

// The refusals come from the core and are looked up in its catalogue; the numbers of the
// fields are written with a point.
TEST_F(EnglischesFenster, MeldungenUndZahlenAufEnglisch) {
    EXPECT_EQ(kerntext("unzulässiger Wert für Durchmesser").toStdString(),
              "invalid value for the diameter");
    EXPECT_EQ(kerntext(" Unzulässiger Wert für Höhe am Aussenrand").toStdString(),
              " Invalid value for the height at the rim");
    EXPECT_EQ(zahlenschreibweise().toString(0.75), QStringLiteral("0.75"));
    // 10 lies below the 15 that the label gives as the smallest diameter, so the click must end in
    // a refusal.
    tippeImHauptfenster("txtEingabe01", QStringLiteral("10"));
    klickeImHauptfenster("cmdRechnen");
    ASSERT_FALSE(fang.meldungen.empty());
    EXPECT_EQ(fang.meldungen.back().toStdString(), "invalid value for the diameter");
}

// "Ansicht" → "Sprache" keeps the choice for the next start and says so.
TEST_F(Hauptfenstertest, SprachwahlGiltAbDemNaechstenStart) {
    EXPECT_EQ(programmsprache(), Sprache::deutsch);
    auto* englisch = haupt().findChild<QAction*>(QStringLiteral("aktSpracheEnglisch"));
    auto* deutsch = haupt().findChild<QAction*>(QStringLiteral("aktSpracheDeutsch"));
    ASSERT_NE(englisch, nullptr);
    ASSERT_NE(deutsch, nullptr);
    EXPECT_TRUE(deutsch->isChecked());
    englisch->trigger();
    EXPECT_TRUE(englisch->isChecked());
    EXPECT_FALSE(deutsch->isChecked());
    EXPECT_EQ(programmsprache(), Sprache::deutsch); // this run keeps its language
}

TEST(Sprachwahl, ArgumenteVorEinstellungVorUmgebung) {
    EXPECT_EQ(spracheDerArgumente({"--sprache", "en"}), Sprache::englisch);
    EXPECT_EQ(spracheDerArgumente({"--sprache=de", "x.rosette"}), Sprache::deutsch);
    EXPECT_EQ(spracheDerArgumente({"--sprache", "xx"}), std::nullopt);
    EXPECT_EQ(spracheDerArgumente({"x.rosette"}), std::nullopt);
    // The separate form takes its value along; otherwise "en" would be left standing like a file
    // name.
    EXPECT_EQ(ohneSprachoption({"--dokumente", "--sprache", "en", "x.rosette", "--sprache=de"}),
              QStringList({"--dokumente", "x.rosette"}));
    QTemporaryDir ordner;
    // Declared after the folder, so the settings are destroyed, and written out, before the folder
    // is deleted.
    QSettings einstellungen(ordner.filePath(QStringLiteral("e.ini")), QSettings::IniFormat);
    einstellungen.setValue(QLatin1String(spracheinstellung), QStringLiteral("en"));
    EXPECT_EQ(waehleSprache({}, &einstellungen), Sprache::englisch);
    EXPECT_EQ(waehleSprache({"--sprache", "de"}, &einstellungen), Sprache::deutsch);
}

} // namespace
} // namespace rosette::test

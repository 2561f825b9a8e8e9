/*
 * Checks the input window as it stands right after the start: its size, its controls, their fonts
 * and stacking, the focus order and the first clicks. One table holds the expected controls; the
 * layout test compares each control with its row, and the fitting test takes kinds and names from
 * the same rows. The fixture's helpers hide which Qt class a control has, so that both tests can
 * loop over labels, fields and buttons alike.
 */
#include "stuetze/fenstertest.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace rosette::test {
namespace {

// Decides which Qt class a control must have and which margins the fitting test subtracts.
enum class Art { Beschriftung, Eingabefeld, Knopf };

// The controls as the user sees them, in pixels: the layout's twips divided by 15.
struct Erwartet {
    // The object name, by which the control is looked up and which the trace shows on a failure.
    const char* name;
    Art art;
    const char16_t* text;
    QRect rechteck;
    bool fett;
};

// clang-format off
const Erwartet steuerelementeErwartet[] = {
    {"lblAnzeige01", Art::Beschriftung, u"    Berechnung  eines Rotors",               {16,   8, 225, 17}, true},
    {"lblAnzeige02", Art::Beschriftung, u"Durchmesser in cm ........  ( 15 bis 500)",  {16,  40, 185, 17}, false},
    {"lblAnzeige03", Art::Beschriftung, u"Anzahl der Ringe ................( 3 bis 10 )", {16, 56, 185, 17}, false},
    {"lblAnzeige04", Art::Beschriftung, u"Höhe im   Mittelpunkt in cm .( 1 bis 20)",   {16,  72, 185, 17}, false},
    {"lblAnzeige05", Art::Beschriftung, u"Höhe am Aussenrand in cm ( 3 bis 75 )",      {16,  88, 193, 17}, false},
    {"lblAnzeige06", Art::Beschriftung, u"Winkel der tang. Flächen . (15 bis 45 )",    {16, 104, 185, 17}, false},
    {"lblAnzeige07", Art::Beschriftung, u"Winkel der rad.   Flächen  ( 15 bis 45 )",   {16, 120, 185, 17}, false},
    {"txtEingabe01", Art::Eingabefeld,  u"60",                                         {200,  40, 41, 19}, true},
    {"txtEingabe02", Art::Eingabefeld,  u"03",                                         {200,  56, 41, 19}, true},
    {"txtEingabe03", Art::Eingabefeld,  u"05",                                         {200,  72, 41, 19}, true},
    {"txtEingabe04", Art::Eingabefeld,  u"15",                                         {200,  88, 41, 19}, true},
    {"txtEingabe05", Art::Eingabefeld,  u"35",                                         {200, 104, 41, 19}, true},
    {"txtEingabe06", Art::Eingabefeld,  u"35",                                         {200, 120, 41, 19}, true},
    {"lblAnzeige08", Art::Beschriftung, u" ",                                          {16, 136, 225, 25}, true},
    {"cmdRechnen",   Art::Knopf,        u"Schablonen",                                 {16, 152, 105, 25}, true},
    {"cmdgrundr",    Art::Knopf,        u"Grundriss",                                  {128, 152, 97, 25}, true},
    {"cmdEnde",      Art::Knopf,        u"Ende",                                       {80, 184, 73, 25}, true},
};
// clang-format on

// The longest text a user types for a field in its range: "100,5" (a fractional height).
const QString laengsteEingabe = QStringLiteral("100,5");
// QLineEdit keeps this many pixels between its frame and the text on either side.
constexpr int eingabefeldRand = 2;

class Fensteraufbau : public Fenstertest {
protected:
    // Tries the label and the field first and takes everything else for a push button. That last
    // cast is not checked, so the widget must be one of these three.
    QString text(const QWidget& widget) const {
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            return label->text();
        }
        if (const auto* eingabe = qobject_cast<const QLineEdit*>(&widget)) {
            return eingabe->text();
        }
        return qobject_cast<const QPushButton*>(&widget)->text();
    }
    bool istArt(const QWidget& widget, Art art) const {
        switch (art) {
        case Art::Beschriftung:
            return qobject_cast<const QLabel*>(&widget) != nullptr;
        case Art::Eingabefeld:
            return qobject_cast<const QLineEdit*>(&widget) != nullptr;
        case Art::Knopf:
            return qobject_cast<const QPushButton*>(&widget) != nullptr;
        }
        // Each enumerator returns above; this line only gives the function a result on every path.
        return false;
    }
};

// Equal minimum and maximum sizes are what keep the user from resizing the window.
TEST_F(Fensteraufbau, FensterHatTitelUndFesteGroesse) {
    EXPECT_EQ(fenster().windowTitle(), QStringLiteral("Eingabedaten_Rotor  Wendhaker"));
    EXPECT_EQ(fenster().size(), QSize(792, 573));
    EXPECT_EQ(fenster().minimumSize(), QSize(792, 573));
    EXPECT_EQ(fenster().maximumSize(), QSize(792, 573));
}

TEST_F(Fensteraufbau, SteuerelementeStehenMitTextUndSchriftAnIhremPlatz) {
    // The count comes first, so that a control without a row in the table fails too. Only direct
    // children count, because a control may have widgets of its own inside it.
    ASSERT_EQ(fenster().findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
              std::size(steuerelementeErwartet));
    for (const Erwartet& erwartet : steuerelementeErwartet) {
        SCOPED_TRACE(erwartet.name);
        const auto& widget = element<QWidget>(erwartet.name);
        EXPECT_TRUE(istArt(widget, erwartet.art));
        EXPECT_EQ(widget.geometry(), erwartet.rechteck);
        EXPECT_EQ(text(widget), QString::fromUtf16(erwartet.text));
        EXPECT_EQ(widget.font().bold(), erwartet.fett);
        // QFontInfo names the font that is really used. The widget's own font would only name the
        // one asked for, even where the system had replaced it.
        EXPECT_EQ(QFontInfo(widget.font()).family(), QStringLiteral("Liberation Sans"));
    }
}

// Each button is checked in both directions: cmdEnde has to be white and the other two must not
// be. The string_view compares the characters of the names, not their addresses.
TEST_F(Fensteraufbau, NurEndeIstWeiss) {
    for (const char* knopf : {"cmdRechnen", "cmdgrundr", "cmdEnde"}) {
        SCOPED_TRACE(knopf);
        const bool weiss =
            element<QPushButton>(knopf).palette().color(QPalette::Button) == QColor(Qt::white);
        EXPECT_EQ(weiss, std::string_view(knopf) == "cmdEnde");
    }
    // And it shows: the middle of the button, left of its text, is painted white.
    const QImage bild = element<QPushButton>("cmdEnde").grab().toImage();
    // The button is 25 pixels high, so this samples the pixel (6, 12). The limit of 250 out of 255
    // leaves room for a slight shade from the style.
    EXPECT_GE(qGray(bild.pixel(6, bild.height() / 2)), 250);
}

TEST_F(Fensteraufbau, JederTextPasstInSeinSteuerelement) {
    for (const Erwartet& erwartet : steuerelementeErwartet) {
        SCOPED_TRACE(erwartet.name);
        const auto& widget = element<QWidget>(erwartet.name);
        const QFontMetrics masse(widget.font());
        // A label has no frame here, a button counts its style's margin, and a field counts its
        // frame.
        const int rahmen = erwartet.art == Art::Beschriftung
                               ? 0
                               : widget.style()->pixelMetric(erwartet.art == Art::Knopf
                                                                 ? QStyle::PM_ButtonMargin
                                                                 : QStyle::PM_DefaultFrameWidth);
        const int innen = erwartet.art == Art::Eingabefeld ? eingabefeldRand : 0;
        // A field is measured with the longest input rather than its short start text, which would
        // fit even where typing did not.
        const QString inhalt = erwartet.art == Art::Eingabefeld ? laengsteEingabe : text(widget);
        // The margins count on both sides. With a frame of 1 pixel, a field 41 pixels wide keeps
        // 41 - 2 * (1 + 2) = 35 pixels for "100,5".
        EXPECT_LE(masse.horizontalAdvance(inhalt) + 2 * (rahmen + innen), widget.width());
        EXPECT_LE(masse.height() + 2 * (erwartet.art == Art::Knopf ? 0 : rahmen), widget.height());
    }
}

TEST_F(Fensteraufbau, UmlauteStehenInDerSchrift) {
    const QFontMetrics masse(element<QLabel>("lblAnzeige04").font());
    for (const char16_t zeichen : {u'ä', u'ö', u'ü', u'Ä', u'Ö', u'Ü', u'ß'}) {
        // The character is printed as a number, so a failure on ä reports 228 whatever the
        // encoding of the console.
        EXPECT_TRUE(masse.inFontUcs4(zeichen)) << static_cast<int>(zeichen);
    }
}

// Each point lies in two controls at once, and childAt() returns the upper one. For example, (20,
// 153) is inside lblAnzeige08, which covers y 136 to 160, and inside cmdRechnen, which begins at y
// 152.
TEST_F(Fensteraufbau, KnoepfeUndFelderLiegenUeberDenBeschriftungen) {
    struct Fall {
        QPoint punkt;
        const char* oben;
    };
    // Where the status line reaches into the buttons and the last field, and where the
    // fields' left edge covers the labels' last pixel.
    const Fall faelle[] = {{{20, 153}, "cmdRechnen"},
                           {{220, 160}, "cmdgrundr"},
                           {{210, 137}, "txtEingabe06"},
                           {{200, 45}, "txtEingabe01"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.oben);
        QWidget* getroffen = fenster().childAt(fall.punkt);
        ASSERT_NE(getroffen, nullptr);
        EXPECT_EQ(getroffen->objectName(), QString::fromLatin1(fall.oben));
    }
}

// If the status label lay on top, it would receive this click and the status would keep its start
// text.
TEST_F(Fensteraufbau, KlickInDieUeberlappungLoestDenKnopfAus) {
    // Through the window system's routing, not at the button directly.
    QTest::mouseClick(fenster().windowHandle(), Qt::LeftButton, {}, QPoint(20, 153));
    EXPECT_EQ(status(), QStringLiteral("Ergebnis in der Datei Rotor.txt"));
}

TEST_F(Fensteraufbau, FelderUndStatuszeileBeginnenMitIhrenStarttexten) {
    const char* felder[] = {"txtEingabe01", "txtEingabe02", "txtEingabe03",
                            "txtEingabe04", "txtEingabe05", "txtEingabe06"};
    const char* starttexte[] = {"60", "03", "05", "15", "35", "35"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(felder[i]);
        EXPECT_EQ(element<QLineEdit>(felder[i]).text(), QString::fromLatin1(starttexte[i]));
    }
    // The status line starts with a single space, not with an empty text.
    EXPECT_EQ(status(), QStringLiteral(" "));
    EXPECT_TRUE(fenster().aufzeichnung().operationen().empty());
}

TEST_F(Fensteraufbau, FokusBeginntImErstenFeldUndFolgtDerFokusfolge) {
    // Only the active window has a focus widget, so the test waits for activation before it asks
    // for one.
    QApplication::setActiveWindow(&fenster());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster()));
    EXPECT_EQ(QApplication::focusWidget(), &element<QWidget>("txtEingabe01"));
    // The order is not that of the layout: cmdEnde comes before cmdgrundr although it stands below
    // it. The last step wraps round to the first field.
    const char* folge[] = {"txtEingabe02", "txtEingabe03", "txtEingabe04",
                           "txtEingabe05", "txtEingabe06", "cmdRechnen",
                           "cmdEnde",      "cmdgrundr",    "txtEingabe01"};
    for (const char* naechstes : folge) {
        SCOPED_TRACE(naechstes);
        // The key goes to whichever control has the focus now, so each step starts where the last
        // one ended. The null check below protects the name lookup and the next key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(naechstes));
    }
}

TEST_F(Fensteraufbau, EndeSchliesstDasFensterGleichNachDemStart) {
    // No calculation has run yet, so closing must not depend on one.
    klicke("cmdEnde");
    EXPECT_FALSE(fenster().isVisible());
}

} // namespace
} // namespace rosette::test

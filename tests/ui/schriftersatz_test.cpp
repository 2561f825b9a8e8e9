#include "stuetze/fenstertest.h"

#include "stuetze/schriftumgebung.h"
#include "ui/schriften.h"
#include "ui/steuerelemente.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QStyle>

namespace rosette::test {
namespace {

// Set by the test below for the child process it starts: the family that must stand in.
const char* const ersatzVariable = "ROSETTE_ERWARTETE_ERSATZSCHRIFT";

int textbreite(const QWidget& widget) {
    const bool knopf = qobject_cast<const QPushButton*>(&widget) != nullptr;
    return widget.width() - (knopf ? 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin) : 0);
}

// "keine": no font can show the window's texts.
const QString keineSchrift = QStringLiteral("keine");

bool schriftKannTexteZeigen() {
    return QFontMetrics(fensterschrift()).inFontUcs4(U'A');
}

void pruefeErsatz(const QString& ersatz) {
    if (ersatz == keineSchrift) {
        EXPECT_FALSE(schriftKannTexteZeigen()) << "die Schriften des Tests";
    } else if (!ersatz.isEmpty()) {
        EXPECT_EQ(QFontInfo(fensterschrift()).family().toStdString(), ersatz.toStdString())
            << "die Schriften des Tests";
    }
}

// What the window must have said, once, about its font.
QStringList erwarteteWarnung() {
    const QString abhilfe = QStringLiteral(" Abhilfe: das Paket „fonts-liberation2“ installieren.");
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        return {};
    }
    if (!schriftKannTexteZeigen()) {
        return {QStringLiteral("Es ist keine Schrift installiert, mit der das Fenster seine "
                               "Texte zeigen kann.") +
                abhilfe};
    }
    return {QStringLiteral("Die Schrift „Liberation Sans“ fehlt. Das Fenster zeigt seine Texte "
                           "in „%1“ und setzt sie schmaler oder kleiner, wo sie sonst nicht "
                           "passten.")
                .arg(QFontInfo(fensterschrift()).family()) +
            abhilfe};
}

using Schriftwahl = Fenstertest;

// With whatever font the machine has, every label and button shows its whole text, the status
// line its result; and a missing Liberation Sans is told once, in a message box. Where no font
// can show the texts at all there is nothing to fit, only the message.
TEST_F(Schriftwahl, JederTextPasstUndEineFehlendeSchriftWirdEinmalGemeldet) {
    pruefeErsatz(qEnvironmentVariable(ersatzVariable));
    fenster();
    QCoreApplication::processEvents();
    klicke("cmdRechnen");
    for (const Steuerelement& steuerelement : steuerelemente) {
        if (steuerelement.art == Steuerelementart::Eingabefeld) {
            continue;
        }
        SCOPED_TRACE(steuerelement.name);
        const auto& widget = element<QWidget>(steuerelement.name.data());
        const QString text =
            steuerelement.name == "lblAnzeige08"
                ? QStringLiteral("Ergebnis in der Datei Rotor.txt")
                : QString::fromUtf8(steuerelement.text.data(),
                                    static_cast<qsizetype>(steuerelement.text.size()));
        EXPECT_EQ(widget.property("text").toString().toStdString(), text.toStdString())
            << "the texts themselves stay";
        if (schriftKannTexteZeigen()) {
            EXPECT_LE(QFontMetrics(widget.font()).horizontalAdvance(text), textbreite(widget))
                << widget.font().toString().toStdString();
        }
    }
    const QStringList gezeigt(fang.meldungen.begin(), fang.meldungen.end());
    EXPECT_EQ(gezeigt.join(QLatin1Char('\n')).toStdString(),
              erwarteteWarnung().join(QLatin1Char('\n')).toStdString());
}

// The test above once more, in a child process that sees only another font, or none.
TEST(Schriftersatz, OhneLiberationSansPasstJederTextUndDasFensterSagtWasFehlt) {
    struct Fall {
        QStringList schriften;
        QString ersatz;
    };
    const Fall faelle[] = {
        {liberation(QStringLiteral("Mono")), QStringLiteral("Liberation Mono")},
        {liberation(QStringLiteral("Serif")), QStringLiteral("Liberation Serif")},
        {{}, keineSchrift}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ersatz.toStdString());
        const Schriftumgebung schriften(fall.schriften);
        if (!schriften.gueltig()) {
            GTEST_SKIP() << schriften.fehlt().toStdString();
        }
        QProcessEnvironment umgebung = schriften.umgebung(QProcessEnvironment::systemEnvironment());
        umgebung.insert(QString::fromLatin1(ersatzVariable), fall.ersatz);
        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=Schriftwahl.*")});
        ASSERT_TRUE(kind.waitForFinished(60000));
        const QByteArray ausgabe = kind.readAllStandardOutput() + kind.readAllStandardError();
        EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
        EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test.")) << ausgabe.toStdString();
    }
}

} // namespace
} // namespace rosette::test

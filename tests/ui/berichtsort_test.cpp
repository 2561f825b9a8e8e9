/*
 * Checks which folder the report goes to, first in the function that reads the start arguments and
 * then in the main window. The desktop entry in the source tree is read and its arguments go
 * through that same function, so entry and option cannot drift apart unnoticed. The window tests
 * set a report folder inside the test's own folder, click cmdRechnen and then compare status bar,
 * label and files. The folder must be set before the click, which is when it is created.
 */
#include "stuetze/hauptfenstertest.h"

#include "ui/startangaben.h"
#include "ui/statusleiste.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace rosette::test {
namespace {

const QString dokumente = QStringLiteral("/home/anna/Dokumente");

// One case: the arguments given, the report folder expected and the arguments that must be left
// over. An empty folder stands for the current one.
struct Start {
    QStringList argumente;
    std::string ordner;
    QStringList uebrige;
};

TEST(Startangaben, NurDieOptionDesMenuesSchicktDenBerichtInDieDokumente) {
    // The option adds "/Rotor" to the documents folder and is taken out of the remaining
    // arguments; a design file is passed on in uebrige and by itself does not move the report.
    const Start faelle[] = {
        {{}, "", {}},
        {{QStringLiteral("--dokumente")}, "/home/anna/Dokumente/Rotor", {}},
        {{QStringLiteral("--dokumente"), QStringLiteral("a.rosette")},
         "/home/anna/Dokumente/Rotor",
         {QStringLiteral("a.rosette")}},
        {{QStringLiteral("a.rosette")}, "", {QStringLiteral("a.rosette")}},
    };
    for (const Start& f : faelle) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        const Startangaben angaben = startangabenAus(f.argumente, dokumente);
        EXPECT_EQ(angaben.bericht.ordner, f.ordner);
        EXPECT_EQ(angaben.uebrige, f.uebrige);
    }
    EXPECT_EQ(startangabenAus({QStringLiteral("--dokumente")}, QString()).bericht.ordner, "")
        << "without a documents folder the report stays in the current folder";
}

// The menu's entry is what passes the option: its Exec line, field codes left out, gives the
// documents folder.
TEST(Startangaben, DerEintragImMenueGibtDieOptionMit) {
    // ROSETTE_QUELLE has to be a string literal set by the build, since it is joined with the rest
    // of the path at compile time.
    QFile eintrag(QStringLiteral(ROSETTE_QUELLE "/app/rosette.desktop"));
    ASSERT_TRUE(eintrag.open(QIODevice::ReadOnly | QIODevice::Text));
    const auto exec =
        QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(eintrag.readAll()));
    ASSERT_TRUE(exec.hasMatch());
    QStringList woerter = exec.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(woerter.takeFirst(), QStringLiteral("rosette"));
    // A desktop replaces codes such as %f by files before it starts the program. A line "rosette
    // --dokumente %f" would thus leave only "--dokumente" here.
    woerter.removeIf([](const QString& w) { return w.startsWith(QLatin1Char('%')); });
    EXPECT_EQ(startangabenAus(woerter, dokumente).bericht.ordner, "/home/anna/Dokumente/Rotor");
}

class Berichtsordner : public Hauptfenstertest {
protected:
    QString rotor() const {
        return QFileInfo(pfad(QStringLiteral("Dokumente/Rotor"))).absoluteFilePath();
    }
    void imDokumentenordner() {
        // encodeName turns the path into the bytes the file system uses, which is the form in
        // which the folder is handed over as a std::string.
        form().setzeBerichtsort(
            {QFile::encodeName(pfad(QStringLiteral("Dokumente/Rotor"))).toStdString()});
    }
    QString statuszeile() {
        return form().findChild<QLabel*>(QStringLiteral("lblAnzeige08"))->text();
    }
};

// Made on first use and named in the bar; the current folder gets nothing.
TEST_F(Berichtsordner, DerOrdnerEntstehtBeimErstenMalUndStehtInDerLeiste) {
    imDokumentenordner();
    klickeImHauptfenster("cmdRechnen");
    const QString bericht = rotor() + QStringLiteral("/rotor.txt");
    // The first click reports two things, the new folder and the file. After the second click
    // below only the file is named, because the folder is already there.
    EXPECT_EQ(haupt().statusleiste().text(),
              QStringLiteral("Ordner %1 angelegt – %2 geschrieben").arg(rotor(), bericht));
    EXPECT_TRUE(QFileInfo::exists(bericht));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("Dokumente")});
    EXPECT_EQ(statuszeile(), QStringLiteral("Ergebnis in der Datei Rotor.txt"));

    klickeImHauptfenster("cmdRechnen");
    EXPECT_EQ(haupt().statusleiste().text(), bericht + QStringLiteral(" geschrieben"));
}

// A file where the folder "Dokumente" should be: the box and the bar say so, no report is
// written anywhere, the file stays, and the templates are drawn all the same.
TEST_F(Berichtsordner, EinOrdnerDerNichtEntstehenKannWirdGemeldetUndNichtsGehtVerloren) {
    // The obstacle sits one level above the wanted folder, so "Dokumente/Rotor" fails because a
    // part of its path is a file.
    QFile imWeg(pfad(QStringLiteral("Dokumente")));
    ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
    imWeg.write("wichtig");
    imWeg.close();
    imDokumentenordner();
    klickeImHauptfenster("cmdRechnen");
    const QString meldung = QStringLiteral("Der Ordner „%1“ konnte nicht angelegt werden: Ein Teil "
                                           "des Pfades ist kein Ordner.")
                                .arg(pfad(QStringLiteral("Dokumente/Rotor")));
    EXPECT_EQ(fang.meldungen, std::vector<QString>{meldung});
    EXPECT_EQ(haupt().statusleiste().text(), meldung);
    // The line stays blank instead of announcing a result, since no report was written.
    EXPECT_EQ(statuszeile(), QStringLiteral(" "));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("Dokumente")});
    ASSERT_TRUE(imWeg.open(QIODevice::ReadOnly));
    EXPECT_EQ(imWeg.readAll(), QByteArrayLiteral("wichtig"));
    EXPECT_FALSE(form().aufzeichnung().operationen().empty());
}

} // namespace
} // namespace rosette::test

/*
 * Starts rosette-export as a separate process in the fixture's folder and checks its exit status,
 * its messages and what the folder holds afterwards. A test first lays out files, links or owners,
 * then runs the program and compares names, contents and permissions with what it expects. Status
 * 0 means the outputs were written, 1 that a file could not be written, and 2 that the call itself
 * was wrong. Cases of one test share a folder, so each must leave it as the next one needs it,
 * either by removing its files or because the refused run wrote none.
 */
#include "eingabe/eingabepruefung.h"
#include "exportordner.h"
#include "rosette/rosette.h"
#include "stuetze/schriftumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace rosette::test {
namespace {

const QStringList standard{"60", "03", "05", "15", "35", "35"};
// Content no report or picture has, so comparing a file with it tells whether the program replaced
// that file or left it alone.
const QByteArray alt = QByteArrayLiteral("alt\r\n");
// Ends the message of a wrong call, status 2; a file that cannot be written, status 1, is reported
// without it. The line break is part of the text, so endsWith also proves that nothing follows.
const QString hilfezeile = QStringLiteral("„rosette-export --help“ zeigt den Aufruf.\n");

// The report computed inside the test process, to be compared byte for byte with the program's
// file. std::get throws if the standard texts are rejected, so the test fails rather than
// comparing with an empty report.
std::string standardbericht() {
    return erstelleBericht(std::get<Rosette>(rosetteAus(standardFeldtexte())));
}

// What a call of rosette-export may leave in its folder, and what must stay there.
class Dateischutz : public Exportordner {
protected:
    // This overload hides the one in Exportordner, so the call must name the base class; without
    // the qualifier it would call itself without end.
    void legeAn(const QString& name, const QByteArray& inhalt = alt) const {
        Exportordner::legeAn(name, inhalt);
    }
    // Every entry, folders, links and devices too.
    QStringList dateien() const {
        // Hidden is needed to see leftovers whose names begin with a dot, and System to see links
        // that lead nowhere, such as leer.txt and schleife below. Sorting by name lets the tests
        // compare whole lists in a fixed order.
        return QDir(ordner.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }
    mode_t rechte(const QString& name) const {
        // Zeroed first, so a file that cannot be examined yields 0, which matches none of the
        // modes the tests expect.
        struct stat info {};
        ::stat(pfad(name).toLocal8Bit().constData(), &info);
        // st_mode also holds the file type; the mask keeps the permission bits with setuid, setgid
        // and sticky. A regular file with mode 0100600 gives 0600.
        return info.st_mode & 07777;
    }
};

// As the fault was first seen: a shell lays out the name the program's first temporary file
// would get, then becomes rosette-export under its own process number.
TEST_F(Dateischutz, EineFremdeDateiUnterDemZwischennamenBleibt) {
    struct Fall {
        const char* name;
        const char* anlegen;
    };
    const Fall faelle[] = {
        {"der erste Name", "echo wertvoll > r.txt.tmp-$$-0"},
        {"alle hundert Namen", "for i in $(seq 0 99); do echo wertvoll > r.txt.tmp-$$-$i; done"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QProcess shell;
        shell.setWorkingDirectory(ordner.path());
        shell.setProcessEnvironment(ohneBildschirm());
        // The argument after the script becomes $0 in bash, so the program's path arrives without
        // being pasted into shell code. exec keeps the process number, which makes the $$ in the
        // laid-out names the number rosette-export then runs under.
        shell.start(QStringLiteral("bash"),
                    QStringList{"-c",
                                QString::fromLatin1(fall.anlegen) +
                                    "; exec \"$0\" --bericht r.txt 60 3 5 15 35 35",
                                QStringLiteral(ROSETTE_EXPORT_PROGRAMM)});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        EXPECT_EQ(datei("r.txt").toStdString(), standardbericht());
        const QStringList uebrig = dateien().filter(QStringLiteral("r.txt.tmp-"));
        // The first letter of the script tells the cases apart: "echo" lays out one file, "for"
        // lays out 100, numbered 0 to 99. A smaller count means the program removed a foreign
        // file, a larger one that it left its own behind.
        EXPECT_EQ(uebrig.size(), fall.anlegen[0] == 'e' ? 1 : 100);
        for (const QString& name : uebrig) {
            EXPECT_EQ(datei(name), "wertvoll\n") << name.toStdString();
        }
        // The next shell has another process number, so a file kept from the first case would
        // count with the second: 101 instead of 100.
        for (const QString& name : dateien()) {
            QFile::remove(pfad(name));
        }
    }
}

// An ordinary user's private report or PDF stays private, and a write-protected file stays.
TEST_F(Dateischutz, EinGewoehnlicherBenutzerBehaeltRechteUndSchreibschutz) {
    const unsigned benutzer = gewoehnlicherBenutzer();
    // The program runs as this user and has to create entries in the folder, which it may do here
    // as the folder's owner. Were it run as root, the missing write bits of the last two cases
    // would not stop it.
    ASSERT_EQ(::chown(ordner.path().toLocal8Bit().constData(), benutzer, benutzer), 0);
    struct Fall {
        const char* option;
        const char* name;
        mode_t modus;
        bool erlaubt;
    };
    // The modes differ from what a newly created file would usually get, so a replacement that did
    // not carry the old mode over would show. 0640 covers the group's bit too; 0444 and 0400 lack
    // the owner's write bit and must lead to a refusal.
    const Fall faelle[] = {{"--bericht", "r.txt", 0600, true},
                           {"--pdf", "s.pdf", 0600, true},
                           {"--grundriss", "g.png", 0640, true},
                           {"--bericht", "r.txt", 0444, false},
                           {"--svg", "s.svg", 0400, false}};
    for (const Fall& fall : faelle) {
        const QString name = QString::fromLatin1(fall.name);
        // std::to_string prints the mode in decimal, so 0600 appears as 384 in a failure's trace.
        SCOPED_TRACE(std::string(fall.option) + " " + std::to_string(fall.modus));
        legeAn(name);
        const QByteArray datei8 = pfad(name).toLocal8Bit();
        ASSERT_EQ(::chown(datei8.constData(), benutzer, benutzer), 0);
        ASSERT_EQ(::chmod(datei8.constData(), fall.modus), 0);
        const auto lauf =
            starteExportAlsBenutzer(QStringList{QString::fromLatin1(fall.option), name} + standard,
                                    ordner.path(), ohneBildschirm());
        // An empty result means the change of user did not work, so the run says nothing about the
        // program. The skip ends the whole test, not just this case.
        if (!lauf) {
            GTEST_SKIP() << "setpriv kann hier nicht zum Benutzer nobody wechseln";
        }
        EXPECT_EQ(lauf->status, fall.erlaubt ? 0 : 1) << lauf->fehler.toStdString();
        EXPECT_EQ(rechte(name), fall.modus);
        // Both directions are checked at once: a permitted run must have changed the old content,
        // a refused one must have kept it.
        EXPECT_EQ(datei(name) == alt, !fall.erlaubt);
        EXPECT_EQ(dateien(), QStringList{name});
        if (!fall.erlaubt) {
            EXPECT_EQ(lauf->fehler.toStdString(), "Die Datei „" + name.toStdString() +
                                                      "“ konnte nicht geschrieben werden: "
                                                      "Keine Berechtigung.\n");
        }
        // The name r.txt comes back with mode 0444, and each case expects its own file to be the
        // only entry, so the folder is emptied here.
        QFile::remove(pfad(name));
    }
}

// Two outputs into one file, however spelt, are a wrong call: nothing is written at all.
TEST_F(Dateischutz, ZweiAusgabenInEineDateiSindEinFalscherAufruf) {
    // The folder has to exist for the spelling unter/../g.svg to lead back to g.svg.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("unter")));
    legeAn(QStringLiteral("ziel.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("ziel.txt"), pfad(QStringLiteral("verweis.txt"))));
    // A hard link is a second name for the same file, with no target to follow. Resolving the
    // paths cannot show that hart.txt and ziel.txt are one; that takes a comparison of the files
    // themselves.
    ASSERT_EQ(::link(pfad(QStringLiteral("ziel.txt")).toLocal8Bit().constData(),
                     pfad(QStringLiteral("hart.txt")).toLocal8Bit().constData()),
              0);
    const QStringList vorher = dateien();
    struct Fall {
        QStringList ausgaben;
        const char* meldung;
    };
    // With three options on one file the message names the first two. The pair follows the
    // program's own order, not the call's: --grundriss comes first in the call, yet the message
    // starts with --schablonenbild. Targets that do not exist yet, such as x.txt, must be
    // recognised as equal too.
    const Fall faelle[] = {
        {{"--bericht", "x.txt", "--pdf", "x.txt", "--svg", "x.txt"},
         "Die Optionen „--bericht“ und „--pdf“ nennen dieselbe Datei „x.txt“"},
        {{"--bericht", "x.txt", "--svg", "./x.txt"},
         "Die Optionen „--bericht“ und „--svg“ nennen dieselbe Datei „x.txt“ (auch als "
         "„./x.txt“)"},
        {{"--pdf", "x.pdf", "--svg", ordner.filePath("x.pdf")},
         "Die Optionen „--pdf“ und „--svg“ nennen dieselbe Datei „x.pdf“"},
        {{"--grundriss", "g.svg", "--schablonenbild", "unter/../g.svg"},
         "Die Optionen „--schablonenbild“ und „--grundriss“ nennen dieselbe Datei"},
        {{"--bericht", "verweis.txt", "--pdf", "ziel.txt"},
         "Die Optionen „--bericht“ und „--pdf“ nennen dieselbe Datei „verweis.txt“"},
        {{"--bericht", "hart.txt", "--svg", "ziel.txt"},
         "Die Optionen „--bericht“ und „--svg“ nennen dieselbe Datei „hart.txt“"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        const Programmlauf lauf = starte(fall.ausgaben + standard);
        EXPECT_EQ(lauf.status, 2);
        // Only the beginning is compared, so a case may leave out the end of its message, for
        // instance the second spelling of the file.
        EXPECT_TRUE(lauf.fehler.startsWith(QByteArray("rosette-export: ") + fall.meldung))
            << lauf.fehler.toStdString();
        EXPECT_EQ(dateien(), vorher);
        EXPECT_EQ(datei(QStringLiteral("ziel.txt")), alt);
    }
}

// Sheets and pictures need a font that has their characters; without one they are refused with
// the remedy, and the report, which needs none, is still written.
TEST_F(Dateischutz, OhneSchriftEntstehtKeinBogenUndKeinBild) {
    const Schriftumgebung keine({});
    const QStringList ausgaben{
        "--bericht",        "r.txt", "--pdf", "s.pdf", "--svg", "s.svg", "--grundriss", "g.png",
        "--schablonenbild", "b.svg"};
    const Programmlauf lauf = starte(ausgaben + standard, keine.umgebung(ohneBildschirm()));
    EXPECT_EQ(lauf.status, 1);
    const QList<QByteArray> zeilen = lauf.fehler.split('\n');
    ASSERT_EQ(zeilen.size(), 5) << lauf.fehler.toStdString(); // four lines and the last '\n'
    // The order in which the messages come, which differs from the call: there g.png is named
    // before b.svg. The loop relies on the line count asserted above when it indexes the first
    // four lines.
    const char* ohne[] = {"s.pdf", "s.svg", "b.svg", "g.png"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ohne[i]);
        // The text stops just before the character, and the checks below cover what follows it, so
        // the test does not depend on which missing character the program meets first.
        const QByteArray anfang = QByteArray("Die Datei „") + ohne[i] +
                                  "“ konnte nicht geschrieben werden: Keine installierte Schrift "
                                  "kann das Zeichen „";
        EXPECT_TRUE(zeilen[i].startsWith(anfang)) << zeilen[i].toStdString();
        EXPECT_TRUE(zeilen[i].endsWith(") zeigen; Abhilfe: das Paket „fonts-liberation2“ "
                                       "installieren."))
            << zeilen[i].toStdString();
        EXPECT_TRUE(zeilen[i].contains("“ (U+")) << "the character's number";
    }
    EXPECT_EQ(dateien(), QStringList{"r.txt"});
    EXPECT_EQ(datei(QStringLiteral("r.txt")).toStdString(), standardbericht());
}

// One installed font is enough for sheets and pictures, even if it is only Liberation Mono. The
// test is skipped where that font cannot be provided, and it checks that the files exist, not how
// they look.
TEST_F(Dateischutz, MitEinerErsatzschriftEntstehtJedeDatei) {
    const Schriftumgebung mono(liberation(QStringLiteral("Mono")));
    if (!mono.gueltig()) {
        GTEST_SKIP() << mono.fehlt().toStdString();
    }
    const QStringList ausgaben{"--pdf", "s.pdf", "--svg", "s.svg", "--grundriss", "g.png"};
    const Programmlauf lauf = starte(ausgaben + standard, mono.umgebung(ohneBildschirm()));
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(dateien(), (QStringList{"g.png", "s.pdf", "s.svg"}));
}

// Writing to a symbolic link writes the file it names and keeps the link; a link to nothing is
// refused and makes no file.
TEST_F(Dateischutz, EineVerknuepfungBleibtUndIhreDateiWirdGeschrieben) {
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("echt")));
    legeAn(QStringLiteral("echt/rotor.txt"));
    // The target is stored as a relative path and resolved from the link's own folder.
    // symLinkTarget returns it as an absolute path, hence the comparison with pfad below.
    ASSERT_TRUE(QFile::link(QStringLiteral("echt/rotor.txt"), pfad(QStringLiteral("r.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("fehlt.txt"), pfad(QStringLiteral("leer.txt"))));
    const Programmlauf lauf = starte(QStringList{"--bericht", "r.txt"} + standard);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(QFileInfo(pfad(QStringLiteral("r.txt"))).symLinkTarget(),
              pfad(QStringLiteral("echt/rotor.txt")));
    EXPECT_EQ(datei(QStringLiteral("echt/rotor.txt")).toStdString(), standardbericht());

    const Programmlauf insLeere = starte(QStringList{"--bericht", "leer.txt"} + standard);
    EXPECT_EQ(insLeere.status, 1);
    EXPECT_EQ(insLeere.fehler.toStdString(),
              "Die Datei „leer.txt“ konnte nicht geschrieben werden: Die symbolische Verknüpfung "
              "zeigt auf keine Datei.\n");
    EXPECT_FALSE(QFileInfo::exists(pfad(QStringLiteral("fehlt.txt"))));
    // The dangling link itself must survive the refusal, and the whole list shows that neither run
    // left a temporary file.
    EXPECT_EQ(dateien(), (QStringList{"echt", "leer.txt", "r.txt"}));
}

// Every name the file system takes can be written, up to its 255 bytes.
TEST_F(Dateischutz, DateinamenBisZurGrenzeDesDateisystems) {
    // 255 is the last length that fits and 256 the first that must be refused. A temporary name
    // made by lengthening the target's would already fail at 255, although the target itself fits.
    for (const int laenge : {244, 250, 255, 256}) {
        for (const char* endung : {".txt", ".svg"}) {
            SCOPED_TRACE(std::to_string(laenge) + endung);
            // The length includes the four characters of the ending: 255 means 251 times "r" and
            // then ".txt".
            const QString name = QString(laenge - 4, QLatin1Char('r')) + QLatin1String(endung);
            // The second character picks the output: ".txt" asks for the report, ".svg" for the
            // plan, so two kinds of output meet the same limit.
            const QString option = endung[1] == 't' ? "--bericht" : "--grundriss";
            const Programmlauf lauf = starte(QStringList{option, name} + standard);
            if (laenge <= 255) {
                EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
                EXPECT_EQ(dateien(), QStringList{name});
            } else {
                EXPECT_EQ(lauf.status, 1);
                EXPECT_TRUE(lauf.fehler.endsWith("Der Dateiname ist zu lang.\n"));
                EXPECT_TRUE(dateien().isEmpty());
            }
            QFile::remove(pfad(name));
        }
    }
}

// A process that has ended: a shell that told its number and exited.
QString beendeterProzess() {
    QProcess shell;
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    // Waiting for the end matters twice: the output is complete, and the number no longer belongs
    // to a running process, which the clean-up test needs.
    shell.waitForFinished(10000);
    return QString::fromLatin1(shell.readAllStandardOutput().trimmed());
}

// What a run that was killed outright left behind goes with the next run into that folder;
// what another program left stays.
TEST_F(Dateischutz, ResteEinesGetoetetenLaufsRaeumtDerNaechsteAuf) {
    const QString tot = beendeterProzess();
    // Both names carry the number of the same ended process, but only this one has the form of the
    // program's own leftovers. The other shows that a dead process number alone is no reason to
    // delete a file.
    const QString rest = ".rosette-" + tot + "-0.tmp";
    const QString fremd = "r.txt.tmp-" + tot + "-0";
    legeAn(rest);
    legeAn(fremd);
    const Programmlauf lauf = starte(QStringList{"--bericht", "r.txt"} + standard);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(dateien(), (QStringList{"r.txt", fremd}));
}

// A value out of range is refused whether or not an output uses it, and an empty file name is
// a wrong call, as an unknown paper is.
TEST_F(Dateischutz, JedeUnzulaessigeOptionIstEinFalscherAufruf) {
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    // The values lie on both sides of the range, 2,01 just above it, and are given both as a
    // separate argument and after "=". The report has no use for a seam allowance, nor the plan,
    // yet the call is refused. An empty name counts the same as "" and as nothing after "=".
    const Fall faelle[] = {
        {{"--nahtzugabe", "-1", "--bericht", "r.txt"},
         "Die Nahtzugabe „-1“ liegt nicht zwischen 0 und 2 cm"},
        {{"--nahtzugabe", "99", "--grundriss", "g.png"},
         "Die Nahtzugabe „99“ liegt nicht zwischen 0 und 2 cm"},
        {{"--nahtzugabe=2,01", "--pdf", "s.pdf"},
         "Die Nahtzugabe „2,01“ liegt nicht zwischen 0 und 2 cm"},
        {{"--papier", "foo", "--bericht", "r.txt"},
         "Unbekanntes Papierformat „foo“ (A4, A3, A2, A1, A0, Letter, Legal, Tabloid, ARCH-C, "
         "ARCH-D, ARCH-E, rolle:61, rolle:91.4, rolle:111.8, rolle:152.4 oder BxH in cm wie "
         "50x70)"},
        {{"--bericht", ""}, "Die Option „--bericht“ nennt keinen Dateinamen"},
        {{"--pdf="}, "Die Option „--pdf“ nennt keinen Dateinamen"},
        {{"--grundriss", "", "--bericht", "r.txt"},
         "Die Option „--grundriss“ nennt keinen Dateinamen"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        const Programmlauf lauf = starte(fall.argumente + standard);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_TRUE(lauf.fehler.startsWith(QByteArray("rosette-export: ") + fall.meldung + "."))
            << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.fehler.endsWith(hilfezeile.toUtf8()));
        EXPECT_TRUE(dateien().isEmpty());
    }
}

// A line per message, whatever a name holds, and every system error with a German reason.
TEST_F(Dateischutz, JedeMeldungBleibtEineZeileMitDeutschemGrund) {
    // The link names itself, so resolving a path that leads through it never reaches a folder and
    // the system gives up with its error for too many links.
    ASSERT_TRUE(QFile::link(QStringLiteral("schleife"), pfad(QStringLiteral("schleife"))));
    struct Fall {
        QStringList argumente;
        int status;
        const char* fehler;
    };
    // The arguments hold real line breaks, while the expected texts hold a backslash and an "n",
    // which keeps the message on one line.
    const Fall faelle[] = {
        {{"--bericht", "fehlt\nda/r.txt"},
         1,
         "Die Datei „fehlt\\nda/r.txt“ konnte nicht geschrieben werden: Der Ordner existiert "
         "nicht.\n"},
        {{"--bericht", "schleife/r.txt"},
         1,
         "Die Datei „schleife/r.txt“ konnte nicht geschrieben werden: Zu viele symbolische "
         "Verknüpfungen im Pfad.\n"},
        {{"--grundriss", "g\n.jpg"},
         2,
         "rosette-export: Das Bild „g\\n.jpg“ braucht die Endung .png oder .svg.\n"},
        {{"--farbe\nrot", "--bericht", "r.txt"},
         2,
         "rosette-export: Unbekannte Option „--farbe\\nrot“.\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fehler);
        const Programmlauf lauf = starte(fall.argumente + standard);
        EXPECT_EQ(lauf.status, fall.status);
        const QByteArray erwartet =
            QByteArray(fall.fehler) + (fall.status == 2 ? hilfezeile.toUtf8() : QByteArray());
        EXPECT_EQ(lauf.fehler.toStdString(), erwartet.toStdString());
    }
    // Checked once for all cases: any file a run had written would stand here beside the link.
    EXPECT_EQ(dateien(), QStringList{"schleife"});
}

// The fields of the window take a text this long as well, so both read the same number.
TEST_F(Dateischutz, EinLangerZahlentextGiltWieImFenster) {
    QStringList zahlen = standard;
    // 131069 zeros and "60" make 131071 characters, 131072 bytes with the closing null. Linux with
    // pages of 4 KiB takes no longer single argument. The value is still 60, so the report must
    // equal the standard one.
    zahlen[0] = QString(131069, QLatin1Char('0')) + QStringLiteral("60");
    const Programmlauf lauf = starte(QStringList{"--bericht", "r.txt"} + zahlen);
    // Shortened so that a message quoting the argument does not flood the test's output.
    EXPECT_EQ(lauf.status, 0) << lauf.fehler.left(200).toStdString();
    EXPECT_EQ(datei(QStringLiteral("r.txt")).toStdString(), standardbericht());
}

} // namespace
} // namespace rosette::test

/*
 * Runs Poppler's command-line tools as child processes and parses what they print to standard
 * output.
 */
#include "pdfseiten.h"

#include <QProcess>
#include <QRegularExpression>

namespace rosette::test {

int seitenzahl(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    // The wait also fails if the program cannot start or exceeds Qt's default 30 seconds.
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0) {
        return 0;
    }
    // Multiline mode lets ^ match at any line's start: "Pages:   12" further down yields 12.
    const auto treffer =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
}

QString seitentext(const QString& ordner, const QString& pdf, int seite) {
    QProcess poppler;
    poppler.setWorkingDirectory(ordner);
    // Equal -f and -l select one page; the final "-" sends the text to standard output.
    poppler.start(QStringLiteral("pdftotext"),
                  {"-f", QString::number(seite), "-l", QString::number(seite), pdf, "-"});
    if (!poppler.waitForFinished(60000) || poppler.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(poppler.readAllStandardOutput());
}

} // namespace rosette::test

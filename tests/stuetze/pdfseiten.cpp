/*
 * Runs the external pdfinfo and picks the page count out of its text.
 */
#include "pdfseiten.h"

#include <QProcess>
#include <QRegularExpression>

namespace rosette::test {

int seitenzahl(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    // waitForFinished also returns false when pdfinfo could not be started.
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0) {
        return 0;
    }
    // MultilineOption lets ^ match at every line's start.
    const auto treffer =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
}

} // namespace rosette::test

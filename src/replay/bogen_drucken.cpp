/*
 * Lays templates out for the page a printer reports and sends them there. The page layout becomes
 * a paper size and printable area in centimetres, the sheets are composed for that page adjusted
 * by the print scale, and drawing enlarges them by the same factors. A printer set to write into a
 * file is routed through the PDF writer instead of being painted on. Failures travel back as
 * message text, success as an empty optional or the number of sheets.
 */
#include "bogen_drucken.h"

#include "bogen/bogen.h"
#include "bogen_pdf.h"
#include "wiedergabe.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace rosette {

namespace {

constexpr double zentimeterProMillimeter = 0.1;

QMarginsF groessere(const QMarginsF& a, const QMarginsF& b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

std::string druckername(const QPrinter& drucker) {
    // A printer that prints into a file may have no name; the file's name then stands in the
    // message.
    const QString name =
        drucker.printerName().isEmpty() ? drucker.outputFileName() : drucker.printerName();
    return name.toStdString();
}

std::string druckfehler(const QPrinter& drucker, const char* grund) {
    return "Der Drucker „" + druckername(drucker) + "“ " + grund + ".";
}

// Qt would open the file itself and write page by page into it: a full disk would leave a
// broken file in place of the one it replaced, and report success.
std::optional<std::string> druckeInDatei(const QPrinter& drucker, Dateischreiber& schreiber,
                                         const std::vector<Blatt>& blaetter,
                                         const Druckmassstab& massstab) {
    const std::string pfad = QFile::encodeName(drucker.outputFileName()).toStdString();
    if (auto fehler = schreibeBogenPdf(schreiber, pfad, blaetter, massstab)) {
        return fehler->meldung;
    }
    return std::nullopt;
}

} // namespace

Seite seiteAusLayout(const QPageLayout& layout) {
    // Worked on a copy, so that the caller's layout keeps its units.
    QPageLayout inMillimetern(layout);
    inMillimetern.setUnits(QPageLayout::Millimeter);
    const QRectF papier = inMillimetern.fullRect();
    const QMarginsF rand = groessere(inMillimetern.margins(), inMillimetern.minimumMargins());
    // A4 with 5 mm margins all round gives paper of 21 × 29.7 cm and an area of 20 × 28.7 starting
    // at 0.5, 0.5.
    const QRectF bereich = papier.marginsRemoved(rand);
    const double z = zentimeterProMillimeter;
    return {papier.width() * z,
            papier.height() * z,
            {bereich.left() * z, bereich.top() * z, bereich.width() * z, bereich.height() * z}};
}

Seite seiteDesDruckers(const QPrinter& drucker) {
    return seiteAusLayout(drucker.pageLayout());
}

std::optional<std::string> druckeBogen(QPrinter& drucker, Dateischreiber& schreiber,
                                       const std::vector<Blatt>& blaetter,
                                       const Druckmassstab& massstab) {
    if (!drucker.outputFileName().isEmpty()) {
        return druckeInDatei(drucker, schreiber, blaetter, massstab);
    }
    drucker.setFullPage(true); // the sheets count from the paper's corner, not the margin's
    QPainter maler;
    if (!maler.begin(&drucker)) {
        return druckfehler(drucker, "lässt sich nicht ansprechen");
    }
    for (std::size_t i = 0; i < blaetter.size(); ++i) {
        // begin() already opened the first page, so a new one is asked for only from the second
        // sheet on.
        if (i > 0 && !drucker.newPage()) {
            maler.end();
            return druckfehler(drucker, "hat den Druck abgebrochen");
        }
        spieleVergroessertAb(maler, blaetter[i].zeichnung, massstab.waagerecht, massstab.senkrecht);
    }
    // end() must run before the state is read, since closing the job can itself fail.
    if (!maler.end() || drucker.printerState() == QPrinter::Error) {
        return druckfehler(drucker, "hat den Druck abgebrochen");
    }
    return std::nullopt;
}

Druckergebnis druckeSchablonen(QPrinter& drucker, Dateischreiber& schreiber, const Rosette& rosette,
                               Bogenoptionen optionen, const Bogenbeigaben& beigaben,
                               const Druckmassstab& massstab) {
    // Replaces the page in the by-value options; the same factors must go to druckeBogen below, or
    // the lengths would no longer come out true.
    optionen.seite = seiteVorMassstab(seiteDesDruckers(drucker), massstab);
    const Bogenergebnis bogen = erstelleBogen(rosette, optionen, beigaben);
    if (const auto* fehler = std::get_if<Bogenfehler>(&bogen)) {
        return fehler->meldung;
    }
    const auto& blaetter = std::get<std::vector<Blatt>>(bogen);
    if (auto fehler = druckeBogen(drucker, schreiber, blaetter, massstab)) {
        return *std::move(fehler);
    }
    return blaetter.size();
}

} // namespace rosette

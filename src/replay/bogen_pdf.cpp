/*
 * Composes sheets into a PDF in memory, one page per sheet, and passes the finished bytes to a
 * file writer. Each sheet's size times the print scale sets its page, and the same factors enlarge
 * its drawing, so page and content stay in step. A page that cannot be set or begun abandons the
 * whole document.
 */
#include "bogen_pdf.h"

#include "wiedergabe.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace rosette {

namespace {

// Millimetres exactly, never snapped to a neighbouring standard size; a wide sheet is a
// landscape page, as viewers and printers expect it.
QPageLayout seitenlayout(const Seite& seite, const Druckmassstab& m) {
    // Centimetres to millimetres: 20 cm at a factor of 1.05 makes 210.
    const double breite = seite.breite * m.waagerecht * 10;
    const double hoehe = seite.hoehe * m.senkrecht * 10;
    const bool quer = breite > hoehe;
    // The size is given upright and the orientation turns it: 42 × 29.7 cm goes in as 297 × 420
    // mm, landscape. A square sheet stays portrait.
    const QPageSize groesse(quer ? QSizeF(hoehe, breite) : QSizeF(breite, hoehe),
                            QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(groesse, quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool malSeiten(QPdfWriter& schreiber, const std::vector<Blatt>& blaetter, const Druckmassstab& m) {
    QPainter maler;
    for (std::size_t i = 0; i < blaetter.size(); ++i) {
        // Set before the page is opened, because a layout applies to the pages begun after it.
        if (!schreiber.setPageLayout(seitenlayout(blaetter[i].seite, m))) {
            return false;
        }
        if (i == 0 ? !maler.begin(&schreiber) : !schreiber.newPage()) {
            return false;
        }
        spieleVergroessertAb(maler, blaetter[i].zeichnung, m.waagerecht, m.senkrecht);
    }
    return maler.end();
}

} // namespace

std::optional<std::string> bogenAlsPdf(const std::vector<Blatt>& blaetter) {
    return bogenAlsPdf(blaetter, {});
}

std::optional<std::string> bogenAlsPdf(const std::vector<Blatt>& blaetter,
                                       const Druckmassstab& massstab) {
    QByteArray daten;
    {
        // The inner block ends the writer, then the buffer, before `daten` is read, so the PDF is
        // complete by then.
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(QStringLiteral("Schablonen"));
        schreiber.setCreator(QStringLiteral("Rotor"));
        if (blaetter.empty() || !malSeiten(schreiber, blaetter, massstab)) {
            return std::nullopt;
        }
    }
    return daten.toStdString();
}

// The document is composed in memory first and handed to the writer whole, so a failure never
// leaves half a PDF behind.
std::optional<Schreibfehler> schreibeBogenPdf(Dateischreiber& schreiber, const std::string& pfad,
                                              const std::vector<Blatt>& blaetter,
                                              const Druckmassstab& massstab) {
    const std::optional<std::string> pdf = bogenAlsPdf(blaetter, massstab);
    if (!pdf) {
        return Schreibfehler{
            schreibfehlerMeldung(pfad, "Die Schablonen lassen sich nicht als PDF setzen")};
    }
    return schreiber.schreibe(pfad, *pdf);
}

} // namespace rosette

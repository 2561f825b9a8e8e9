#pragma once

#include <QString>

namespace rosette::test {

// The number of pages of a PDF by Poppler's pdfinfo; 0 if it cannot read the file.
int seitenzahl(const QString& pdf);

// The text Poppler finds on one page (from 1) of the PDF `pdf` in the folder `ordner`; empty
// if it cannot read it.
QString seitentext(const QString& ordner, const QString& pdf, int seite);

} // namespace rosette::test

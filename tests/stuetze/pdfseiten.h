#pragma once

#include <QString>

namespace rosette::test {

// The number of pages of a PDF by Poppler's pdfinfo; 0 if it cannot read the file.
int seitenzahl(const QString& pdf);

} // namespace rosette::test

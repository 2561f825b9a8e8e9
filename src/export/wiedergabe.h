#pragma once

#include "output/aufzeichnung.h"

#include <vector>

class QFont;
class QPainter;

namespace rosette {

// Paints a recorded drawing onto any QPainter (the window, and every export), so that all of
// them show the same picture. Text uses `schrift`, made bold where the recording says so;
// lines keep their recorded colour and width. The painter's render hints are the caller's.
void spieleAb(QPainter& maler, const std::vector<Zeichenoperation>& operationen,
              const QFont& schrift);

} // namespace rosette

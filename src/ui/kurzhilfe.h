#pragma once

class QWidget;

namespace rosette {

// Gives every control below `wurzel` (and `wurzel` itself) that the program knows by its
// object name the tooltip that says what it does, in German, unless it has one already. Made
// translatable in one place: the texts are in the context "Kurzhilfe".
void setzeKurzhilfen(QWidget& wurzel);

} // namespace rosette

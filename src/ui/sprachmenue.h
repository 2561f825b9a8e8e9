#pragma once

class QMenu;
class QSettings;

namespace rosette {

class Statusleiste;

// "Ansicht" → "Sprache": Deutsch or English, kept in the settings. The choice applies from the
// next start, as every text of the window is set while it is built; the status bar says so.
void erzeugeSprachmenue(QMenu& ansicht, QSettings* einstellungen, Statusleiste& leiste);

} // namespace rosette

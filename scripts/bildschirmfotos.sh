#!/usr/bin/env bash
# Builds the program, shows its window and the template overview side by side on a virtual X
# display, and stores screenshots of them as docs/schablonen.png, docs/grundriss.png (the
# window after "Schablonen" and "Grundriss"), docs/faerbung.png (the design docs/stern.rosette
# opened), docs/helligkeit.png (the same in grey), docs/uebersicht.png (the overview with 60 3 20 3 45 45) and the 3D view:
# docs/ansicht3d.png (the design docs/stern.rosette) and docs/ansicht3d_n10.png (100 10 20 75
# 45 15, every ring coloured), with "Dehnung zeigen" docs/dehnung.png (the defaults) and
# docs/dehnung_n10.png (100 10 20 75 45 45); docs/grundriss_gross.png ("Grundriss groß" with 100
# 10 20 75 45 15 coloured, zoomed towards the rim); docs/sechszahlen.png (the help window "Die sechs
# Zahlen"); the projector window as docs/projektor.png; and the design with fabric photos in the
# plan (docs/stofffotos.png) and the 3D view (docs/stofffotos3d.png), with its three colourways in
# the strip "Farbvarianten" (docs/farbvarianten.png).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target ui_bildschirmfoto ui_projektorfoto ui_stofffoto
xvfb-run -a -s "-screen 0 2100x760x24" ./build/dev/tests/ui/ui_bildschirmfoto docs
xvfb-run -a -s "-screen 0 1280x720x24" ./build/dev/tests/ui/ui_projektorfoto docs/projektor.png
xvfb-run -a -s "-screen 0 2100x760x24" ./build/dev/tests/ui/ui_stofffoto docs

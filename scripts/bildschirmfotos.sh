#!/usr/bin/env bash
# Builds the program, shows its window on a virtual X display, clicks "Schablonen" and
# "Grundriss" and opens the design docs/stern.rosette, and stores a screenshot of the window
# after each as docs/schablonen.png, docs/grundriss.png and docs/faerbung.png.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target ui_bildschirmfoto
xvfb-run -a -s "-screen 0 1280x800x24" ./build/dev/tests/ui/ui_bildschirmfoto docs

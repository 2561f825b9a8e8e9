#!/usr/bin/env bash
# Builds the program, shows its window on a virtual X display the size of the window and its menu bar, clicks
# "Schablonen" and "Grundriss" and stores a screenshot of each as docs/schablonen.png and
# docs/grundriss.png.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target ui_bildschirmfoto
xvfb-run -a -s "-screen 0 792x592x24" ./build/dev/tests/ui/ui_bildschirmfoto docs

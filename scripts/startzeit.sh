#!/usr/bin/env bash
# Measures the time from start to the window's first frame, and the peak memory, of the
# program, started without arguments, against a plain Qt main window with the same widgets
# (menus, seventeen controls, palette dock, status bar), on a virtual X display.
# Optional argument: the number of runs of each (default 21).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target startzeit_programm startzeit_vergleich startzeit_messung
cd build/dev/bench/startzeit
xvfb-run -a -s "-screen 0 1024x768x24" \
    ./startzeit_messung ./startzeit_programm ./startzeit_vergleich "${1:-21}"

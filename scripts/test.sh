#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the normal build
# with warnings as errors and the check of its Debian package, then the same tests under the
# address and undefined behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
jobs=$(nproc)

for preset in ci asan; do
    echo "== ${preset} =="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
    if [ "$preset" = ci ]; then
        bash scripts/paket.sh "build/$preset"
    fi
done

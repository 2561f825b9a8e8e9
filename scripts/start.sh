#!/usr/bin/env bash
# Installs what is missing, builds the program and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target rosette
exec ./build/dev/app/rosette "$@"

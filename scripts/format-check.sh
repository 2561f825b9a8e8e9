#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."

dateien=$(git ls-files '*.cpp' '*.h')
if [ -z "$dateien" ]; then
    exit 0
fi
# shellcheck disable=SC2086
clang-format --dry-run --Werror $dateien

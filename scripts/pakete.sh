#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where they are missing.
# Runs apt-get as root, through sudo for a normal user.
set -euo pipefail

PAKETE=(
    cmake g++ ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
    qt6-l10n-tools qt6-tools-dev
    fonts-liberation2
    libpolyclipping-dev libdxflib-dev python3-ezdxf
    libeigen3-dev libtinygltf-dev assimp-utils
    poppler-utils
    acl
    xvfb xauth imagemagick
    clang-14 libclang-rt-14-dev clang-format
    dpkg-dev file lintian desktop-file-utils appstream shared-mime-info
)

fehlend=()
for paket in "${PAKETE[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$paket")
    fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
    exit 0
fi

echo "Installiere fehlende Pakete: ${fehlend[*]}"
als_root=()
if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
fi
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"

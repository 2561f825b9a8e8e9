#!/usr/bin/env bash
# Builds the Debian package in a configured build folder (default build/ci) and checks it:
# lintian, desktop-file-validate, appstreamcli and the file type; then unpacks it into a
# temporary root and runs the programs from there, without the build's libraries. Ends with
# one summary line.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
bau=${1:-build/ci}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
paket=$bau/rosette_${version}_amd64.deb

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
wurzel=$arbeit/wurzel

pruefe() {
    local name=$1
    shift
    if ! "$@" >"$arbeit/ausgabe" 2>&1; then
        cat "$arbeit/ausgabe"
        echo "Paket: FEHLER bei $name"
        exit 1
    fi
}

exportiere() {
    env -u LD_LIBRARY_PATH "$wurzel/usr/bin/rosette-export" "$@"
}

# The functions below run as conditions, where set -e does not hold: each chains its steps.

hilfe_erscheint() {
    exportiere --sprache de --help | grep -q '^Aufruf: rosette-export' &&
        exportiere --sprache en --help | grep -q '^Usage: rosette-export'
}

# The type and the file name pattern, as the desktop's MIME database reads them.
mimetyp_bekannt() {
    update-mime-database "$wurzel/usr/share/mime" &&
        grep -q '^[0-9]*:application/x-rosette-entwurf:\*\.rosette$' "$wurzel/usr/share/mime/globs2"
}

# Every size of the icon theme is there, as large as its folder says, beside the scalable one.
symbole_vollstaendig() {
    local pixel datei
    for pixel in 16 22 24 32 48 64 128 256; do
        datei=$wurzel/usr/share/icons/hicolor/${pixel}x${pixel}/apps/rosette.png
        file -b "$datei" | grep -q "^PNG image data, $pixel x $pixel," || return 1
    done
    file -b "$wurzel/usr/share/icons/hicolor/scalable/apps/rosette.svg" | grep -q '^SVG'
}

# The window starts and is still there after two seconds.
fenster_startet() {
    local status=0
    env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$arbeit/laufzeit" \
        timeout 2 "$wurzel/usr/bin/rosette" || status=$?
    [ "$status" -eq 124 ]
}

# The same report bytes and the same number of sheets as the build's own rosette-export.
gleiche_ausgaben() {
    local eingaben=(60 03 05 15 35 35)
    exportiere --bericht "$arbeit/paket.txt" --pdf "$arbeit/paket.pdf" "${eingaben[@]}" &&
        "$bau/app/rosette-export" --bericht "$arbeit/bau.txt" --pdf "$arbeit/bau.pdf" \
            "${eingaben[@]}" &&
        cmp "$arbeit/paket.txt" "$arbeit/bau.txt" &&
        [ "$(pdfinfo "$arbeit/paket.pdf" | grep '^Pages:')" = "$(pdfinfo "$arbeit/bau.pdf" | grep '^Pages:')" ]
}

rm -f "$paket"
cmake --build "$bau" --target package >"$arbeit/bau.log" 2>&1 || {
    cat "$arbeit/bau.log"
    echo "Paket: FEHLER beim Bauen"
    exit 1
}
mkdir -p "$wurzel" "$arbeit/laufzeit"
chmod 700 "$arbeit/laufzeit"
dpkg -x "$paket" "$wurzel"

# lintian fails on errors and warnings; its notes are shown.
pruefe lintian lintian --fail-on error,warning --display-info "$paket"
grep -v '^running with root privileges' "$arbeit/ausgabe" || true
pruefe desktop-file-validate desktop-file-validate "$wurzel/usr/share/applications/rosette.desktop"
pruefe appstreamcli appstreamcli validate --no-net "$wurzel"/usr/share/metainfo/*.metainfo.xml
pruefe Symbol symbole_vollstaendig
pruefe Dateityp mimetyp_bekannt
pruefe "rosette-export --help" hilfe_erscheint
pruefe Ausgaben gleiche_ausgaben
pruefe Fenster fenster_startet

groesse=$(du -k "$paket" | cut -f1)
echo "Paket: ok, $paket ($groesse KiB): lintian, desktop-file-validate, appstreamcli," \
    "Symbol, Dateityp, rosette-export und Fenster aus dem entpackten Paket"

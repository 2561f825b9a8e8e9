#!/usr/bin/env bash
# Makes every output of rosette-export for a list of inputs with two builds and compares them
# byte for byte, so that a change meant to leave the outputs alone (a restructuring, a faster
# algorithm) can show that it did.
#
#   scripts/ausgaben-vergleich.sh [-j N] [--behalte DIR] ALT NEU
#   scripts/ausgaben-vergleich.sh [-j N] --nur-erzeugen BUILD DIR
#
# ALT and NEU are each a build folder (holding app/rosette-export), the folder of a
# rosette-export binary, or a folder of outputs this script made before (--nur-erzeugen or
# --behalte), so that a baseline is made once and kept. One line per output: "identical" or
# "DIFFERENT"; the exit status is 0 only if every output of both is identical.
#
# PDF files carry the time of writing in /CreationDate; that date is blanked before the bytes
# are compared. Where two PDFs still differ, their pages are rendered with pdftoppm to tell
# whether the difference shows.
set -euo pipefail

jobs=8
behalte=""
nur_erzeugen=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        -j) jobs="$2"; shift 2 ;;
        -j*) jobs="${1#-j}"; shift ;;
        --behalte) behalte="$2"; shift 2 ;;
        --nur-erzeugen) nur_erzeugen=1; shift ;;
        -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
        *) break ;;
    esac
done
if [[ $# -ne 2 ]]; then
    sed -n '2,16p' "$0" >&2
    exit 2
fi

projekt="$(cd "$(dirname "$0")/.." && pwd)"
fertig_marke=".ausgaben-fertig"

# The inputs: the window's defaults, a spread over the fields' ranges, the inputs the tests use
# most, a half ring count and one refusal.
faelle=(
    "60 03 05 15 35 35"
    "60 3 5 15 35 35"
    "200 8 10 40 30 40"
    "500 10 20 75 45 45"
    "100 10 20 75 45 45"
    "500 10 1 3 15 15"
    "15 10 1 75 15 45"
    "40 10 2 20 45 15"
    "60 3 20 3 45 45"
    "100 10 20 75 45 15"
    "30 3 2 5 30 30"
    "500 3 20 75 45 45"
    "45 3 2 8 20 40"
    "100 5 3 20 20 45"
    "60 3,5 5 15 35 35"
    "10 2 05 15 35 35"
)
# Cases that also run with every sheet and layout option changed from its default.
optionsfaelle=("60 03 05 15 35 35" "200 8 10 40 30 40" "100 10 20 75 45 45" "40 10 2 20 45 15")
# The design files kept in the project.
entwuerfe=("docs/stern.rosette" "tests/cli/referenz/version1_vier.rosette")

# The outputs in groups, one call each, so that an output one case refuses (a piece larger than
# the paper or the mat) does not take the others with it. A picture, the model and the fabric
# requirement take one file each, so their second format is a group of its own.
gruppen=(
    "bilder:--bericht bericht.txt --schablonenbild schablonen.png --grundriss grundriss.png --modell3d modell.obj"
    "bilder2:--schablonenbild schablonen.svg --grundriss grundriss.svg --modell3d modell.glb"
    "bogen:--pdf schablonen.pdf --svg schablonen.svg"
    "grossbogen:--papier A0 --pdf schablonen.pdf"
    "stoff:--stoffbedarf stoffbedarf.txt --zuschnittplan zuschnitt.pdf"
    "stoff2:--stoffbedarf stoffbedarf.csv --zuschnittplan zuschnitt.svg"
    "plotter:--schneideplotter plotter.svg"
    "stoffmatte:--matte stoff --schneideplotter plotter.svg"
    "dxf:--dxf teile.dxf --projektor projektor.pdf"
    "papiere:--papiere papiere.pdf"
)
# The plan as sewn reaches the pictures and the plan on the first sheet.
genaeht_gruppen=(bilder bilder2 bogen)
andere_optionen="--nahtzugabe 1,2 --papier A3 --quer --fadenlauf unterkante --ringe 1,3 \
--massstab 1.01,0.99 --matte 12x24 --doppelt --ohne-fadenlauf --stoffbreite 140 --einlaufzugabe 5"
zoll_optionen="--nahtzugabe 0,5 --papier Letter --stoffbreite 44"
rollen_optionen="--papier rolle:91.4 --matte stoff"

# A coloured design of the inputs: four fabrics, each ring with its own short repeats.
schreibe_entwurf() {
    local datei="$1" wiegenaeht="$2"
    shift 2
    local ringe="${2%%,*}"
    ringe=$((10#$ringe))
    {
        printf '{"format": "rosette-entwurf", "version": 2,\n "eingaben": ['
        printf '"%s", "%s", "%s", "%s", "%s", "%s"],\n' "$@"
        printf ' "stoffe": [{"name": "Rot", "farbe": "#c0392b"}, {"name": "Blau", "farbe": "#2980b9"},'
        printf ' {"name": "Gelb", "farbe": "#f1c40f", "breite": 140}, {"name": "Grün", "farbe": "#27ae60"}],\n'
        printf ' "faerbung": {'
        local i
        for ((i = 1; i <= ringe; i++)); do
            ((i > 1)) && printf ', '
            printf '"%d": {"tangential": [%d, %d, null], "radial": [%d], "grund": [%d]}' \
                "$i" $((i % 4)) $(((i + 1) % 4)) $(((i + 2) % 4)) $(((i + 3) % 4))
        done
        printf '}'
        if [[ "$wiegenaeht" == ja ]]; then
            printf ',\n "grundriss": {"wiegenaeht": true}'
        fi
        printf '}\n'
    } >"$datei"
}

# One line per call: its folder below the outputs, then its arguments.
auftraege() {
    local fall name gruppe art ausgaben g
    for fall in "${faelle[@]}"; do
        name="${fall// /_}"
        name="${name//,/.}"
        for gruppe in "${gruppen[@]}"; do
            art="${gruppe%%:*}"
            ausgaben="${gruppe#*:}"
            echo "$name/$art-cm $ausgaben -- $fall"
            echo "$name/$art-zoll --einheit zoll $ausgaben -- $fall"
            [[ "$fall" == "10 2 "* ]] && continue
            echo "$name/$art-entwurf --entwurf @entwurf.rosette $ausgaben"
            echo "$name/$art-entwurfzoll --einheit zoll --entwurf @entwurf.rosette $ausgaben"
            for g in "${genaeht_gruppen[@]}"; do
                [[ "$g" == "$art" ]] && echo "$name/$art-genaeht --entwurf @genaeht.rosette $ausgaben"
            done
        done
    done
    for fall in "${optionsfaelle[@]}"; do
        name="${fall// /_}"
        for gruppe in "${gruppen[@]}"; do
            art="${gruppe%%:*}"
            ausgaben="${gruppe#*:}"
            # These set the paper and the mat themselves.
            [[ "$art" == grossbogen || "$art" == stoffmatte ]] && continue
            echo "$name/$art-optionen $andere_optionen $ausgaben -- $fall"
            echo "$name/$art-optionenzoll --einheit zoll $zoll_optionen $ausgaben -- $fall"
            echo "$name/$art-rolle $rollen_optionen $ausgaben -- $fall"
        done
    done
    local entwurf
    for entwurf in "${entwuerfe[@]}"; do
        name="entwurf_$(basename "$entwurf" .rosette)"
        for gruppe in "${gruppen[@]}"; do
            art="${gruppe%%:*}"
            ausgaben="${gruppe#*:}"
            echo "$name/$art-cm --entwurf @$projekt/$entwurf $ausgaben"
            echo "$name/$art-zoll --einheit zoll --entwurf @$projekt/$entwurf $ausgaben"
        done
    done
}

# Runs one call in a folder of its own, with an empty home so that no settings are read, and Qt's
# hash seed fixed: it orders the fonts of a PDF.
# "@name" names a design: a path, or a design written for the call's inputs.
fuehre_aus() {
    local programm="$1" ziel="$2" ordner="$3"
    shift 3
    local verzeichnis="$ziel/$ordner"
    mkdir -p "$verzeichnis/.heim"
    local argumente=() a
    local fall="${ordner%%/*}"
    for a in "$@"; do
        if [[ "$a" == @entwurf.rosette || "$a" == @genaeht.rosette ]]; then
            local datei="$verzeichnis/${a#@}"
            local zahlen_des_falls
            read -r -a zahlen_des_falls <<<"${fall//_/ }"
            zahlen_des_falls=("${zahlen_des_falls[@]//./,}")
            schreibe_entwurf "$datei" "$([[ "$a" == @genaeht.rosette ]] && echo ja || echo nein)" \
                "${zahlen_des_falls[@]}"
            argumente+=("${a#@}")
        elif [[ "$a" == @* ]]; then
            argumente+=("${a#@}")
        else
            argumente+=("$a")
        fi
    done
    local status=0 anfang
    anfang="$(date +%s.%N)"
    (cd "$verzeichnis" && HOME="$verzeichnis/.heim" XDG_CONFIG_HOME="$verzeichnis/.heim" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QT_HASH_SEED=0 \
        "$programm" "${argumente[@]}" >ausgabe.txt 2>fehler.txt) || status=$?
    echo "$status" >"$verzeichnis/status.txt"
    echo "$anfang $(date +%s.%N)" >"$verzeichnis/.zeit"
    rm -rf "$verzeichnis/.heim"
}
export -f fuehre_aus schreibe_entwurf

programm_in() {
    local ordner
    ordner="$(cd "$1" && pwd)"
    if [[ -x "$ordner/app/rosette-export" ]]; then
        echo "$ordner/app/rosette-export"
    elif [[ -x "$ordner/rosette-export" ]]; then
        echo "$ordner/rosette-export"
    else
        return 1
    fi
}

# Makes every output of the build `ordner` into `ziel`, or takes `ordner` as outputs made before.
erzeuge() {
    local ordner="$1" ziel="$2"
    if [[ -f "$ordner/$fertig_marke" ]]; then
        echo "$ordner"
        return
    fi
    local programm
    if ! programm="$(programm_in "$ordner")"; then
        echo "Kein rosette-export in $ordner und keine Ausgaben dieses Skripts." >&2
        exit 2
    fi
    rm -rf "$ziel"
    mkdir -p "$ziel"
    # The slow groups first, so that the last calls to finish are short ones.
    auftraege | awk '{ langsam = ($1 ~ /\/(bogen|papiere|stoffmatte|stoff|stoff2|grossbogen)-/) ? 0 : 1;
                       print langsam, $0 }' | sort -s -k1,1n | cut -d' ' -f2- |
        xargs -P "$jobs" -L 1 bash -c 'fuehre_aus "$0" "$@"' "$programm" "$ziel"
    sha256sum "$programm" >"$ziel/$fertig_marke"
    echo "$ziel"
}

# The bytes of a file as compared: a PDF without its date of writing.
vergleichsbytes() {
    case "$1" in
        *.pdf) perl -0777 -pe 's{/CreationDate \(D:[^)]*\)}{/CreationDate (D:)}g' "$1" ;;
        *) cat "$1" ;;
    esac
}

seiten_gleich() {
    local a="$1" b="$2" tmp
    tmp="$(mktemp -d)"
    pdftoppm -r 72 -png "$a" "$tmp/a" 2>/dev/null || true
    pdftoppm -r 72 -png "$b" "$tmp/b" 2>/dev/null || true
    local gleich=1 f
    for f in "$tmp"/a*.png; do
        [[ -e "$f" ]] || continue
        local g="$tmp/b${f#"$tmp"/a}"
        if [[ ! -e "$g" ]] || ! cmp -s "$f" "$g"; then gleich=0; fi
    done
    [[ "$(ls "$tmp" | grep -c '^a')" == "$(ls "$tmp" | grep -c '^b')" ]] || gleich=0
    rm -rf "$tmp"
    ((gleich))
}

vergleiche() {
    local alt="$1" neu="$2" verschieden=0 anzahl=0 datei
    while IFS= read -r datei; do
        anzahl=$((anzahl + 1))
        if [[ ! -e "$alt/$datei" ]]; then
            echo "DIFFERENT  $datei (only in $neu)"
            verschieden=$((verschieden + 1))
        elif [[ ! -e "$neu/$datei" ]]; then
            echo "DIFFERENT  $datei (only in $alt)"
            verschieden=$((verschieden + 1))
        elif cmp -s <(vergleichsbytes "$alt/$datei") <(vergleichsbytes "$neu/$datei"); then
            echo "identical  $datei"
        else
            local wie=""
            if [[ "$datei" == *.pdf ]]; then
                if seiten_gleich "$alt/$datei" "$neu/$datei"; then
                    wie=" (pages at 72 dpi identical)"
                else
                    wie=" (pages differ)"
                fi
            fi
            echo "DIFFERENT  $datei$wie"
            verschieden=$((verschieden + 1))
        fi
    done < <( (cd "$alt" && find . -type f ! -name '.*' ! -name '*.rosette'
        cd "$neu" && find . -type f ! -name '.*' ! -name '*.rosette') |
        sed 's|^\./||' | sort -u)
    echo "$anzahl outputs compared, $verschieden different"
    ((verschieden == 0))
}

if ((nur_erzeugen)); then
    erzeuge "$1" "$2" >/dev/null
    echo "Ausgaben in $2"
    exit 0
fi

arbeit="${behalte:-$(mktemp -d)}"
alt="$(erzeuge "$1" "$arbeit/alt")"
neu="$(erzeuge "$2" "$arbeit/neu")"
status=0
vergleiche "$alt" "$neu" || status=1
[[ -n "$behalte" ]] || rm -rf "$arbeit"
exit "$status"

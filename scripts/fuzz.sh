#!/usr/bin/env bash
# Builds the fuzz targets with clang 14 into build/fuzz and runs each for the given seconds
# (default 60) on a copy of its seed corpus, so the committed corpus never grows, with the
# words of fuzz/<target>.dict where there is one. The targets run side by side, one process
# each, so that another target does not lengthen the run; their lines are printed in the
# list's order once all have ended. Fails on any finding; the input that caused it is kept in
# build/fuzz/befunde/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/pakete.sh
sekunden=${1:-60}
ziele=(fuzz_eingabepruefung fuzz_kette fuzz_befehlszeile fuzz_entwurf fuzz_modell3d
    fuzz_dateischreiber fuzz_stofflage)
bau=build/fuzz
befunde=$bau/befunde

cmake -S fuzz -B "$bau" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$bau" -j "$(nproc)" >/dev/null

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$befunde"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target's run; its verdict goes to <target>.ergebnis beside its log.
fuzze() {
    local ziel=$1
    mkdir -p "$arbeit/$ziel"
    cp fuzz/corpus/"$ziel"/* "$arbeit/$ziel/"
    local woerterbuch=()
    if [ -f "fuzz/$ziel.dict" ]; then
        woerterbuch=(-dict="fuzz/$ziel.dict")
    fi
    if "$bau/$ziel" -max_total_time="$sekunden" -timeout=10 -print_final_stats=1 \
        "${woerterbuch[@]}" -artifact_prefix="$befunde/$ziel-" "$arbeit/$ziel" \
        >"$arbeit/$ziel.log" 2>&1; then
        echo ok >"$arbeit/$ziel.ergebnis"
    else
        echo BEFUND >"$arbeit/$ziel.ergebnis"
    fi
}

laeufe=()
for ziel in "${ziele[@]}"; do
    fuzze "$ziel" &
    laeufe+=($!)
done
for lauf in "${laeufe[@]}"; do
    wait "$lauf" || true
done

fehlschlag=0
for ziel in "${ziele[@]}"; do
    protokoll=$arbeit/$ziel.log
    ergebnis=$(cat "$arbeit/$ziel.ergebnis" 2>/dev/null || echo BEFUND)
    if [ "$ergebnis" != ok ]; then
        fehlschlag=1
        tail -n 60 "$protokoll"
    fi
    ausfuehrungen=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll")
    pro_sekunde=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$protokoll")
    zeit=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$protokoll" | grep -oE '[0-9]+ second' |
        grep -oE '[0-9]+' || true)
    echo "$ziel: $ergebnis, ${ausfuehrungen:-?} executions in ${zeit:-?} s (${pro_sekunde:-?}/s)"
    grep '^stat::' "$protokoll" | sed "s/^/  /"
done
exit "$fehlschlag"

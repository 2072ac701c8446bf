#!/usr/bin/env bash
# Writes what the program prints for the examples into a folder, one file a command, so that
# two builds can be compared byte for byte with `diff -r`:
#   scripts/output-snapshot.sh build/test/zal /tmp/before
#   ... change, build ...
#   scripts/output-snapshot.sh build/test/zal /tmp/after && diff -r /tmp/before /tmp/after
# The examples' job files are taken from the build folder beside the program.
set -uo pipefail
zal=$(realpath "$1")
out=$2
top=$(cd "$(dirname "$0")/.." && pwd)
examples=$(dirname "$zal")/examples
surveys=$top/tests/data/surveys
install=$top/install
mkdir -p "$out"

run() { # name, then the command's arguments
    local name=$1
    shift
    "$zal" "$@" >"$out/$name.out" 2>"$out/$name.err"
    echo "exit $?" >>"$out/$name.out"
}

for job in "$examples"/*.da; do
    base=$(basename "$job" .da)
    jar=()
    [ "$base" = tk5-specific-loads ] && jar=(--jar TK5)
    for units in imperial metric; do
        run "analyse-$base-$units" analyse --install "$install" "${jar[@]}" --units "$units" "$job"
        run "analyse-json-$base-$units" analyse --install "$install" "${jar[@]}" --units "$units" --json "$job"
    done
    run "dump-$base" dump "$job"
    run "advise-$base" advise --install "$install" "${jar[@]}" "$job"
    run "advise-json-$base" advise --install "$install" "${jar[@]}" --json "$job"
    run "envelope-json-$base" envelope --install "$install" "${jar[@]}" --json \
        --wob 10000:40000:10000 --mud 9:13:1 "$job"
done

for well in horizontal-dogleg vertical-compression directional; do
    job=$examples/$well.da
    run "tnd-$well" tnd --install "$install" "$job" --well "$surveys/horizontal-dogleg.well.json"
    run "tnd-json-$well" tnd --install "$install" --json "$job" --well "$surveys/horizontal-dogleg.well.json"
    run "advise-well-$well" advise --install "$install" "$job" --well "$surveys/horizontal-dogleg.well.json"
    run "advise-well-json-$well" advise --install "$install" --json "$job" --well "$surveys/horizontal-dogleg.well.json"
done

for survey in "$surveys"/*.csv "$surveys"/*.xml; do
    name=$(basename "$survey")
    run "survey-$name" survey "$survey"
    run "survey-json-$name" survey --json "$survey"
    run "survey-metric-$name" survey --units metric "$survey"
done
echo "$(ls "$out" | wc -l) files in $out"

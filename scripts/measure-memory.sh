#!/usr/bin/env bash
# Peak memory of the command line on huge inputs, measured with /usr/bin/time -v (maximum
# resident set size), each input made afresh in a temporary folder:
#   - a 200 MB job file and a 219 MB job JSON: refused by their size before they are read;
#   - the largest accepted JSON (just under the 64 MB input limit) built into a job file, and
#     that job file dumped and analysed;
#   - a string of a million joints (the most a string may hold) built and analysed.
# Usage: scripts/measure-memory.sh [BUILD_DIR]   (default build/release, built as scripts/run.sh does)
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
if [ $# -ge 1 ]; then
    build=$1
else
    build=build/release
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target zal >/dev/null
fi
exe=$(cd "$build" && pwd)/zal
[ -x "$exe" ] || { echo "no program at $exe" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ZAL_SETTINGS=$work/none.ini

# The example job with its drill pipe section repeated until the JSON reaches BYTES, each
# repeat of QUANTITY joints.
make_json() {  # file bytes quantity
    python3 - "$top/examples/vertical-compression.json" "$@" <<'PY'
import json, sys
source, path, size, quantity = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
job = json.load(open(source))
pipe = dict(job["sections"][0], quantity=quantity)
one = len(json.dumps(pipe, separators=(",", ":"))) + 1
count = max(1, (size - len(json.dumps(job, separators=(",", ":")))) // one)
job["sections"] = [pipe] * count + job["sections"][1:]
with open(path, "w") as out:
    json.dump(job, out, separators=(",", ":"))
PY
}

measure() {  # label, then the command
    local label=$1
    shift
    local status=0
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>"$work/err" || status=$?
    local kb
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    printf '%-44s %8s  exit %d  peak %5d MB  %s\n' "$label" "$(du -h --apparent-size "$3" | cut -f1)" \
        "$status" $((kb / 1024)) "$(head -c 100 "$work/err" | tr '\n' ' ')"
}

head -c $((200 << 20)) /dev/urandom >"$work/huge.da"
measure "analyse a 200 MB job file" "$exe" analyse --install "$top/install" "$work/huge.da"
make_json "$work/huge.json" $((219 << 20)) 1
measure "build a 219 MB JSON" "$exe" build "$work/huge.json" -o "$work/huge-built.da"

make_json "$work/largest.json" $(((64 << 20) - 4096)) 1
measure "build the largest accepted JSON" "$exe" build "$work/largest.json" -o "$work/largest.da"
measure "dump that job" "$exe" dump "$work/largest.da"
measure "analyse that job" "$exe" analyse --install "$top/install" "$work/largest.da"

make_json "$work/million.json" 0 999965
measure "build a job of a million joints" "$exe" build "$work/million.json" -o "$work/million.da"
measure "analyse a job of a million joints" "$exe" analyse --install "$top/install" "$work/million.da"

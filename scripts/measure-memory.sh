#!/usr/bin/env bash
# Peak memory of the command line on huge inputs, measured with /usr/bin/time -v (maximum
# resident set size), each input made afresh in a temporary folder:
#   - a 200 MB job file and a 219 MB job JSON: refused by their size before they are read;
#   - a 64 MB JSON of 340,000 sections: refused by its section count as the text is parsed;
#   - the largest job accepted: 1,000 sections (the most a string may have) whose labels fill the
#     64 MB input limit, built from its JSON, dumped and analysed;
#   - a string of about a million joints (the most a string may hold) built and analysed;
#   - a survey of a million stations and an envelope of 500 x 500 cells, as text and as JSON;
#   - a 64 MB job JSON of nothing but '[' and a survey whose header has 16.7 million cells:
#     refused by their nesting and their header's width before they cost memory.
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

# The example job with its drill pipe section repeated, each repeat of QUANTITY joints and with
# a label of LABEL bytes: as often as fills BYTES of JSON, or COUNT times.
make_json() {  # file bytes|-COUNT quantity [label]
    python3 - "$top/examples/vertical-compression.json" "$@" <<'PY'
import json, sys
source, path, size, quantity = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
label = int(sys.argv[5]) if len(sys.argv) > 5 else 0
job = json.load(open(source))
pipe = dict(job["sections"][0], quantity=quantity)
if label:
    pipe["label"] = "L" * label
one = len(json.dumps(pipe, separators=(",", ":"))) + 1
count = -size if size < 0 else (size - len(json.dumps(job, separators=(",", ":")))) // one
job["sections"] = [pipe] * count + job["sections"][1:]
with open(path, "w") as out:
    json.dump(job, out, separators=(",", ":"))
PY
}

measure() {  # label, input file, then the command
    local label=$1 input=$2
    shift 2
    local status=0
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>"$work/err" || status=$?
    local kb
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
    printf '%-40s input %5s  exit %d  peak %5d MB  %s\n' "$label" \
        "$(du -h --apparent-size "$input" | cut -f1)" "$status" $((kb / 1024)) \
        "$(head -c 80 "$work/err" | tr '\n' ' ')"
}

head -c $((200 << 20)) /dev/urandom >"$work/huge.da"
measure "analyse a 200 MB job file" "$work/huge.da" \
    "$exe" analyse --install "$top/install" "$work/huge.da"
make_json "$work/huge.json" $((219 << 20)) 1
measure "build a 219 MB JSON" "$work/huge.json" "$exe" build "$work/huge.json" -o "$work/x.da"

make_json "$work/many.json" $(((64 << 20) - 4096)) 1
measure "build a 64 MB JSON of 340,000 sections" "$work/many.json" \
    "$exe" build "$work/many.json" -o "$work/x.da"

# 995 drill pipe sections with labels of 62,000 bytes and the example's four others.
make_json "$work/largest.json" -995 1 62000
measure "build the largest job accepted" "$work/largest.json" \
    "$exe" build "$work/largest.json" -o "$work/largest.da"
measure "dump that job" "$work/largest.da" "$exe" dump "$work/largest.da"
measure "analyse that job" "$work/largest.da" \
    "$exe" analyse --install "$top/install" "$work/largest.da"
measure "report on that job" "$work/largest.da" \
    "$exe" report --install "$top/install" "$work/largest.da" --pdf "$work/largest.pdf"

# 200 sections of 5,000 joints (the most a section may hold) and the example's 35 joints below
# them: 1,000,035 joints, just over the million a string may hold; one section fewer is taken.
make_json "$work/million.json" -199 5000
measure "build a job of 995,035 joints" "$work/million.json" \
    "$exe" build "$work/million.json" -o "$work/million.da"
measure "analyse that job" "$work/million.da" \
    "$exe" analyse --install "$top/install" "$work/million.da"

# The survey of a million stations and the envelope of 500 x 500 cells, each as its text and as
# its JSON: the JSON is written as it is made, so its peak should stay within twice the text's.
python3 - "$work/million.csv" <<'PY'
import sys
with open(sys.argv[1], "w") as out:
    out.write("MD (ft),Inc (deg),Azi (deg)\n")
    for k in range(1000000):
        out.write(f"{k * 0.09:.2f},{min(90.0, k * 0.001):.4f},{(k * 0.01) % 360:.4f}\n")
PY
measure "survey of a million stations" "$work/million.csv" "$exe" survey "$work/million.csv"
measure "that survey as JSON" "$work/million.csv" "$exe" survey --json "$work/million.csv"
example=$top/examples/vertical-compression.json
"$exe" build "$example" -o "$work/envelope.da" >/dev/null
measure "envelope of 500 x 500 cells" "$work/envelope.da" "$exe" envelope \
    --install "$top/install" --wob 0:49900:100 --mud 8.5:13.49:0.01 "$work/envelope.da"
measure "that envelope as JSON" "$work/envelope.da" "$exe" envelope \
    --install "$top/install" --json --wob 0:49900:100 --mud 8.5:13.49:0.01 "$work/envelope.da"

python3 -c "import sys; open(sys.argv[1], 'w').write('[' * ((64 << 20) - 16))" "$work/nested.json"
measure "build a 64 MB JSON of nested [" "$work/nested.json" \
    "$exe" build "$work/nested.json" -o "$work/x.da"
python3 -c "import sys; open(sys.argv[1], 'w').write('MD,Inc,Azi' + ',' * 16700000 + '\\n0,0,0\\n')" \
    "$work/wide.csv"
measure "survey with 16.7 million header cells" "$work/wide.csv" "$exe" survey "$work/wide.csv"

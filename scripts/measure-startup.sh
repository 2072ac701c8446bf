#!/usr/bin/env bash
# Measures the wizard's start-up under Xvfb, five runs, and prints the medians:
#   - the time from starting the program to its first shown (mapped) window;
#   - the program's peak resident memory (VmHWM) one second after that window appeared.
# Usage: scripts/measure-startup.sh [BUILD_DIR]
#   BUILD_DIR defaults to build/release, which is configured and built as scripts/run.sh does.
# The program runs with a settings file of its own whose "Program" is the shipped install/.
# Targets: under 0.5 s and under 80 MB.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)

runs=5
if [ $# -ge 1 ]; then
    build=$1
else
    build=build/release
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZAL_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target zal >/dev/null
fi
exe=$(cd "$build" && pwd)/zal
[ -x "$exe" ] || { echo "no program at $exe" >&2; exit 2; }
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/install-deps.sh)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
mkdir -p "$work/home/.config"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
printf '[General]\nProgram="%s/install"\n' "$top" >"$work/ZAL.ini"

# One display for all runs, so that only the program's own start is timed.
cat >"$work/runs.sh" <<'EOF'
set -euo pipefail
exe=$1 runs=$2 out=$3
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$exe" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before it showed a window" >&2
            exit 1
        fi
    done
    shown=$(date +%s%N)
    sleep 1
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((shown - start) / 1000000)) $((peak / 1024))" >>"$out"
done
EOF
ZAL_SETTINGS=$work/ZAL.ini XDG_RUNTIME_DIR=$work/runtime \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/runs.sh" "$exe" "$runs" "$work/figures"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "runs (ms to first window, MB peak):"
sed 's/^/  /' "$work/figures"
echo "median start-up to the first shown window: $(cut -d' ' -f1 "$work/figures" | median) ms (target under 500)"
echo "median peak memory: $(cut -d' ' -f2 "$work/figures" | median) MB (target under 80)"

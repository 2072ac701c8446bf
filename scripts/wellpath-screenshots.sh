#!/usr/bin/env bash
# Screenshots under Xvfb with openbox of the well path window, opened from the results page of
# the horizontal example as a user opens it, with the matching survey imported through the
# preview; and PNG renders of the drag pages of that job's placement study. Writes
# docs/wellpath-preview.png, docs/wellpath-force.png, docs/wellpath-section.png and
# docs/study-drag-page-N.png. Needs a built program and its examples:
#   scripts/wellpath-screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
build=${1:-build/release}
zal="$top/$build/zal"
job="$top/$build/examples/horizontal-dogleg.da"
survey="$top/tests/data/surveys/horizontal-dogleg.csv"
[ -x "$zal" ] || { echo "wellpath-screenshots: no program at $zal (build it first)" >&2; exit 2; }
[ -f "$job" ] || { echo "wellpath-screenshots: no example job $job (build it first)" >&2; exit 2; }

# shellcheck source=scripts/xvfb-session.sh
source "$top/scripts/xvfb-session.sh"
work=$(mktemp -d)
pids=()
trap xvfb_session_cleanup EXIT
zal_sandbox
# The job is copied so that the window finds no well file beside it and writes none there.
cp "$job" "$work/horizontal-dogleg.da"
export ZAL="$zal" JOB="$work/horizontal-dogleg.da" SURVEY="$survey" DOCS="${DOCS:-$top/docs}"

start_xvfb 1400x1000 || exit 1
start_openbox
bash -c '
    set -euo pipefail
    "$ZAL" >/dev/null 2>&1 &
    pid=$!
    sleep 3
    key() { xdotool key --delay 120 "$@"; sleep 0.6; }
    key alt+l                             # Load Existing String
    key alt+n                             # Next: the open dialog
    sleep 1
    xdotool type --delay 20 "$JOB"; key Return
    sleep 1
    for page in 1 2 3 4 5; do key alt+n; done; sleep 1    # on to the results page
    key alt+d; sleep 2                    # Well Path and Drag...
    key alt+i; sleep 1                    # Import Survey...: the open dialog
    xdotool type --delay 20 "$SURVEY"; key Return
    sleep 2
    preview=$(xdotool search --name "Import Survey" | head -1)
    import -window "$preview" -frame "$DOCS/wellpath-preview.png"
    key Return; sleep 2                   # OK
    window=$(xdotool search --name "Well Path and Drag" | head -1)
    xdotool windowsize "$window" 1100 900; sleep 2
    import -window "$window" -frame "$DOCS/wellpath-force.png"
    # The vertical section tab, third of the tabs above the chart.
    xdotool mousemove --window "$window" 195 178 click 1; sleep 1
    import -window "$window" -frame "$DOCS/wellpath-section.png"
    key Escape
    kill "$pid"
    wait "$pid" 2>/dev/null || true
'

out=$work/study
mkdir "$out"
env -u DISPLAY ZAL_SETTINGS="$out/none.ini" "$zal" study --install "$top/install" "$job" \
    --survey "$survey" --shoe 2500 --pdf "$out/study.pdf" || true
pages=$(pdfinfo "$out/study.pdf" | awk '/^Pages:/ {print $2}')
# The two drag pages stand before the last, the buckled intervals.
pdftoppm -r 60 -f $((pages - 2)) -l $((pages - 1)) -png "$out/study.pdf" "$out/page"
n=1
for page in "$out"/page-*.png; do
    cp "$page" "$DOCS/study-drag-page-$n.png"
    n=$((n + 1))
done
echo "wellpath-screenshots: written to $DOCS"

#!/usr/bin/env bash
# Screenshots under Xvfb with openbox of the placement check, the blow and the envelope windows,
# opened from the results page of an example job as a user opens them, then the study's renders
# (scripts/study-renders.sh). Writes docs/advice-check.png (with the blow's columns and chart,
# taken once the window shows them), docs/advice-blow.png (the Blow window opened from the check
# and simulated on the example's first recommended position), docs/advice-envelope.png and the study's
# pictures. Needs a built program and its examples:
#   scripts/advice-screenshots.sh [BUILD_DIR] [EXAMPLE]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
build=${1:-build/release}
example=${2:-vertical-compression}
zal="$top/$build/zal"
job="$top/$build/examples/$example.da"
[ -x "$zal" ] || { echo "advice-screenshots: no program at $zal (build it first)" >&2; exit 2; }
[ -f "$job" ] || { echo "advice-screenshots: no example job $job (build it first)" >&2; exit 2; }

# shellcheck source=scripts/xvfb-session.sh
source "$top/scripts/xvfb-session.sh"
work=$(mktemp -d)
pids=()
trap xvfb_session_cleanup EXIT
zal_sandbox
# The check window writes what it shows here: the blow's columns hold "..." until they come.
export ZAL_SHOWN_TEXT="$work/shown.json"
export ZAL="$zal" JOB="$job" DOCS="${DOCS:-$top/docs}"

# The window manager first, so that it frames and focuses the wizard from its start.
start_xvfb 1400x900 || exit 1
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
    key alt+c; sleep 2                    # Placement Check...
    for _ in $(seq 600); do
        [ -s "$ZAL_SHOWN_TEXT" ] && ! grep -qF "\"...\"" "$ZAL_SHOWN_TEXT" && break
        sleep 0.2
    done
    sleep 1
    check=$(xdotool search --name "Placement Check" | head -1)
    import -window "$check" -frame "$DOCS/advice-check.png"
    key alt+o; sleep 2                    # Blow...
    blow=$(xdotool search --name "Z.A.L. Blow" | head -1)
    key alt+p Down Down                   # the third candidate, the first recommended
    key alt+m; sleep 3                    # Simulate
    import -window "$blow" -frame "$DOCS/advice-blow.png"
    key Escape; sleep 1
    key Escape; sleep 1
    key alt+e; sleep 3                    # Envelope...
    envelope=$(xdotool search --name "Z.A.L. Envelope" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$envelope")"
    # A cell left of the middle of the map: its result shows below the map.
    xdotool mousemove $((X + WIDTH * 2 / 5)) $((Y + HEIGHT * 2 / 5)) click 1; sleep 1
    import -window "$envelope" -frame "$DOCS/advice-envelope.png"
    key Escape
    kill "$pid"
    wait "$pid" 2>/dev/null || true
'

"$top/scripts/study-renders.sh" "$build"
echo "advice-screenshots: written to $DOCS"

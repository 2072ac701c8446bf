#!/usr/bin/env bash
# Screenshots under Xvfb of the drilling properties, jar type, hole condition, company and rig
# and results pages with an example job loaded through the introduction page, and of the
# about box. Writes docs/wizard-<page>.png. Needs a built program and its examples:
#   scripts/page-screenshots.sh [BUILD_DIR] [EXAMPLE]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
build=${1:-build/release}
example=${2:-horizontal-dogleg}
zal="$top/$build/zal"
job="$top/$build/examples/$example.da"
[ -x "$zal" ] || { echo "page-screenshots: no program at $zal (build it first)" >&2; exit 2; }
[ -f "$job" ] || { echo "page-screenshots: no example job $job (build it first)" >&2; exit 2; }
source scripts/wizard-under-xvfb.sh

export JOB="$job"
KEY_PAUSE=0.6
STEPS='
    key alt+l                             # Load Existing String
    key alt+n                             # Next: the open dialog
    sleep 1
    xdotool type --delay 20 "$JOB"; key Return
    sleep 1
    # Without a window manager nothing gives the wizard the focus back: click its header.
    wid=$(xdotool search --name "^Z.A.L.  Zal$" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove $((X + 300)) $((Y + 20)) click 1; sleep 0.5
    key alt+n; shot "$DOCS/wizard-drilling-properties.png"
    key alt+n; shot "$DOCS/wizard-jar-type.png"
    key alt+n; shot "$DOCS/wizard-hole-condition.png"
    key alt+n; shot "$DOCS/wizard-company-rig.png"
    key alt+n; sleep 1; shot "$DOCS/wizard-results.png"
    # The about button at the left of the button row opens the ticker below the windows.
    xdotool mousemove $((X + 60)) $((Y + HEIGHT - 22)) click 1
    sleep 4
    shot "$DOCS/wizard-about.png"
'
run_wizard_under_xvfb
echo "page-screenshots: written to $top/docs"
